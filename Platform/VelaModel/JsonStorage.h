// Helpers that the platform's stored kinds share to write their fields as JSON and to read them back strictly.
#pragma once

#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/Color.h"
#include "VelaFoundation/ElementId.h"
#include "VelaMathInterface/Matrix4d.h"
#include "VelaMathInterface/Vector3d.h"
#include "VelaModelInterface/UniIdentity.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// Every reader here throws std::runtime_error for a value of the wrong type, out of range or not finite, and
/// for a missing key: a stored document is read whole or not at all, never with a value silently replaced.
namespace vela::storage
{
[[noreturn]] inline void Damaged(const std::string& what)
{
    throw std::runtime_error("damaged stored value: " + what);
}

/// A stored value refused, with the value it was found at: the reader of a whole entry (ReadEntry) says where in
/// the entry it sits.
class DamagedValue : public std::runtime_error
{
public:
    DamagedValue(const nlohmann::json& at, const std::string& reason)
        : std::runtime_error("damaged stored value: " + reason), at(&at), reason(reason)
    {
    }
    const nlohmann::json* at; ///< the refused value, or the object a key is missing from
    std::string reason;
};
[[noreturn]] inline void Damaged(const nlohmann::json& at, const std::string& what)
{
    throw DamagedValue(at, what);
}

/// The deepest nesting of arrays and objects a stored document may have. Real files stay below twenty; the
/// limit keeps the recursive copies, comparisons and dumps of a stored value well within the stack.
constexpr std::size_t MaxDepth = 256;
[[noreturn]] inline void TooDeep(const std::string& where)
{
    Damaged("arrays and objects nested more than " + std::to_string(MaxDepth) + " deep" + where);
}
/// Throws when arrays and objects nest more than MaxDepth deep in the value (itself at depth 1), which it walks
/// without recursion.
inline void CheckDepth(const nlohmann::json& stored)
{
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&stored, 1}};
    while (!pending.empty())
    {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured())
            continue;
        if (depth > MaxDepth)
            TooDeep("");
        for (const auto& member : *value)
            pending.emplace_back(&member, depth + 1);
    }
}

/// The JSON pointer of the value at inside stored: "" for stored itself, and for a value not inside it.
inline std::string PlaceOf(const nlohmann::json& stored, const nlohmann::json* at)
{
    std::vector<std::pair<const nlohmann::json*, nlohmann::json::json_pointer>> pending;
    pending.emplace_back(&stored, nlohmann::json::json_pointer());
    while (!pending.empty())
    {
        const auto [value, place] = std::move(pending.back());
        pending.pop_back();
        if (value == at)
            return place.to_string();
        if (value->is_object())
            for (auto member = value->begin(); member != value->end(); ++member)
                pending.emplace_back(&member.value(), place / member.key());
        else if (value->is_array())
            for (std::size_t i = 0; i < value->size(); ++i)
                pending.emplace_back(&(*value)[i], place / i);
    }
    return std::string();
}
/// Runs read, which reads stored; a value it refuses inside stored is refused again as a plain runtime_error
/// naming the entry (name() gives it, "element 17 (qx::Level)") and the value's place in the entry:
/// "damaged stored value: element 17 (qx::Level), at /fields/start/0: a finite number expected".
template <class Name, class Read> void ReadEntry(const nlohmann::json& stored, const Name& name, const Read& read)
{
    try
    {
        read();
    }
    catch (const DamagedValue& error)
    {
        const std::string place = PlaceOf(stored, error.at);
        Damaged(name() + (place.empty() ? std::string() : ", at " + place) + ": " + error.reason);
    }
}

/// The one rule for every stored number, read or written: it is finite (JSON has no other, and Json::dump
/// would write null in its place).
inline bool IsStorableNumber(double value)
{
    return std::isfinite(value);
}

/// Throws std::runtime_error, naming where (a JSON pointer within value), when value holds a number that is not
/// storable: what the writer checks before it writes a value, so that no save writes what opening refuses.
inline void CheckStorable(const nlohmann::json& value)
{
    // Walked once per value saved; the path is made only on the way back from a fault.
    struct Walk
    {
        static bool Fault(const nlohmann::json& value, std::string& where)
        {
            switch (value.type())
            {
            case nlohmann::json::value_t::number_float:
                return !IsStorableNumber(value.get<double>());
            case nlohmann::json::value_t::array:
                for (std::size_t i = 0; i < value.size(); ++i)
                    if (Fault(value[i], where))
                    {
                        where.insert(0, "/" + std::to_string(i));
                        return true;
                    }
                return false;
            case nlohmann::json::value_t::object:
                for (auto entry = value.begin(); entry != value.end(); ++entry)
                    if (Fault(entry.value(), where))
                    {
                        where.insert(0, "/" + entry.key());
                        return true;
                    }
                return false;
            default:
                return false;
            }
        }
    };
    std::string where;
    if (Walk::Fault(value, where))
        throw std::runtime_error("a number that is not finite at \"" + where + "\"");
}

