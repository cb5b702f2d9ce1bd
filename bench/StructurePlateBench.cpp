// The plate upgrader over N floors and N raft foundations, each outlined by four model lines, a floor also
// with a slope line; beside it the walk that any pass over those plates and their curves makes.
#include "BenchSizes.h"

#include "QxStructure/StructureFloor.h"
#include "QxStructure/StructureRaftFoundation.h"
#include "QxStructure/StructureSlopeLine.h"
#include "VelaDatabase/NdbDocUpgradeManager.h"
#include "VelaModel/GenericElement.h"
#include "VelaModel/ModelLine.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"

namespace
{
using V = vela::BuiltInCategoryUniIdentities;

// Times one document upgrader on plates whose outlines are separate line elements. AddPlate adds
// the curves first and then the plate that refers to them by id; Plates does this for a floor and
// a raft foundation per step, so N = 10 gives 20 plates and 90 curves. Upgrade runs the upgrader
// found by PlateUpgrader over one document again and again, and UpgradeBaseline makes a comparable
// walk by hand.
vela::ElementId AddCurve(vela::Document& document, vela::OwnerPtr<vela::ExternalObject> object,
                         const vela::UniIdentity& category)
{
    return document.AddElement(vela::MakeOwner<vela::GenericElement>(category, L"线", std::move(object)));
}

// The curves have to be in the document before the plate is filled in, because AddElement is what
// yields the ids that the plate stores.
template <class Plate> void AddPlate(vela::Document& document, std::int64_t i, bool withSlopeLine)
{
    const std::vector<vela::Vector3d> corners = {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};
    std::vector<vela::ElementId> ids;
    // The remainder closes the outline: the line for c = 3 runs from corners[3] back to
    // corners[0]. The 4 has to match the number of corners.
    for (std::size_t c = 0; c < corners.size(); ++c)
        ids.push_back(
            AddCurve(document, vela::MakeOwner<vela::ModelLine>(corners[c], corners[(c + 1) % 4]), V::BICU_MODEL_LINE));
    auto plate = vela::MakeOwner<Plate>(L"板");
    // Plates are 4000 wide and set 5000 apart, so i = 2 is placed at x = 10000 with a gap of 1000
    // to its neighbour. Only the plate gets this placement; corners and curves keep the same
    // coordinates for every i.
    plate->GetPositionBehavior()->SetTransformMatrix(
        vela::Matrix4d::Translation(vela::Vector3d(5000.0 * static_cast<double>(i), 0, 3000)));
    plate->SetProfile(corners);
    plate->SetProfileCurveIds(std::move(ids));
    // The branch is compiled for floors only, so the raft foundation type need not have
    // SetSlopeLineId. For other plates withSlopeLine has no effect.
    if constexpr (std::is_same_v<Plate, qx::StructureFloor>)
        if (withSlopeLine)
            plate->SetSlopeLineId(AddCurve(
                document,
                vela::MakeOwner<qx::StructureSlopeLine>(vela::Vector3d(0, 1500, 0), vela::Vector3d(4000, 1500, 0)),
                V::BICU_STRUCTURE_SLOPELINE));
    document.AddElement(std::move(plate));
}

vela::OwnerPtr<vela::Document> Plates(std::int64_t count)
{
    auto document = vela::MakeOwner<vela::Document>(vela::DocumentKind::Project);
    for (std::int64_t i = 0; i < count; ++i)
    {
        AddPlate<qx::StructureFloor>(*document, i, true);
        AddPlate<qx::StructureRaftFoundation>(*document, i, false);
    }
    return document;
}

// Searches the registered upgraders by id and throws when none matches, so a missing registration
// stops the benchmark instead of timing nothing.
const vela::NdbDocUpgrader& PlateUpgrader()
{
    const auto guid = vela::GuidUtils::FromString(L"{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6}");
    for (const auto& upgrader : vela::NdbDocUpgradeManager::GetInstance()->GetDocUpgraders())
        if (upgrader->GetId() == *guid)
            return *upgrader;
    throw std::logic_error("the plate upgrader is not registered");
}

// After the first run every placement is the identity, so each later run does the same work again.
void Upgrade(benchmark::State& state)
{
    // Built once before the loop, so neither the building nor the search for the upgrader is
    // timed.
    auto document = Plates(state.range(0));
    const vela::NdbDocUpgrader& upgrader = PlateUpgrader();
    for (auto _ : state)
        upgrader.Run(static_cast<vela::IDocument*>(document.get()));
}

// Both category queries, each plate's placement, and every curve looked up and moved.
void UpgradeBaseline(benchmark::State& state)
{
    auto document = Plates(state.range(0));
    const vela::Matrix4d identity;
    // The list holds pointers because an initializer_list copies its entries, and the uids need
    // not be copied.
    for (auto _ : state)
        for (const vela::UniIdentity* category : {&V::BICU_STRUCTURE_FLOOR, &V::BICU_STRUCTURE_FOUNDATION})
            for (vela::IElement* element : document->GetElementsByCategoryUid(*category))
            {
                // The result is used without a null test, so these two categories must hold
                // nothing but plates in this document.
                auto* plate = dynamic_cast<qx::StructurePlate*>(element);
                benchmark::DoNotOptimize(plate->GetPositionBehavior()->GetTransformMatrix());
                for (const vela::ElementId& id : plate->GetProfileCurveIds())
                    vela::quick_cast<vela::IGenericElement>(document->GetElement(id))
                        ->GetTransformationComponent()
                        ->Transform(identity);
            }
}

BENCHMARK(Upgrade)->Name("StructurePlateDocUpgrade")->Apply(qxbench::Decades);
BENCHMARK(UpgradeBaseline)->Name("StructurePlateDocUpgrade/baseline")->Apply(qxbench::Decades);
} // namespace
