// The platform's category: identity, name and the parent it declares.
#include "VelaModel/Category.h"

namespace vela
{
Category::Category(const UniIdentity& uid, std::wstring name) : uid(uid), name(std::move(name)) {}
Category::Category(const UniIdentity& uid, std::wstring name, const UniIdentity& parent)
    : uid(uid), name(std::move(name)), hasParent(true), parent(parent)
{
}
Category::~Category() = default;
} // namespace vela
