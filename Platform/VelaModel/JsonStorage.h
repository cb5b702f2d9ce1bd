// Helpers that the platform's stored kinds share to write identities and wide texts as JSON.
#pragma once

#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/Color.h"
#include "VelaFoundation/ElementId.h"
#include "VelaMathInterface/Matrix4d.h"
#include "VelaMathInterface/Vector3d.h"
#include "VelaModelInterface/UniIdentity.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace vela::storage
{
inline nlohmann::json Text(const std::wstring& text)
{
    return StringUtil::ToUtf8(text);
}
/// A wide text from a stored string; anything else gives an empty text.
inline std::wstring Text(const nlohmann::json& stored)
{
    return stored.is_string() ? StringUtil::FromUtf8(stored.get<std::string>()) : std::wstring();
}

inline nlohmann::json Identity(const UniIdentity& identity)
{
    return Text(identity.GetGuidString());
}
/// The identity of a stored GUID string; anything else gives the invalid identity.
inline UniIdentity Identity(const nlohmann::json& stored)
{
    const auto guid = GuidUtils::FromString(Text(stored));
    return guid ? UniIdentity(*guid) : UniIdentity();
}

inline nlohmann::json Id(const ElementId& id)
{
    return id.AsInt64();
}
inline ElementId Id(const nlohmann::json& stored)
{
    return stored.is_number_integer() ? ElementId(stored.get<std::int64_t>()) : ElementId::InvalidID;
}

/// A colour as [red, green, blue, alpha].
inline nlohmann::json Colour(const Color& colour)
{
    return {colour.R(), colour.G(), colour.B(), colour.A()};
}
/// The colour of a stored array of four bytes; anything else gives the fallback.
inline Color Colour(const nlohmann::json& stored, const Color& fallback)
{
    if (!stored.is_array() || stored.size() != 4)
        return fallback;
    std::uint8_t bytes[4] = {};
    for (std::size_t i = 0; i < 4; ++i)
    {
        if (!stored[i].is_number_unsigned() || stored[i].get<unsigned>() > 255)
            return fallback;
        bytes[i] = static_cast<std::uint8_t>(stored[i].get<unsigned>());
    }
    return Color(bytes[0], bytes[1], bytes[2], bytes[3]);
}

/// A vector as [x, y, z].
inline nlohmann::json Vector(const Vector3d& vector)
{
    return {vector.X(), vector.Y(), vector.Z()};
}
/// Throws a JSON error for anything but three numbers.
inline Vector3d Vector(const nlohmann::json& stored)
{
    return Vector3d(stored.at(0).get<double>(), stored.at(1).get<double>(), stored.at(2).get<double>());
}
/// A matrix as its 16 values, row by row.
inline nlohmann::json Matrix(const Matrix4d& matrix)
{
    return matrix.RowMajor();
}
/// Throws for anything but an array of 16 finite numbers.
inline Matrix4d Matrix(const nlohmann::json& stored)
{
    if (!stored.is_array() || stored.size() != 16)
        throw std::runtime_error("a matrix is not 16 numbers");
    std::array<double, 16> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (!stored[i].is_number() || !std::isfinite(stored[i].get<double>()))
            throw std::runtime_error("a matrix holds a value that is not a finite number");
        values[i] = stored[i].get<double>();
    }
    return Matrix4d(values);
}
/// A GUID in registry text form; throws for anything but a text of a GUID in braces.
inline GUID StrictGuid(const nlohmann::json& stored)
{
    const std::wstring text = stored.is_string() ? Text(stored) : std::wstring();
    const auto guid = GuidUtils::FromString(text);
    if (!guid || text.size() != 38 || text.front() != L'{')
        throw std::runtime_error("not a GUID in braces: " + stored.dump());
    return *guid;
}
/// Throws for anything but a finite number.
inline double StrictNumber(const nlohmann::json& stored)
{
    if (!stored.is_number() || !std::isfinite(stored.get<double>()))
        throw std::runtime_error("not a finite number: " + stored.dump());
    return stored.get<double>();
}
/// Throws for anything but an integer.
inline ElementId StrictId(const nlohmann::json& stored)
{
    if (!stored.is_number_integer())
        throw std::runtime_error("not an element id: " + stored.dump());
    return ElementId(stored.get<std::int64_t>());
}
} // namespace vela::storage
