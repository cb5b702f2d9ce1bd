// Fill patterns as a stored element kind: the data with every line family and setting.
#include "VelaModelInterface/IFillPattern.h"

#include "VelaModel/ElementWith.h"
#include "VelaModel/FillPatternData.h"
#include "VelaModel/JsonStorage.h"

namespace vela
{
namespace
{
// Stores fill patterns as document elements that own their data and take their name from it.
// Create checks the name against the patterns already in the document, wraps the data in an
// element and hands that to the document. Saving writes the data under one key, and loading builds
// new data from it. SaveData and LoadData must agree on every key and on the order of the numbers
// in a pair. A braced pair of numbers becomes a JSON array here, while a list of name and value
// pairs becomes an object.
nlohmann::json SaveData(const IFillPatternData& data)
{
    nlohmann::json lines = nlohmann::json::array();
    for (const FillPatternLine& line : data.GetLines())
        lines.push_back({{"angle", line.angle},
                         {"origin", {line.originX, line.originY}},
                         {"delta", {line.deltaX, line.deltaY}},
                         {"dashes", line.dashes}});
    return {{"name", storage::Text(data.GetName())},
            {"description", storage::Text(data.GetDescription())},
            {"scale", data.GetScale()},
            {"angle", data.GetAngle()},
            {"patternFlag", data.GetPatternFlag()},
            {"lines", std::move(lines)}};
}

OwnerPtr<FillPatternData> LoadData(const nlohmann::json& stored)
{
    using storage::Field;
    using storage::Number;
    std::vector<FillPatternLine> lines;
    for (const auto& line : storage::Array(Field(stored, "lines")))
    {
        // Asked for with a length of 2 because both entries are read by position below.
        const auto& origin = storage::Array(Field(line, "origin"), 2);
        const auto& delta = storage::Array(Field(line, "delta"), 2);
        std::vector<double> dashes;
        for (const auto& dash : storage::Array(Field(line, "dashes")))
            dashes.push_back(Number(dash));
        // The order follows the members of FillPatternLine: angle 45, origin [0, 1], delta [0, 3]
        // and no dashes give {45, 0, 1, 0, 3, {}}.
        lines.push_back({Number(Field(line, "angle")), Number(origin[0]), Number(origin[1]), Number(delta[0]),
                         Number(delta[1]), std::move(dashes)});
    }
    auto data = MakeOwner<FillPatternData>(storage::Text(Field(stored, "name")),
                                           storage::Text(Field(stored, "description")), std::move(lines));
    data->SetScale(Number(Field(stored, "scale")));
    data->SetAngle(Number(Field(stored, "angle")));
    data->SetPatternFlag(storage::Bool(Field(stored, "patternFlag")));
    return data;
}

class FillPattern : public ElementWith<IFillPattern>
{
public:
    FillPattern() = default;
    explicit FillPattern(OwnerPtr<IFillPatternData> initial) { ReplaceData(std::move(initial)); }

    std::wstring GetName() const override { return data ? data->GetName() : std::wstring(); }
    const IFillPatternData* GetFillPatternData() const override { return data.get(); }

    bool SetFillPatternData(OwnerPtr<IFillPatternData> replacement) override
    {
        return ReplaceData(std::move(replacement));
    }

    std::string GetKind() const override { return "vela::FillPattern"; }

    void SaveFields(nlohmann::json& out) const override
    {
        if (data)
            out["data"] = SaveData(*data);
    }
    void LoadFields(const nlohmann::json& in) override
    {
        // SaveFields leaves the key out for a pattern without data, so a missing key loads as no
        // data rather than as an error. The data is set directly, not through ReplaceData, so the
        // basic information's name is not touched here.
        data.reset();
        if (storage::Object(in).contains("data"))
            data = LoadData(storage::Field(in, "data"));
    }

private:
    // Not virtual: the constructor uses it too.
    bool ReplaceData(OwnerPtr<IFillPatternData> replacement)
    {
        // An empty replacement is refused and the data held stays, so data once set is not emptied
        // by this path.
        if (!replacement)
            return false;
        data = std::move(replacement);
        // The element's own name follows the data's at each replacement, so that both give the
        // same name.
        if (IElementBasicInformation* information = GetBasicInformation())
            information->SetName(data->GetName());
        return true;
    }

    OwnerPtr<IFillPatternData> data;
};

const ElementKindRegistrar kind("vela::FillPattern", [] { return MakeOwner<FillPattern>(); });
} // namespace

IFillPattern::~IFillPattern() = default;

const std::string& IFillPattern::ClassType()
{
    static const std::string name("vela::IFillPattern");
    return name;
}

IFillPattern* IFillPattern::GetFillPatternByName(const IDocument* document, const std::wstring& name)
{
    // Only reads: the document's element list has no const form.
    for (IFillPattern* pattern : ElementsOf<IFillPattern>(const_cast<IDocument*>(document)))
        if (pattern->GetName() == name)
            return pattern;
    return nullptr;
}

IFillPattern* IFillPattern::Create(IDocument* document, OwnerPtr<IFillPatternData> data)
{
    // A name in use gives null and the pattern that has it stays as it is. The data was passed by
    // value, so it is destroyed on refusal.
    if (!document || !data || GetFillPatternByName(document, data->GetName()))
        return nullptr;
    return AddElementTo(document, MakeOwner<FillPattern>(std::move(data)));
}
} // namespace vela
