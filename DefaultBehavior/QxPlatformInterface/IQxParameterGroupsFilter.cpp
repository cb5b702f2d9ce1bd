// The product's layer over the platform's parameter-groups filter.
#include "IQxParameterGroupsFilter.h"

namespace qx
{
// Copying and assigning go straight to the platform's base filter, as this layer holds no data of
// its own; a field added here would have to be copied by hand in both.
IQxParameterGroupsFilter::IQxParameterGroupsFilter() = default;
IQxParameterGroupsFilter::IQxParameterGroupsFilter(const IQxParameterGroupsFilter& other)
    : vela::IParameterGroupsFilter(other)
{
}

IQxParameterGroupsFilter& IQxParameterGroupsFilter::operator=(const IQxParameterGroupsFilter& other)
{
    vela::IParameterGroupsFilter::operator=(other);
    return *this;
}

IQxParameterGroupsFilter::~IQxParameterGroupsFilter() = default;
} // namespace qx
