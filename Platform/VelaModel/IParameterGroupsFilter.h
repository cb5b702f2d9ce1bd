// Which parameter groups a property view shows, and how.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>
#include <vector>

namespace vela
{
// Abstract set of read-only queries that identify a group by a plain int and a parameter by its
// name.
class VELA_API IParameterGroupsFilter
{
public:
    IParameterGroupsFilter();
    // Declaring the copy operations suppresses the implicit moves, so moving a derived object
    // still copies this base part.
    IParameterGroupsFilter(const IParameterGroupsFilter& other);
    IParameterGroupsFilter& operator=(const IParameterGroupsFilter& other);
    virtual ~IParameterGroupsFilter();

    virtual bool IsParameterGroupVisible(int parameterGroup) const = 0;
    virtual std::vector<int> GetParameterGroupsOrder() const = 0;
    virtual bool IsParameterVisible(const std::wstring& parameterName) const = 0;
    virtual std::wstring GetParameterGroupDisplayName(int parameterGroup) const = 0;
};
} // namespace vela
