// Constructors and destructors of the platform's filter bases.
#include "VelaModel/ICategoryAndGraphicsStyleFilter.h"
#include "VelaModel/IParameterGroupsFilter.h"

namespace vela
{
// Defines the special members of two filter interfaces out of line, all with default behaviour,
// which for the copy operations of IParameterGroupsFilter means copying whatever members the base
// has, one by one.
ICategoryAndGraphicsStyleFilter::ICategoryAndGraphicsStyleFilter() = default;
ICategoryAndGraphicsStyleFilter::~ICategoryAndGraphicsStyleFilter() = default;

IParameterGroupsFilter::IParameterGroupsFilter() = default;
IParameterGroupsFilter::IParameterGroupsFilter(const IParameterGroupsFilter&) = default;
IParameterGroupsFilter& IParameterGroupsFilter::operator=(const IParameterGroupsFilter&) = default;
IParameterGroupsFilter::~IParameterGroupsFilter() = default;
} // namespace vela
