// The upgrader "StructurePlateDocUpgrade20210121": moves the profile curves and slope lines of structural plates
// to where their placement puts them, then has the structure module rebuild each plate from its model lines.
#include "DocumentUpgrader/DocUpgraderRegistrar.h"

#include "QxDebugWarning.h"
#include "QxStructure/IStructureFloor.h"
#include "QxStructure/IStructureRaftFoundation.h"
#include "QxStructure/IStructureSlopeLine.h"
#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IGenericElement.h"
#include "VelaModelInterface/IInstance.h"
#include "VelaModelInterface/IModelLine.h"

#include <vector>

namespace
{
using Categories = vela::BuiltInCategoryUniIdentities;

// The placement is read once, before anything moves, and every curve of the plate is moved by that same matrix.
void UpdatePlateParameter(vela::IDocument* pDoc, vela::IInstance* pFloor)
{
    // The checks from here to the placement come before any move, so a plate that fails one of
    // them is left exactly as it was.
    if (!pDoc)
    {
        QX_DEBUG_WARN("UpdatePlateParameter", L"pDoc为空");
        return;
    }
    if (!pFloor)
    {
        QX_DEBUG_WARN("UpdatePlateParameter", L"pFloor为空");
        return;
    }
    const vela::IElementBasicInformation* pElementBaseInfo = pFloor->GetBasicInformation();
    if (!pElementBaseInfo)
    {
        QX_DEBUG_WARN("UpdatePlateParameter", L"pElementBaseInfo为空");
        return;
    }
    const vela::UniIdentity category = pElementBaseInfo->GetCategoryUid();
    const vela::IElementPositionBehavior* posBehavior = pFloor->GetPositionBehavior();
    if (!posBehavior)
    {
        QX_DEBUG_WARN("UpdatePlateParameter", L"posBehavior为空");
        return;
    }
    const vela::Matrix4d matrix = posBehavior->GetTransformMatrix();

    // At most one of the two gets set, chosen by the category's GUID. If both stay null, the slope
    // step is skipped and the id list stays empty, so the routine ends at the empty check without
    // an edit.
    qx::IStructureFloor* floor = nullptr;
    qx::IStructureRaftFoundation* raft = nullptr;
    if (category.GetGuid() == Categories::BICU_STRUCTURE_FLOOR.GetGuid())
        floor = qx::IStructureFloor::Get(pFloor);
    else if (category.GetGuid() == Categories::BICU_STRUCTURE_FOUNDATION.GetGuid())
        raft = qx::IStructureRaftFoundation::Get(pFloor);

    // Stays null for a raft and for a flat floor; the edit input then carries a null slope line.
    qx::IStructureSlopeLine* slopeLine = nullptr;
    if (floor)
    {
        // A floor without a slope-line element is flat; that is no fault.
        if (auto* slopeElement = vela::quick_cast<vela::IGenericElement>(pDoc->GetElement(floor->GetSlopeLineId())))
        {
            slopeLine = vela::quick_cast<qx::IStructureSlopeLine>(slopeElement->GetExternalObject());
            vela::IElementTransformationComponent* pTransformationComponent =
                slopeElement->GetTransformationComponent();
            // Gives up the whole plate while none of its profile curves has moved yet; in the loop
            // below, a curve lacking this component is merely skipped.
            if (!pTransformationComponent)
            {
                QX_DEBUG_WARN("UpdatePlateParameter", L"pTransformationComponent为空");
                return;
            }
            pTransformationComponent->Transform(matrix);
        }
    }

    std::vector<vela::ElementId> profileCurveIds;
    if (floor)
        profileCurveIds = floor->GetProfileCurveIds();
    else if (raft)
        profileCurveIds = raft->GetProfileCurveIds();

    // Keeps the order of the profile ids, less those passed over. The pointers are borrowed; the
    // vector does not own the lines.
    std::vector<vela::IModelLine*> modelLines;
    for (const vela::ElementId& id : profileCurveIds)
    {
        // Negative ids are passed over without a warning, while an id from 0 up is looked up and
        // warns if no generic element is found: of -1 and 52, only 52 reaches the document.
        if (id.AsInt64() < 0)
            continue;
        auto* pGenericElement = vela::quick_cast<vela::IGenericElement>(pDoc->GetElement(id));
        if (!pGenericElement)
        {
            QX_DEBUG_WARN("UpdatePlateParameter", L"pGenericElement为空");
            continue;
        }
        vela::IElementTransformationComponent* pTransformationComponent = pGenericElement->GetTransformationComponent();
        if (!pTransformationComponent)
        {
            QX_DEBUG_WARN("UpdatePlateParameter", L"pTransformationComponent为空");
            continue;
        }
        // The matrix is applied once per listed id and no record of moved curves is kept, so the
        // loop relies on the ids being distinct.
        pTransformationComponent->Transform(matrix);
        // Curves of other kinds move with the plate but cannot outline it.
        if (auto* modelLine = vela::quick_cast<vela::IModelLine>(pGenericElement->GetExternalObject()))
            modelLines.push_back(modelLine);
    }
    // Without a model line there is no outline to rebuild from, so the edit is left out; a slope
    // line or curves moved above stay moved.
    if (modelLines.empty())
        return;

    // Filled only after the loop, so the edit sees the lines where the placement has put them. The
    // edit gets a plain pointer through get(), and the input is released when this routine
    // returns.
    vela::OwnerPtr<qx::StructureProfileInstanceEditElementInput> input(
        new qx::StructureProfileInstanceEditElementInput());
    input->document = pDoc;
    input->modelLines = modelLines;
    input->slopeLine = slopeLine;
    input->elementId = pFloor->GetElementId();
    // Lines are collected only through a floor or a raft, so with floor null this point is reached
    // only for a raft, and the else needs no test of its own.
    if (floor)
        qx::IStructureFloor::Edit(input.get());
    else
        qx::IStructureRaftFoundation::Edit(input.get());
}

void UpdatePlatesOfCategory(vela::IDocument* pDoc, const vela::UniIdentity& category)
{
    // Elements that are not instances are passed over without a warning. An early return for one
    // plate does not stop the others.
    for (vela::IElement* element : pDoc->GetElementsByCategoryUid(category))
        if (auto* instance = vela::quick_cast<vela::IInstance>(element))
            UpdatePlateParameter(pDoc, instance);
}

void StructurePlateDocUpgrade(void* document)
{
    // The cast checks nothing: whoever runs the upgrader must pass a pointer that really is an
    // IDocument, or null.
    auto* pDoc = static_cast<vela::IDocument*>(document);
    if (!pDoc)
    {
        QX_DEBUG_WARN("StructurePlateDocUpgrade", L"pDoc为空。");
        return;
    }
    if (pDoc->IsFamilyDocument())
        return;
    // Every floor is done before the foundations are asked for.
    UpdatePlatesOfCategory(pDoc, Categories::BICU_STRUCTURE_FLOOR);
    UpdatePlatesOfCategory(pDoc, Categories::BICU_STRUCTURE_FOUNDATION);
}

QX_DOC_UPGRADER(7, StructurePlateDocUpgrade);
} // namespace
