// An element placed in the document by a matrix, such as a floor or a foundation.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaModelInterface/IElementPositionBehavior.h"

#include <string>

namespace vela
{
class VELA_API IInstance
{
public:
    virtual ~IInstance();
    static const std::string& ClassType();
    virtual ElementId GetElementId() const = 0;
    /// The instance's position behaviour, or null.
    virtual IElementPositionBehavior* GetPositionBehavior() = 0;
    virtual const IElementPositionBehavior* GetPositionBehavior() const = 0;
};
} // namespace vela
