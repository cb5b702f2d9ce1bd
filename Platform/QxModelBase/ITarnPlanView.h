// A plan view of one level.
#pragma once

#include "QxModelBase/ITarnModelView.h"

namespace qx
{
class VELA_API ITarnPlanView : public ITarnModelView
{
public:
    ~ITarnPlanView() override;
    static const std::string& ClassType();
    /// A new plan view of the input's level in the input's document; null when either is null or the
    /// level is not of that document.
    static ITarnPlanView* Create(const TarnPlanViewInput& input);

    /// The fields the view was created with; the document and the level are not kept (null here).
    virtual const TarnPlanViewInput& GetPlanViewInput() const = 0;
};
} // namespace qx
