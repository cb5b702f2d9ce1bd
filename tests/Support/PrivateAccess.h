// Reaches a private member of a library class from tests, so that the class's header names no test.
#pragma once

namespace qxtest
{
// An explicit instantiation may name a private member; the friend function it defines hands the member's
// pointer out. A tag in this namespace declares Get for one member:
//   struct Tag { using type = <the member pointer type>; friend type Get(Tag); };
template <class Tag, typename Tag::type Member> struct PrivateAccess
{
    friend typename Tag::type Get(Tag) { return Member; }
};
} // namespace qxtest
