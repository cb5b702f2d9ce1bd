// External objects that the checked cast also gives as an interface of their own module.
#pragma once

#include "VelaModel/ExternalObject.h"

#include <string>

namespace vela
{
/// An external object that the checked cast also gives as Interface (which declares a static ClassType).
template <class Interface> class ExternalObjectWith : public ExternalObject, public Interface
{
public:
    void* QueryObject(const std::string& classType) const override
    {
        if (classType == Interface::ClassType())
            return static_cast<Interface*>(const_cast<ExternalObjectWith*>(this));
        return ExternalObject::QueryObject(classType);
    }
};
} // namespace vela
