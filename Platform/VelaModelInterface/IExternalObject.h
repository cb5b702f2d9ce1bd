// The object of a module that a generic element carries (a line, a site area); cast it to the module's interface.
#pragma once

#include "VelaModelInterface/IObject.h"

namespace vela
{
class VELA_API IExternalObject : public IObject
{
public:
    ~IExternalObject() override;
    VELA_DECLARE_QUERY_OBJECT()
    /// Brings what the object shows up to date with its data; an object with nothing to bring answers true.
    virtual bool Refresh();
};
} // namespace vela
