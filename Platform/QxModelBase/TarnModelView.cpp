// Plan, 3D and elevation views, stored as elements with every field they were created with.
#include "QxModelBase/ITarn3DView.h"
#include "QxModelBase/ITarnPlanView.h"
#include "QxModelBase/TarnModelViewUtil.h"

#include "QxModelBase/ILevel.h"
#include "QxModelBase/ModelCalls.h"
#include "VelaModel/ElementWith.h"
#include "VelaModel/JsonStorage.h"

#include <optional>

namespace qx
{
namespace
{
using vela::storage::Bool;
using vela::storage::Field;
using vela::storage::Number;
using vela::storage::Text;
using vela::storage::Vector;

// Creates plan, 3D and elevation views as document elements, and saves and loads them with their
// input record. Each creation counts its call first, then builds an element around a copy of the
// input and adds it to the document. ViewElement holds what the three kinds share, and the
// registrars make blank views for LoadFields to fill. SaveInput and LoadInput must agree on keys
// and value types. Neither handles the document or level pointer: the level is stored as an id
// beside the input.
nlohmann::json SaveInput(const TarnModelViewInput& input)
{
    return {{"name", Text(input.name)},
            {"viewType", Text(input.viewType)},
            {"viewDirection", Vector(input.viewDirection)},
            {"viewOrigin", Vector(input.viewOrigin)},
            {"rightDirection", Vector(input.rightDirection)},
            {"upDirection", Vector(input.upDirection)},
            {"hasCropRegion", input.hasCropRegion},
            {"cropRegionWidth", input.cropRegionWidth},
            {"cropRegionHeight", input.cropRegionHeight},
            {"isPerspective", input.isPerspective},
            {"fieldOfView", input.fieldOfView},
            {"useDetailLevel", input.useDetailLevel},
            {"detailLevel", input.detailLevel},
            {"isLocked", input.isLocked},
            {"canOrbit", input.canOrbit}};
}

// Takes the base record, so one function serves plan, 3D and elevation inputs. Fields that a
// derived input adds are left as they were; PlanView loads its view range itself.
void LoadInput(TarnModelViewInput& input, const nlohmann::json& in)
{
    input.name = Text(Field(in, "name"));
    input.viewType = Text(Field(in, "viewType"));
    input.viewDirection = Vector(Field(in, "viewDirection"));
    input.viewOrigin = Vector(Field(in, "viewOrigin"));
    input.rightDirection = Vector(Field(in, "rightDirection"));
    input.upDirection = Vector(Field(in, "upDirection"));
    input.hasCropRegion = Bool(Field(in, "hasCropRegion"));
    input.cropRegionWidth = Number(Field(in, "cropRegionWidth"));
    input.cropRegionHeight = Number(Field(in, "cropRegionHeight"));
    input.isPerspective = Bool(Field(in, "isPerspective"));
    input.fieldOfView = Number(Field(in, "fieldOfView"));
    input.useDetailLevel = Bool(Field(in, "useDetailLevel"));
    input.detailLevel = vela::storage::Integer<int>(Field(in, "detailLevel"));
    input.isLocked = Bool(Field(in, "isLocked"));
    input.canOrbit = Bool(Field(in, "canOrbit"));
}

/// A view of the Interface kind that keeps a copy of its Input record.
template <class Interface, class Input> class ViewElement : public vela::ElementWith<Interface>
{
public:
    // The defaults let a registrar make a view that has only its kind, with an empty input and no
    // level, before LoadFields runs.
    explicit ViewElement(const char* kind, const Input& given = Input(),
                         vela::ElementId levelId = vela::ElementId::InvalidID)
        : vela::ElementWith<Interface>(vela::UniIdentity(), given.name), kind(kind), input(given), levelId(levelId)
    {
        // Clears the pointer in the element's copy only; the caller's input keeps its document,
        // which Create hands to AddElementTo.
        input.document = nullptr;
    }

    void* QueryObject(const std::string& classType) const override
    {
        // Lets a plan or 3D view also be asked for as a plain model view. The cast to
        // ITarnModelView must come before the conversion to void*, because with several base
        // classes that part of the object can lie at another address than the element. The
        // const_cast is needed because this const method hands out a mutable pointer.
        if (classType == ITarnModelView::ClassType())
            return static_cast<ITarnModelView*>(const_cast<ViewElement*>(this));
        return vela::ElementWith<Interface>::QueryObject(classType);
    }

    // Answers from the record, which LoadInput refills, rather than from the name given to the
    // base at construction.
    std::wstring GetName() const override { return input.name; }
    const TarnModelViewInput& GetViewInput() const override { return input; }
    vela::ElementId GetLevelId() const override { return levelId; }

    std::string GetKind() const override { return kind; }
    void SaveFields(nlohmann::json& out) const override
    {
        out["input"] = SaveInput(input);
        out["level"] = vela::storage::Id(levelId);
    }
    void LoadFields(const nlohmann::json& in) override
    {
        LoadInput(input, Field(in, "input"));
        levelId = vela::storage::Id(Field(in, "level"));
    }

protected:
    std::string kind;
    Input input;
    vela::ElementId levelId;
};

class PlanView : public ViewElement<ITarnPlanView, TarnPlanViewInput>
{
public:
    explicit PlanView(const TarnPlanViewInput& given = TarnPlanViewInput(),
                      vela::ElementId levelId = vela::ElementId::InvalidID)
        : ViewElement("qx::TarnPlanView", given, levelId)
    {
        // ViewElement clears only the document, so the level pointer is dropped here; levelId
        // stands in for it.
        input.level = nullptr;
    }

