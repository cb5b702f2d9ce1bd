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
// Saves and loads a parameter overrider as a schema version with a set of properties, and brings
// older data up to the current version on loading. LoadFields checks the keys, copies the stored
// properties, lets ApplySchemaChanges add to the copy what later versions introduced, and reads
// each value through Property. The changes come from the upgrade manager, so the one for version 2
// must be registered there before a version 1 object is loaded; otherwise the two validator
// properties are missing and the load fails.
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

/// Brings the stored properties from the stored version to the current one; a property added that the stored
/// ones hold already is refused there.
void ApplySchemaChanges(unsigned int storedVersion, const nlohmann::json& stored, nlohmann::json& properties)
{
    for (const vela::NdbClassSchemaChange* change :
         vela::NdbUpgradeManager::GetInstance()->GetClassSchemaChanges(QxSimplifiedParameterOverrider::GetClassId()))
    {
        // Applies changes above the stored version and up to the current one. For data stored at 1
        // with the current version 2, a change of version 2 runs, while changes of version 1 or 3
        // are skipped; data stored at 2 gets no change.
        if (change->GetVersion() <= storedVersion ||
            change->GetVersion() > QxSimplifiedParameterOverrider::CurrentSchemaVersion)
            continue;
        for (const auto& propertyChange : change->GetPropertyChanges())
        {
            const auto* added = dynamic_cast<const vela::NdbAddPropertyChange*>(propertyChange.get());
            if (!added)
                Refuse("schema change holds a kind of property change the platform cannot apply");
            const std::string name = vela::StringUtil::ToUtf8(added->GetPropertyName());
            // Tested against the working copy, so it catches a property the old data already held
            // and also one that two changes both add. In the second case the stored object lacks
            // the name, and the whole object is passed to Damaged instead of the one value.
            if (properties.contains(name))
                vela::storage::Damaged(stored.contains(name) ? stored[name] : stored,
                                       "a property stored before its schema version added it");
            // The start values, false and the invalid GUID, are those a newly constructed
            // overrider has. The GUID goes in as text because LoadFields reads it back with the
            // same reader as a stored one.
            if (added->GetFirstCode() == vela::NdbAddPropertyChange::BooleanType)
                properties[name] = false;
            else if (added->GetFirstCode() == vela::NdbAddPropertyChange::GuidType)
                properties[name] = vela::storage::Text(vela::GuidUtils::ToString(vela::GuidUtils::GetInvalid()));
            else
                Refuse("schema change adds " + name + " of a type the platform cannot read");
        }
    }
}

/// The property as stored, or as the schema changes added it.
const nlohmann::json& Property(const nlohmann::json& stored, const nlohmann::json& upgraded, const char* key)
{
    // Returns a reference into one of the two arguments, so both must outlive its use. A stored
    // key is answered from the loaded JSON itself, not from the working copy.
    if (stored.contains(key))
        return stored[key];
    if (!upgraded.contains(key))
        vela::storage::Damaged(stored, std::string("missing \"") + key + "\"");
    return upgraded[key];
}
} // namespace

const vela::ClassId& QxSimplifiedParameterOverrider::GetClassId()
{
    static const vela::ClassId id(L"qx::QxSimplifiedParameterOverrider");
    return id;
}

// GUID is a plain struct without a start value of its own, so the invalid one has to be set here.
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
    // Writes the current version even for an object read at version 1, since all four properties
    // go out with it.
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
    using vela::storage::Field;
    vela::storage::OnlyKeys(in, {"properties", "schemaVersion"});
    const auto stored = vela::storage::Integer<unsigned int>(Field(in, "schemaVersion"), 1, CurrentSchemaVersion);
    const nlohmann::json& storedProperties = vela::storage::Object(Field(in, "properties"));
    // The current names are allowed at any stored version. A version 1 object that already holds a
    // validator property passes here and is refused in ApplySchemaChanges, when the change adding
    // that property runs.
    vela::storage::OnlyKeys(storedProperties,
                            {ParameterNameKey, OverridingValueKey, ShouldGetValidatorKey, ValidatorKey});
    // The upgrade works on a copy so that the stored properties stay as read and can still be told
    // from the added ones.
    nlohmann::json properties = storedProperties;
    ApplySchemaChanges(stored, storedProperties, properties);
    const auto property = [&](const char* key) -> const nlohmann::json&
    { return Property(storedProperties, properties, key); };
    const bool shouldGetValidator = vela::storage::Bool(property(ShouldGetValidatorKey));
    const GUID validator = vela::storage::StrictGuid(property(ValidatorKey));

    storedSchemaVersion = stored;
    parameterName = vela::storage::Text(property(ParameterNameKey));
    overridingValue = vela::storage::Text(property(OverridingValueKey));
    overridingShouldGetValidator = shouldGetValidator;
    overridedValidator = validator;
}
} // namespace qx