inline const nlohmann::json& Object(const nlohmann::json& stored)
{
    if (!stored.is_object())
        Damaged(stored, "an object expected");
    return stored;
}

/// The object's member under key; throws when the value is no object or has no such key.
inline const nlohmann::json& Field(const nlohmann::json& stored, const char* key)
{
    if (!stored.is_object())
        Damaged(stored, std::string("an object holding \"") + key + "\" expected");
    const auto found = stored.find(key);
    if (found == stored.end())
        Damaged(stored, std::string("missing \"") + key + "\"");
    return *found;
}
/// Throws when the object holds a key outside keys.
inline void OnlyKeys(const nlohmann::json& stored, std::initializer_list<const char*> keys)
{
    Object(stored);
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
    {
        bool known = false;
        for (const char* allowed : keys)
            known = known || entry.key() == allowed;
        if (!known)
            Damaged(entry.value(), "unknown key \"" + entry.key() + "\"");
    }
}
/// The value itself when it is an array (of exactly size entries, unless size is -1).
inline const nlohmann::json& Array(const nlohmann::json& stored, long long size = -1)
{
    if (!stored.is_array() || (size >= 0 && stored.size() != static_cast<std::size_t>(size)))
        Damaged(stored, "an array" + (size >= 0 ? " of " + std::to_string(size) : std::string()) + " expected");
    return stored;
}

inline bool Bool(const nlohmann::json& stored)
{
    if (!stored.is_boolean())
        Damaged(stored, "a boolean expected");
    return stored.get<bool>();
}
/// Whether a double holds the stored number exactly: every float does, an integer beyond 2^53 often not.
inline bool ExactAsDouble(const nlohmann::json& stored)
{
    if (stored.is_number_unsigned())
    {
        const std::uint64_t value = stored.get<std::uint64_t>();
        const double converted = static_cast<double>(value);
        return converted < 18446744073709551616.0 && static_cast<std::uint64_t>(converted) == value;
    }
    if (stored.is_number_integer())
    {
        const std::int64_t value = stored.get<std::int64_t>();
        const double converted = static_cast<double>(value);
        return converted < 9223372036854775808.0 && static_cast<std::int64_t>(converted) == value;
    }
    return true;
}
/// A finite number that a double holds exactly.
inline double Number(const nlohmann::json& stored)
{
    if (!stored.is_number() || !IsStorableNumber(stored.get<double>()))
        Damaged(stored, "a finite number expected");
    if (!ExactAsDouble(stored))
        Damaged(stored, "a number that does not read back exactly: " + stored.dump());
    return stored.get<double>();
}
/// An integer (stored without fraction or exponent) within [low, high].
template <class T>
T Integer(const nlohmann::json& stored, T low = std::numeric_limits<T>::min(), T high = std::numeric_limits<T>::max())
{
    static_assert(std::is_integral_v<T> && sizeof(T) <= 8);
    if (stored.is_number_unsigned() || (stored.is_number_integer() && stored.get<std::int64_t>() >= 0))
    {
        const std::uint64_t value = stored.is_number_unsigned()
                                        ? stored.get<std::uint64_t>()
                                        : static_cast<std::uint64_t>(stored.get<std::int64_t>());
        bool inRange = false;
        if constexpr (std::is_signed_v<T>)
            inRange = high >= 0 && value <= static_cast<std::uint64_t>(high) &&
                      (low <= 0 || value >= static_cast<std::uint64_t>(low));
        else
            inRange = value >= low && value <= high;
        if (inRange)
            return static_cast<T>(value);
    }
    else if (stored.is_number_integer())
    {
        const std::int64_t value = stored.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>)
            if (value >= low && value <= high)
                return static_cast<T>(value);
    }
    Damaged(stored, "an integer in [" + std::to_string(low) + ", " + std::to_string(high) + "] expected");
}

inline nlohmann::json Text(const std::wstring& text)
{
    return StringUtil::ToUtf8(text);
}
/// A text as its UTF-8 bytes, as the file holds it.
inline const std::string& TextBytes(const nlohmann::json& stored)
{
    if (!stored.is_string())
        Damaged(stored, "a text expected");
    return stored.get_ref<const std::string&>();
}
inline std::wstring Text(const nlohmann::json& stored)
{
    return StringUtil::FromUtf8(TextBytes(stored));
}

