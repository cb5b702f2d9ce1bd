// The upgrader "UpdateKPACategory20201021": creates the categories of imported MEP and IFC components anew.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"

#include "QxDebugWarning.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"
#include "VelaModelInterface/ICategoryLibrary.h"
#include "VelaModelInterface/IDocument.h"

namespace
{
using Ids = qx::QuarrixCategoryUniIdentities;

struct ImportedCategoryRow
{
    // Addresses rather than copies, so the table does not depend on the identities being
    // initialised before it; their values are read when the upgrade runs.
    const vela::UniIdentity* identity;
    const vela::UniIdentity* parent; ///< null: created without parent
    const wchar_t* name;
    const wchar_t* description;
};

// The parent comes first: it is deleted and inserted again before any of its children.
const ImportedCategoryRow importedCategories[] = {
    {&Ids::QX_KPA_INSTANCE, nullptr, L"IFC导入构件", L"KPA导入构件类别"},
    {&Ids::QX_WATERSUPPLYANDDRAINAGE_INSTANCE, &Ids::QX_KPA_INSTANCE, L"KPA给排水构件", L"给排水构件类别"},
    {&Ids::QX_HEATING_INSTANCE, &Ids::QX_KPA_INSTANCE, L"KPA采暖燃气构件", L"采暖燃气构件类别"},
    {&Ids::QX_ELECTRICAL_INSTANCE, &Ids::QX_KPA_INSTANCE, L"KPA电气构件", L"电气构件类别"},
    {&Ids::QX_FIREFIGHTING_INSTANCE, &Ids::QX_KPA_INSTANCE, L"KPA消防构件", L"消防构件类别"},
    {&Ids::QX_HVAC_INSTANCE, &Ids::QX_KPA_INSTANCE, L"KPA通风空调构件", L"通风空调构件类别"},
    {&Ids::QX_WEAKELECTRICITY_INSTANCE, &Ids::QX_KPA_INSTANCE, L"KPA智能弱电构件", L"智能弱电构件类别"},
    {&Ids::QX_INDUSTRIALPIPING_INSTANCE, &Ids::QX_KPA_INSTANCE, L"KPA工业管道构件", L"工业管道构件类别"},
    {&Ids::QX_IFC_OTHER_INSTANCE, &Ids::QX_KPA_INSTANCE, L"IFC其他构件", L"其他构件类别"},
    {&Ids::QX_IFC_WALL_INSTANCE, &Ids::QX_KPA_INSTANCE, L"墙", L"IFC导入墙类别"},
    {&Ids::QX_IFC_BEAM_INSTANCE, &Ids::QX_KPA_INSTANCE, L"梁", L"IFC导入梁类别"},
    {&Ids::QX_IFC_SLAB_INSTANCE, &Ids::QX_KPA_INSTANCE, L"板", L"IFC导入板类别"},
    {&Ids::QX_IFC_COLUMN_INSTANCE, &Ids::QX_KPA_INSTANCE, L"柱", L"IFC导入柱类别"},
};

// Walks the table in order and replaces each category under its fixed identity, so the name,
// description and parent in the table take the place of what the document held. Without a document
// or a category library it warns and changes nothing.
void UpdatQxKPACategory(void* document)
{
    // The cast keeps a null pointer null, so the check below covers a null argument.
    auto* pIDoc = static_cast<vela::IDocument*>(document);
    if (!pIDoc)
    {
        QX_DEBUG_WARN("UpdatQxKPACategory", L"pIDoc为空");
        return;
    }
    vela::ICategoryLibrary* pCateLib = vela::ICategoryLibrary::Get(pIDoc);
    if (!pCateLib)
    {
        QX_DEBUG_WARN("UpdatQxKPACategory", L"pCateLib为空");
        return;
    }
    for (const ImportedCategoryRow& row : importedCategories)
    {
        const std::wstring name(row.name);
        const std::wstring description(row.description);
        // The overload without a parent is chosen for the root row only; the other rows name
        // QX_KPA_INSTANCE as their parent.
        vela::OwnerPtr<vela::ICategory> category =
            row.parent ? vela::ICategory::Create(*row.identity, *row.parent, name, description)
                       : vela::ICategory::Create(*row.identity, name, description);
        // The old entry goes before the new one is inserted, because both carry the same identity.
        pCateLib->DeleteCategory(*row.identity);
        // Ownership passes to the library; category must not be used after this.
        pCateLib->InsertCategory(std::move(category));
    }
}

// Takes entry 1 of DocUpgraderRows, whose id and name the registrar hands over with this routine.
QX_DOC_UPGRADER(2, UpdatQxKPACategory);
} // namespace
