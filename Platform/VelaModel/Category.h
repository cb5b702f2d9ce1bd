// The platform's category: identity, name, description and the parent it declares.
#pragma once

#include "VelaModelInterface/ICategory.h"

namespace vela
{
class VELA_API Category : public ICategory
{
public:
    Category(const UniIdentity& uid, std::wstring name);
    /// A category that declares a parent; the parent may be any identity, an invalid one included.
    Category(const UniIdentity& uid, std::wstring name, const UniIdentity& parent);
    ~Category() override;

    const UniIdentity& GetUid() const override { return uid; }
    const std::wstring& GetName() const override { return name; }
    const std::wstring& GetDescription() const override { return description; }
    void SetDescription(std::wstring text) { description = std::move(text); }
    bool HasParent() const override { return hasParent; }
    const UniIdentity& GetParentUid() const override { return parent; }

private:
    UniIdentity uid;
    std::wstring name;
    std::wstring description;
    bool hasParent = false;
    UniIdentity parent;
};
} // namespace vela
