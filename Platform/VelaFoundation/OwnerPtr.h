// The platform's sole-owner pointer and its helpers.
#pragma once

#include <memory>
#include <utility>

namespace vela
{
/// The platform's deleter: owners built by any module release through it.
struct OwnerPtrDeleter
{
    template <class T> void operator()(T* object) const noexcept { delete object; }
};

/// Move-only sole owner of a platform object.
template <class T> using OwnerPtr = std::unique_ptr<T, OwnerPtrDeleter>;

template <class T, class... Args> OwnerPtr<T> MakeOwner(Args&&... args)
{
    return OwnerPtr<T>(new T(std::forward<Args>(args)...));
}

/// Moves ownership to a pointer of type T when the object is one; otherwise the object is destroyed
/// and the result is empty.
template <class T, class U> OwnerPtr<T> DynamicOwnerCast(OwnerPtr<U>&& source)
{
    if (dynamic_cast<T*>(source.get()))
        return OwnerPtr<T>(dynamic_cast<T*>(source.release()));
    source.reset();
    return OwnerPtr<T>();
}
} // namespace vela
