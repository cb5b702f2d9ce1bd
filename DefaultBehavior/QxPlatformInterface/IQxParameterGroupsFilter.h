// The product's layer over the platform's parameter-groups filter; other modules implement it.
#pragma once

#include "QxPlatformInterfaceExport.h"
#include "VelaModel/IParameterGroupsFilter.h"

namespace qx
{
// Adds no query of its own but redeclares four of the platform filter's as pure, so a class must
// implement them, for groups and for single parameters, before it can be created; the special
// members are defined out of line.
class QX_PLATFORM_INTERFACE_API IQxParameterGroupsFilter : public vela::IParameterGroupsFilter
{
public:
    IQxParameterGroupsFilter();
    IQxParameterGroupsFilter(const IQxParameterGroupsFilter& other);
    IQxParameterGroupsFilter& operator=(const IQxParameterGroupsFilter& other);
    ~IQxParameterGroupsFilter() override;

    bool IsParameterGroupVisible(int parameterGroup) const override = 0;
    std::vector<int> GetParameterGroupsOrder() const override = 0;
    bool IsParameterVisible(const std::wstring& parameterName) const override = 0;
    std::wstring GetParameterGroupDisplayName(int parameterGroup) const override = 0;
};
} // namespace qx
