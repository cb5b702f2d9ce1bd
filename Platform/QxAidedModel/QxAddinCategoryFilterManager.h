// The categories that add-ins contribute, and their own initialisation of a document.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

#include <set>
#include <vector>

namespace vela
{
class IDocument;
}

namespace qx
{
class VELA_API QxAddinCategoryFilterManager
{
public:
    static QxAddinCategoryFilterManager* Get();

    /// True for a category an add-in declared cuttable by the plan view's cut plane.
    bool IsCuttableCategoryByPlanViewCutPlane(const vela::UniIdentity& category);
    /// The add-ins' own set-up of a project document's styles; recorded.
    void InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(vela::IDocument* document);

    void AddCuttableCategory(const vela::UniIdentity& category) { cuttable.insert(category); }
    /// Categories asked about by IsCuttableCategoryByPlanViewCutPlane, in order.
    const std::vector<vela::UniIdentity>& GetCuttableQueries() const { return cuttableQueries; }
    /// Documents handed to the initialisation, in order.
    const std::vector<vela::IDocument*>& GetInitializedDocuments() const { return initializedDocuments; }
    void Reset();

private:
    std::set<vela::UniIdentity> cuttable;
    std::vector<vela::UniIdentity> cuttableQueries;
    std::vector<vela::IDocument*> initializedDocuments;
};
} // namespace qx
