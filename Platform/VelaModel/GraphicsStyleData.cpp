// The platform's graphics style data: the values, a serial number per object and their stored form.
#include "VelaModel/GraphicsStyleData.h"

#include "VelaFoundation/TestControl.h"
#include "VelaModel/JsonStorage.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace vela
{
namespace
{
// Keeps the values of a graphics style, tells the objects that hold them apart, and converts the
// values to and from JSON. VisitFields pairs each key with its field: Save walks it with the
// Stored overloads and Load with the Restore overloads, chosen by field type. Two counters shared
// by the whole program follow the objects, one handing out serial numbers and one counting those
// alive. Neither is part of the stored form or of equality.
std::uint64_t lastSerialNumber = 0;
int liveCount = 0;
// A reset clears the failure switch only; serial numbers and the live count run on.
const testcontrol::ResetRegistrar reset([] { GraphicsStyleData::failures = {}; });

// Returns references and copies nothing, so the result must not outlive v. Equality rests on this
// list: a field left out of it would be ignored when two sets of values are compared.
auto Tie(const GraphicsStyleValues& v)
{
    return std::tie(v.surfaceColor, v.surfaceOpacity, v.projectionLineColor, v.projectionLineWidth,
                    v.projectionLineTypeName, v.cutLineColor, v.cutLineWidth, v.cutLineTypeName, v.projectionHatchColor,
                    v.projectionHatchPatternName, v.projectionHatchScale, v.projectionHatchRotation, v.cutHatchColor,
                    v.cutHatchPatternName, v.cutHatchScale, v.cutHatchRotation, v.projectionLineWidthMode,
                    v.cutLineWidthMode, v.projectionLineTypeScale, v.cutLineTypeScale, v.hatchLineWidth,
                    v.projectionHatchVisible, v.cutHatchVisible);
}

/// Calls visit(key, field) for every value, in the order of Reset.
template <class Values, class Visit> void VisitFields(Values& v, Visit visit)
{
    // Values is deduced as const when saving and as non-const when loading, so one list serves
    // both. The keys are the stored names, so renaming one makes Load treat the old name in
    // existing data as unknown. A new field also belongs in Tie and Reset.
    visit("surfaceColor", v.surfaceColor);
    visit("surfaceOpacity", v.surfaceOpacity);
    visit("projectionLineColor", v.projectionLineColor);
    visit("projectionLineWidth", v.projectionLineWidth);
    visit("projectionLineTypeName", v.projectionLineTypeName);
    visit("cutLineColor", v.cutLineColor);
    visit("cutLineWidth", v.cutLineWidth);
    visit("cutLineTypeName", v.cutLineTypeName);
    visit("projectionHatchColor", v.projectionHatchColor);
    visit("projectionHatchPatternName", v.projectionHatchPatternName);
    visit("projectionHatchScale", v.projectionHatchScale);
    visit("projectionHatchRotation", v.projectionHatchRotation);
    visit("cutHatchColor", v.cutHatchColor);
    visit("cutHatchPatternName", v.cutHatchPatternName);
    visit("cutHatchScale", v.cutHatchScale);
    visit("cutHatchRotation", v.cutHatchRotation);
    visit("projectionLineWidthMode", v.projectionLineWidthMode);
    visit("cutLineWidthMode", v.cutLineWidthMode);
    visit("projectionLineTypeScale", v.projectionLineTypeScale);
    visit("cutLineTypeScale", v.cutLineTypeScale);
    visit("hatchLineWidth", v.hatchLineWidth);
    visit("projectionHatchVisible", v.projectionHatchVisible);
    visit("cutHatchVisible", v.cutHatchVisible);
}

nlohmann::json Stored(const Color& value)
{
    return storage::Colour(value);
}
nlohmann::json Stored(const std::wstring& value)
{
    return storage::Text(value);
}
nlohmann::json Stored(double value)
{
    return value;
}
nlohmann::json Stored(bool value)
{
    return value;
}
nlohmann::json Stored(LineWidthMode value)
{
    // The number of the enumerator is what is stored, so renumbering the modes would change the
    // meaning of saved styles.
    return static_cast<int>(value);
}

// The overloads take the field by non-const reference, which allows no conversion: a field of a
// type without its own overload fails to compile.
void Restore(const nlohmann::json& in, Color& value)
{
    value = storage::Colour(in);
}
void Restore(const nlohmann::json& in, std::wstring& value)
{
    value = storage::Text(in);
}
void Restore(const nlohmann::json& in, double& value)
{
    value = storage::Number(in);
}
void Restore(const nlohmann::json& in, bool& value)
{
    value = storage::Bool(in);
}
void Restore(const nlohmann::json& in, LineWidthMode& value)
{
    // The number is read with the bounds 0 and 1 before the cast. A mode numbered 2 would be
    // written by Stored but would need a higher bound here to be read back.
    value = static_cast<LineWidthMode>(storage::Integer<int>(in, 0, 1));
}
} // namespace

bool operator==(const GraphicsStyleValues& x, const GraphicsStyleValues& y)
{
    // Doubles are compared exactly, so 0.1 + 0.2 differs from 0.3, and values holding a NaN are
    // not even equal to themselves.
    return Tie(x) == Tie(y);
}

IGraphicsStyleData::~IGraphicsStyleData() = default;

OwnerPtr<IGraphicsStyleData> IGraphicsStyleData::Create()
{
    // With the switch set, callers get an empty pointer and must be ready for it.
    return GraphicsStyleData::failures.create ? OwnerPtr<IGraphicsStyleData>() : MakeOwner<GraphicsStyleData>();
}

// The counter is raised before it is used, so the first object gets 1 and 0 stays free to mean "no
// number" in SerialNumberOf.
GraphicsStyleData::GraphicsStyleData(const GraphicsStyleValues& values)
    : values(values), serialNumber(++lastSerialNumber)
{
    ++liveCount;
}

// A copy is a new object: copying number 5 when 8 was the last one given yields number 9. A
// defaulted copy constructor would repeat the 5 and skip the live count, which the destructor
// would still lower.
GraphicsStyleData::GraphicsStyleData(const GraphicsStyleData& other)
    : IGraphicsStyleData(), values(other.values), serialNumber(++lastSerialNumber)
{
    ++liveCount;
}

GraphicsStyleData& GraphicsStyleData::operator=(const GraphicsStyleData& other)
{
    // The number belongs to the object and not to its values: when object 3 is assigned from
    // object 7 it takes the values and stays 3. No object is made, so the live count does not move
    // either.
    values = other.values;
    return *this;
}

GraphicsStyleData::~GraphicsStyleData()
{
    // Matches the increment in both constructors; temporaries are counted too while they exist.
    --liveCount;
}

IGraphicsStyleData& GraphicsStyleData::Reset(
    const Color& surfaceColor, double surfaceOpacity, const Color& projectionLineColor, double projectionLineWidth,
    const std::wstring& projectionLineTypeName, const Color& cutLineColor, double cutLineWidth,
    const std::wstring& cutLineTypeName, const Color& projectionHatchColor,
    const std::wstring& projectionHatchPatternName, double projectionHatchScale, double projectionHatchRotation,
    const Color& cutHatchColor, const std::wstring& cutHatchPatternName, double cutHatchScale, double cutHatchRotation,
    LineWidthMode projectionLineWidthMode, LineWidthMode cutLineWidthMode, double projectionLineTypeScale,
    double cutLineTypeScale, double hatchLineWidth, bool projectionHatchVisible, bool cutHatchVisible)
{
    // The initialisers are matched by position to the members of GraphicsStyleValues, so swapping
    // two neighbours of one type, such as a hatch scale and its rotation, would compile and mix
    // them up. The new set is complete before it is assigned, so the arguments may refer to the
    // current values.
    values = GraphicsStyleValues{surfaceColor,
                                 surfaceOpacity,
                                 projectionLineColor,
                                 projectionLineWidth,
                                 projectionLineTypeName,
                                 cutLineColor,
                                 cutLineWidth,
                                 cutLineTypeName,
                                 projectionHatchColor,
                                 projectionHatchPatternName,
                                 projectionHatchScale,
                                 projectionHatchRotation,
                                 cutHatchColor,
                                 cutHatchPatternName,
                                 cutHatchScale,
                                 cutHatchRotation,
                                 projectionLineWidthMode,
                                 cutLineWidthMode,
                                 projectionLineTypeScale,
                                 cutLineTypeScale,
                                 hatchLineWidth,
                                 projectionHatchVisible,
                                 cutHatchVisible};
    return *this;
}

IGraphicsStyleData& GraphicsStyleData::SetSurfaceColor(const Color& color)
{
    values.surfaceColor = color;
    // Returns this same object, not a copy, so setters can be chained.
    return *this;
}

IGraphicsStyleData& GraphicsStyleData::SetSurfaceOpacity(double opacity)
{
    // Taken as given, without a range check or clamping.
    values.surfaceOpacity = opacity;
    return *this;
}

IGraphicsStyleData& GraphicsStyleData::SetProjectionLineColor(const Color& color)
{
    values.projectionLineColor = color;
    return *this;
}

IGraphicsStyleData& GraphicsStyleData::SetProjectionLineWidth(double width)
{
    values.projectionLineWidth = width;
    return *this;
}

IGraphicsStyleData& GraphicsStyleData::SetProjectionLineTypeName(const std::wstring& name)
{
    values.projectionLineTypeName = name;
    return *this;
}

IGraphicsStyleData& GraphicsStyleData::SetCutLineColor(const Color& color)
{
    values.cutLineColor = color;
    return *this;
}

IGraphicsStyleData& GraphicsStyleData::SetCutLineWidth(double width)
{
    values.cutLineWidth = width;
    return *this;
}

IGraphicsStyleData& GraphicsStyleData::SetCutLineTypeName(const std::wstring& name)
{
    values.cutLineTypeName = name;
    return *this;
}

std::uint64_t GraphicsStyleData::SerialNumberOf(const IGraphicsStyleData& data)
{
    // Casting the address and not the reference gives null for another implementation, where a
    // reference cast would throw.
    const auto* concrete = dynamic_cast<const GraphicsStyleData*>(&data);
    return concrete ? concrete->serialNumber : 0;
}

int GraphicsStyleData::GetLiveCount()
{
    return liveCount;
}
GraphicsStyleData::Failures GraphicsStyleData::failures;

void GraphicsStyleData::Save(const GraphicsStyleValues& values, nlohmann::json& out)
{
    // Whatever out held before is dropped, so no stale keys remain beside the current ones.
    out = nlohmann::json::object();
    VisitFields(values, [&out](const char* key, const auto& field) { out[key] = Stored(field); });
}

GraphicsStyleValues GraphicsStyleData::Load(const nlohmann::json& in)
{
    // Starts from the default values, which the walk below overwrites field by field.
    GraphicsStyleValues values;
    std::vector<const char*> keys;
    VisitFields(values,
                [&in, &keys](const char* key, auto& field)
                {
                    Restore(storage::Field(in, key), field);
                    // Collects the known keys during the same walk, so the check below follows
                    // VisitFields without a second list to maintain.
                    keys.push_back(key);
                });
    // Looks for entries that the walk did not ask for: a misspelt "surfaceColour" matches no known
    // key and is reported with its name. The comparison is of text and not of pointers, because
    // key() gives a std::string.
    for (auto member = in.begin(); member != in.end(); ++member)
        if (std::none_of(keys.begin(), keys.end(), [&member](const char* key) { return member.key() == key; }))
            storage::Damaged(member.value(), "unknown key \"" + member.key() + "\"");
    return values;
}
} // namespace vela
