// A stored parameter overrider: which parameter it overrides, with what, and how the override is checked.
#pragma once

#include "VelaDatabase/ClassId.h"
#include "VelaModel/Element.h"

namespace qx
{
/// Stored as kind "qx::QxSimplifiedParameterOverrider" with "schemaVersion" and "properties" by name.
/// Schema version 1 has "ParameterName" and "OverridingValue" (texts); version 2 adds
/// "OverridingShouldGetValidator" (yes/no) and "OverridedValidator" (a GUID text). An object stored at an
/// older version is read through the class-schema changes that the upgrade manager holds for the class,
/// which give each added property its start value; it must then hold exactly the current properties.
class VELA_API QxSimplifiedParameterOverrider : public vela::Element
{
public:
    static constexpr unsigned int CurrentSchemaVersion = 2;

    static const vela::ClassId& GetClassId();

    explicit QxSimplifiedParameterOverrider(const std::wstring& parameterName = std::wstring(),
                                            const std::wstring& overridingValue = std::wstring());
    ~QxSimplifiedParameterOverrider() override;
    VELA_DECLARE_QUERY_OBJECT()

    /// The version the object was stored at when it was read; the current version for a new object.
    unsigned int GetStoredSchemaVersion() const { return storedSchemaVersion; }

    const std::wstring& GetParameterName() const { return parameterName; }
    const std::wstring& GetOverridingValue() const { return overridingValue; }
    bool GetOverridingShouldGetValidator() const { return overridingShouldGetValidator; }
    void SetOverridingShouldGetValidator(bool value) { overridingShouldGetValidator = value; }
    const GUID& GetOverridedValidator() const { return overridedValidator; }
    void SetOverridedValidator(const GUID& value) { overridedValidator = value; }

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    /// Throws for a version beyond the current one, a change the platform cannot apply, or a property
    /// missing, left over or of the wrong type.
    void LoadFields(const nlohmann::json& in) override;

private:
    unsigned int storedSchemaVersion = CurrentSchemaVersion;
    std::wstring parameterName;
    std::wstring overridingValue;
    bool overridingShouldGetValidator = false;
    GUID overridedValidator;
};
} // namespace qx
