// Whether an element's geometry is out of date and waits for the regenerator.
#pragma once

#include "VelaFoundation/VelaExport.h"

namespace vela
{
class VELA_API IElementRegenerationState
{
public:
    virtual ~IElementRegenerationState();
    virtual void SetNeedsRegeneration(bool needs) = 0;
    virtual bool GetNeedsRegeneration() const = 0;
};
} // namespace vela