    const TarnPlanViewInput& GetPlanViewInput() const override { return input; }

    void SaveFields(nlohmann::json& out) const override
    {
        ViewElement::SaveFields(out);
        // The order top, cut plane, bottom, depth is part of the stored format, because LoadFields
        // reads the four numbers by position. Reordering one side alone would swap heights without
        // an error.
        out["viewRange"] = {input.viewRangeTop, input.viewRangeCutPlane, input.viewRangeBottom, input.viewRangeDepth};
    }
    void LoadFields(const nlohmann::json& in) override
    {
        ViewElement::LoadFields(in);
        const nlohmann::json& range = vela::storage::Array(Field(in, "viewRange"), 4);
        input.viewRangeTop = Number(range[0]);
        input.viewRangeCutPlane = Number(range[1]);
        input.viewRangeBottom = Number(range[2]);
        input.viewRangeDepth = Number(range[3]);
    }
};

class View3D : public ViewElement<ITarn3DView, Tarn3DViewInput>
{
public:
    explicit View3D(const Tarn3DViewInput& given = Tarn3DViewInput(),
                    vela::ElementId levelId = vela::ElementId::InvalidID)
        : ViewElement("qx::Tarn3DView", given, levelId)
    {
        input.level = nullptr;
    }

    const Tarn3DViewInput& Get3DViewInput() const override { return input; }
};

using ElevationView = ViewElement<ITarnModelView, TarnModelViewInput>;

const vela::ElementKindRegistrar planKind("qx::TarnPlanView", [] { return vela::MakeOwner<PlanView>(); });
const vela::ElementKindRegistrar view3DKind("qx::Tarn3DView", [] { return vela::MakeOwner<View3D>(); });
// ElevationView is the bare template, with no subclass to supply a kind. The string is therefore
// passed here and again in CreateElevationView, and both must match the registered kind for a
// saved view to be made again.
const vela::ElementKindRegistrar elevationKind("qx::TarnElevationView",
                                               [] { return vela::MakeOwner<ElevationView>("qx::TarnElevationView"); });

/// The id of the level when it is an element of the document; nothing otherwise.
std::optional<vela::ElementId> LevelIdIn(vela::IDocument* document, ILevel* level)
{
    // The document must not be null; both callers test it first. A null level, or one whose owner
    // element is null, gives nothing.
    vela::IElement* element = level ? level->GetOwnerElement() : nullptr;
    // Ids are looked up per document, so the pointers are compared too. A level with id 7 in
    // another document is refused, because id 7 here yields a different element or null.
    if (!element || document->GetElement(element->GetElementId()) != element)
        return std::nullopt;
    return element->GetElementId();
}

struct ElevationRow
{
    const wchar_t* name;
    vela::Vector3d viewDirection;
};

// Each looks at its side of the model from outside, upright.
const ElevationRow eastElevation{L"东立面", {-1.0, 0.0, 0.0}};
const ElevationRow westElevation{L"西立面", {1.0, 0.0, 0.0}};
const ElevationRow southElevation{L"南立面", {0.0, 1.0, 0.0}};
const ElevationRow northElevation{L"北立面", {0.0, -1.0, 0.0}};

ITarnModelView* CreateElevationView(vela::IDocument* document, const ElevationRow& row)
{
    // All four sides share this one count, so making call 2 fail hits the second elevation view
    // created, whichever side it shows.
    if (ModelCalls::failures.Count(ModelCall::ElevationView))
        return nullptr;
    TarnModelViewInput input;
    input.name = row.name;
    input.viewType = L"ElevationViewType";
    input.viewDirection = row.viewDirection;
    input.upDirection = vela::Vector3d::UnitZ;
    // The order of the cross product decides left and right. For the east view, (-1, 0, 0) x (0,
    // 0, 1) gives (0, 1, 0), so north lies to the right when looking west; swapping the operands
    // would give (0, -1, 0) and mirror the view. The up direction must be set before this line.
    input.rightDirection = row.viewDirection.Cross(input.upDirection);
    // No level id is passed, so GetLevelId answers the invalid id for an elevation view.
    return vela::AddElementTo(document, vela::MakeOwner<ElevationView>("qx::TarnElevationView", input));
}
} // namespace

ITarnModelView::~ITarnModelView() = default;
ITarnPlanView::~ITarnPlanView() = default;
ITarn3DView::~ITarn3DView() = default;

const std::string& ITarnModelView::ClassType()
{
    static const std::string name("qx::ITarnModelView");
    return name;
}

const std::string& ITarnPlanView::ClassType()
{
    static const std::string name("qx::ITarnPlanView");
    return name;
}

const std::string& ITarn3DView::ClassType()
{
    static const std::string name("qx::ITarn3DView");
    return name;
}

ITarnPlanView* ITarnPlanView::Create(const TarnPlanViewInput& input)
{
    // The count stands first in the condition, so a call with a null document is counted as well.
    if (ModelCalls::failures.Count(ModelCall::PlanView) || !input.document)
        return nullptr;
    // A plan view needs a level: a null one gives no id here, and nothing is added to the
    // document.
    const auto levelId = LevelIdIn(input.document, input.level);
    if (!levelId)
        return nullptr;
    return vela::AddElementTo(input.document, vela::MakeOwner<PlanView>(input, *levelId));
}

ITarn3DView* ITarn3DView::Create(const Tarn3DViewInput& input)
{
    if (ModelCalls::failures.Count(ModelCall::View3D) || !input.document)
        return nullptr;
    // A 3D view may go without a level. With none given, the optional holds InvalidID, so it is
    // not empty and the view is still made. It is empty only when a level was given but LevelIdIn
    // found no matching element in the document.
    const auto levelId = input.level ? LevelIdIn(input.document, input.level) : vela::ElementId::InvalidID;
    if (!levelId)
        return nullptr;
    return vela::AddElementTo(input.document, vela::MakeOwner<View3D>(input, *levelId));
}

// The four public functions differ only in the row they pass, so a change to how elevations are
// built belongs in CreateElevationView.
ITarnModelView* TarnModelViewUtil::CreateEastElevationView(vela::IDocument* document)
{
    return CreateElevationView(document, eastElevation);
}

ITarnModelView* TarnModelViewUtil::CreateWestElevationView(vela::IDocument* document)
{
    return CreateElevationView(document, westElevation);
}

ITarnModelView* TarnModelViewUtil::CreateSouthElevationView(vela::IDocument* document)
{
    return CreateElevationView(document, southElevation);
}

ITarnModelView* TarnModelViewUtil::CreateNorthElevationView(vela::IDocument* document)
{
    return CreateElevationView(document, northElevation);
}
} // namespace qx
