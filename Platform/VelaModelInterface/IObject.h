// The root of the platform's object interfaces, with the checked cast through QueryObject.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
/// Base of objects that others may hold weak references to; carries no data here.
class VELA_API WeakReferenceable
{
public:
    WeakReferenceable() = default;
    WeakReferenceable(const WeakReferenceable&) = default;
    WeakReferenceable& operator=(const WeakReferenceable&) = default;
    virtual ~WeakReferenceable();
};

class VELA_API IObject : public WeakReferenceable
{
public:
    ~IObject() override;
    static const std::string& ClassType();
    /// The object as the interface named by classType, or null when it is not one.
    virtual void* QueryObject(const std::string& classType) const;
};

/// The checked cast: the object's QueryObject asked for the target's ClassType(); null casts to null.
template <class T, class U> T* quick_cast(U* object)
{
    return object ? static_cast<T*>(object->QueryObject(T::ClassType())) : nullptr;
}
template <class T, class U> const T* quick_cast(const U* object)
{
    return object ? static_cast<const T*>(object->QueryObject(T::ClassType())) : nullptr;
}
} // namespace vela

/// Declares ClassType and QueryObject for an interface or class; VELA_DEFINE_QUERY_OBJECT defines them.
#define VELA_DECLARE_QUERY_OBJECT()                                                                                    \
    static const std::string& ClassType();                                                                             \
    void* QueryObject(const std::string& classType) const override;

#define VELA_DEFINE_QUERY_OBJECT(Self, Base, Name)                                                                     \
    const std::string& Self::ClassType()                                                                               \
    {                                                                                                                  \
        static const std::string name(Name);                                                                           \
        return name;                                                                                                   \
    }                                                                                                                  \
    void* Self::QueryObject(const std::string& classType) const                                                        \
    {                                                                                                                  \
        if (classType == Self::ClassType())                                                                            \
            return const_cast<Self*>(this); /* NOLINT(bugprone-macro-parentheses): a type */                           \
        return Base::QueryObject(classType);                                                                           \
    }
