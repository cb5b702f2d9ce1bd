// A type of level: how the levels of a building are drawn and named.
#pragma once

#include "QxModelBase/IModelObject.h"

namespace vela
{
class IDocument;
}

namespace qx
{
class VELA_API ILevelType : public IModelObject
{
public:
    ~ILevelType() override;
    static const std::string& ClassType();
    /// A new level type of that name in the document; null for a null document.
    static ILevelType* Create(vela::IDocument* document, const std::wstring& name);
};
} // namespace qx
