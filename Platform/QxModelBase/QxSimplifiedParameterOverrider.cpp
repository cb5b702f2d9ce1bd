// A stored parameter overrider: which parameter it overrides, with what, and how the override is checked.
#include "QxModelBase/QxSimplifiedParameterOverrider.h"

#include "VelaDatabase/NdbAddPropertyChange.h"
#include "VelaDatabase/NdbUpgradeManager.h"
#include "VelaModel/JsonStorage.h"

#include <stdexcept>

namespace qx
{
namespace
{
const vela::ElementKindRegistrar kind("qx::QxSimplifiedParameterOverrider", []
                                      { return vela::OwnerPtr<vela::Element>(new QxSimplifiedParameterOverrider()); });

const char* const ParameterNameKey = "ParameterName";
const char* const OverridingValueKey = "OverridingValue";
const char* const ShouldGetValidatorKey = "OverridingShouldGetValidator";
const char* const ValidatorKey = "OverridedValidator";

[[noreturn]] void Refuse(const std::string& what)
{
    throw std::runtime_error("a parameter overrider " + what);
}

/// Brings the stored properties from the stored version to the current one.
void ApplySchemaChanges(unsigned int storedVersion, nlohmann::json& properties)
{
    for (const vela::NdbClassSchemaChange* change :
         vela::NdbUpgradeManager::GetInstance()->GetClassSchemaChanges(QxSimplifiedParameterOverrider::GetClassId()))
    {
        if (change->GetVersion() <= storedVersion ||
            change->GetVersion() > QxSimplifiedParameterOverrider::CurrentSchemaVersion)
            continue;
        for (const auto& propertyChange : change->GetPropertyChanges())
        {
            const auto* added = dynamic_cast<const vela::NdbAddPropertyChange*>(propertyChange.get());
            if (!added)
                Refuse("schema change holds a kind of property change the platform cannot apply");
            const std::string name = vela::StringUtil::ToUtf8(added->GetPropertyName());
            if (properties.contains(name))
                Refuse("stored before " + name + " was added holds it already");
            if (added->GetFirstCode() == vela::NdbAddPropertyChange::BooleanType)
                properties[name] = false;
            else if (added->GetFirstCode() == vela::NdbAddPropertyChange::GuidType)
                properties[name] = vela::storage::Text(vela::GuidUtils::ToString(vela::GuidUtils::GetInvalid()));
            else
                Refuse("schema change adds " + name + " of a type the platform cannot read");
        }
    }
}

std::wstring TextProperty(const nlohmann::json& properties, const char* key)
{
    const nlohmann::json& value = properties.at(key);
    if (!value.is_string())
        Refuse(std::string("property ") + key + " is not a text");
    return vela::storage::Text(value);
}
} // namespace

const vela::ClassId& QxSimplifiedParameterOverrider::GetClassId()
{
    static const vela::ClassId id(L"qx::QxSimplifiedParameterOverrider");
    return id;
}

QxSimplifiedParameterOverrider::QxSimplifiedParameterOverrider(const std::wstring& parameterName,
                                                               const std::wstring& overridingValue)
    : parameterName(parameterName), overridingValue(overridingValue), overridedValidator(vela::GuidUtils::GetInvalid())
{
}

QxSimplifiedParameterOverrider::~QxSimplifiedParameterOverrider() = default;
VELA_DEFINE_QUERY_OBJECT(QxSimplifiedParameterOverrider, vela::Element, "qx::QxSimplifiedParameterOverrider")

std::string QxSimplifiedParameterOverrider::GetKind() const
{
    return "qx::QxSimplifiedParameterOverrider";
}

void QxSimplifiedParameterOverrider::SaveFields(nlohmann::json& out) const
{
    out["schemaVersion"] = CurrentSchemaVersion;
    out["properties"] = {
        {ParameterNameKey, vela::storage::Text(parameterName)},
        {OverridingValueKey, vela::storage::Text(overridingValue)},
        {ShouldGetValidatorKey, overridingShouldGetValidator},
        {ValidatorKey, vela::storage::Text(vela::GuidUtils::ToString(overridedValidator))},
    };
}

void QxSimplifiedParameterOverrider::LoadFields(const nlohmann::json& in)
{
    // An older form is not checked by storing it back, so its keys are checked here, at every version alike.
    vela::storage::OnlyKeys(in, {"properties", "schemaVersion"});
    const nlohmann::json& version = in.at("schemaVersion");
    if (!version.is_number_unsigned() || version.get<unsigned long long>() < 1 ||
        version.get<unsigned long long>() > CurrentSchemaVersion)
        Refuse("has no schema version this platform reads");
    const auto stored = static_cast<unsigned int>(version.get<unsigned long long>());
    nlohmann::json properties = in.at("properties");
    if (!properties.is_object())
        Refuse("has no properties object");
    ApplySchemaChanges(stored, properties);
    vela::storage::OnlyKeys(properties, {ParameterNameKey, OverridingValueKey, ShouldGetValidatorKey, ValidatorKey});
    if (properties.size() != 4)
        Refuse("lacks properties of its schema");
    const nlohmann::json& shouldGetValidator = properties.at(ShouldGetValidatorKey);
    if (!shouldGetValidator.is_boolean())
        Refuse("property OverridingShouldGetValidator is not yes or no");
    const GUID validator = vela::storage::StrictGuid(properties.at(ValidatorKey));

    storedSchemaVersion = stored;
    parameterName = TextProperty(properties, ParameterNameKey);
    overridingValue = TextProperty(properties, OverridingValueKey);
    overridingShouldGetValidator = shouldGetValidator.get<bool>();
    overridedValidator = validator;
}
} // namespace qx
