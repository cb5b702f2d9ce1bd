// How an element is created.
#pragma once

namespace vela
{
enum class ElementCreationOptions
{
    Normal = 0,
};
} // namespace vela
