// A building of a project: the levels and views of the project belong to one.
#pragma once

#include "QxModelBase/IModelObject.h"

namespace vela
{
class IDocument;
}

namespace qx
{
class VELA_API IBuilding : public IModelObject
{
public:
    ~IBuilding() override;
    static const std::string& ClassType();
    /// A new building of that name in the document; null for a null document.
    static IBuilding* Create(vela::IDocument* document, const std::wstring& name);
};
} // namespace qx
