// Names of elements that no other element of the same category has.
#pragma once

#include "VelaModelInterface/IElement.h"

#include <string>

namespace qx
{
class VELA_API AutoNameManager
{
public:
    /// Names the element uniquely within its category: the name itself when no other element of the category
    /// has it, else the name followed by the lowest free number from 1. An empty name stands for the category's
    /// name in the document's library and is always numbered. False, leaving the element as it was, for a null
    /// element, one without basic information or document, or an empty name for a category the library lacks.
    static bool SetUnrepeatableName(vela::IElement* element, const std::wstring& name);
};
} // namespace qx