/// Writes the identity's text (see Identity) into text, reusing its storage.
inline void IdentityText(const UniIdentity& identity, std::string& text)
{
    const GUID& guid = identity.GetGuid();
    const std::uint8_t bytes[16] = {static_cast<std::uint8_t>(guid.Data1 >> 24),
                                    static_cast<std::uint8_t>(guid.Data1 >> 16),
                                    static_cast<std::uint8_t>(guid.Data1 >> 8),
                                    static_cast<std::uint8_t>(guid.Data1),
                                    static_cast<std::uint8_t>(guid.Data2 >> 8),
                                    static_cast<std::uint8_t>(guid.Data2),
                                    static_cast<std::uint8_t>(guid.Data3 >> 8),
                                    static_cast<std::uint8_t>(guid.Data3),
                                    guid.Data4[0],
                                    guid.Data4[1],
                                    guid.Data4[2],
                                    guid.Data4[3],
                                    guid.Data4[4],
                                    guid.Data4[5],
                                    guid.Data4[6],
                                    guid.Data4[7]};
    static const char digits[] = "0123456789ABCDEF";
    text.assign(38, '-');
    text.front() = '{';
    text.back() = '}';
    for (std::size_t i = 1, digit = 0; i < 37; ++i)
        if (i != 9 && i != 14 && i != 19 && i != 24)
        {
            text[i] = digits[(bytes[digit / 2] >> (digit % 2 == 0 ? 4 : 0)) & 0xF];
            ++digit;
        }
}
/// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case, as GuidUtils::ToString writes it.
inline nlohmann::json Identity(const UniIdentity& identity)
{
    std::string text;
    IdentityText(identity, text);
    return text;
}
/// The identity of a stored GUID string (the all-zero one stands for the invalid identity). Only the form
/// Identity writes, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, is read: any other would not
/// store back as it was read.
inline UniIdentity Identity(const nlohmann::json& stored)
{
    if (!stored.is_string())
        Damaged(stored, "a GUID expected");
    const std::string& text = stored.get_ref<const std::string&>();
    std::uint8_t bytes[16] = {};
    bool canonical = text.size() == 38 && text.front() == '{' && text.back() == '}';
    for (std::size_t i = 1, digit = 0; canonical && i < 37; ++i)
    {
        const char c = text[i];
        if (i == 9 || i == 14 || i == 19 || i == 24)
        {
            canonical = c == '-';
            continue;
        }
        const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        canonical = value >= 0;
        bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] << 4 | (value & 0xF));
        ++digit;
    }
    if (!canonical)
        Damaged(stored, "a GUID in upper case within braces expected");
    GUID guid{};
    guid.Data1 =
        std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
    guid.Data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    guid.Data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = bytes[8 + i];
    return UniIdentity(guid);
}

inline nlohmann::json Id(const ElementId& id)
{
    return id.AsInt64();
}
/// An element id: -1 (the invalid id) or above.
inline ElementId Id(const nlohmann::json& stored)
{
    return ElementId(Integer<std::int64_t>(stored, ElementId::InvalidID.AsInt64()));
}

/// A colour as [red, green, blue, alpha].
inline nlohmann::json Colour(const Color& colour)
{
    return {colour.R(), colour.G(), colour.B(), colour.A()};
}
inline Color Colour(const nlohmann::json& stored)
{
    Array(stored, 4);
    return Color(Integer<std::uint8_t>(stored[0]), Integer<std::uint8_t>(stored[1]), Integer<std::uint8_t>(stored[2]),
                 Integer<std::uint8_t>(stored[3]));
}

/// A vector as [x, y, z].
inline nlohmann::json Vector(const Vector3d& vector)
{
    return {vector.X(), vector.Y(), vector.Z()};
}
inline Vector3d Vector(const nlohmann::json& stored)
{
    Array(stored, 3);
    return Vector3d(Number(stored[0]), Number(stored[1]), Number(stored[2]));
}
/// A matrix as its 16 values, row by row.
inline nlohmann::json Matrix(const Matrix4d& matrix)
{
    return matrix.RowMajor();
}
/// Throws for anything but an array of 16 finite numbers.
inline Matrix4d Matrix(const nlohmann::json& stored)
{
    Array(stored, 16);
    std::array<double, 16> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = Number(stored[i]);
    return Matrix4d(values);
}
/// A GUID in the written form of an identity (see Identity).
inline GUID StrictGuid(const nlohmann::json& stored)
{
    return Identity(stored).GetGuid();
}
/// Throws for anything but a finite number that a double holds exactly.
inline double StrictNumber(const nlohmann::json& stored)
{
    return Number(stored);
}
/// Throws for anything but a 64-bit integer.
inline ElementId StrictId(const nlohmann::json& stored)
{
    if (!stored.is_number_integer())
        Damaged(stored, "an element id expected");
    return ElementId(Integer<std::int64_t>(stored));
}
} // namespace vela::storage
