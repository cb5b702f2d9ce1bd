// Objects of the platform's object database: they may be cloned and serialised.
#pragma once

#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/IObject.h"

namespace vela
{
class ICloneBehavior;
class ISerializationBehavior;

class VELA_API IDbObject : public IObject
{
public:
    ~IDbObject() override;
    VELA_DECLARE_QUERY_OBJECT()

    /// How to copy the object, or null when it cannot be copied.
    virtual ICloneBehavior* GetCloneBehavior() const = 0;
    /// How the object is stored, or null.
    virtual ISerializationBehavior* GetSerializationBehavior() const { return nullptr; }
};

class VELA_API ICloneBehavior
{
public:
    virtual ~ICloneBehavior();
    /// A new copy of the object, or empty.
    virtual OwnerPtr<IDbObject> Clone() const = 0;
};

class VELA_API ISerializationBehavior
{
public:
    virtual ~ISerializationBehavior();
    /// The name under which the object's kind is stored.
    virtual std::string GetSerializationKind() const = 0;
};
} // namespace vela
