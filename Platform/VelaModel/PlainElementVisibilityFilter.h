// The platform's own named filter: it shows every element and lets every element be edited.
#pragma once

#include "VelaModelInterface/IElementVisibilityFilter.h"

namespace vela
{
/// A filter of the platform's kind, under the name it is given; it implements none of the product's filter
/// interfaces.
class VELA_API PlainElementVisibilityFilter : public IElementVisibilityFilter, public IFilterSerializationBehavior
{
public:
    explicit PlainElementVisibilityFilter(const std::wstring& name = std::wstring());
    ~PlainElementVisibilityFilter() override;
    VELA_DECLARE_QUERY_OBJECT()

    GUID GetClassGuid() override;
    ISerializationBehavior* GetSerializationBehavior() const override;
    ICloneBehavior* GetCloneBehavior() const override;
    std::wstring GetName() override;
    bool IsElementVisible(const IModelView* view, const IElement* element) const override;
    bool IsElementEditable(const IModelView* view, const IElement* element) const override;
    void EnableFilter(bool enable) override;
    bool IsFilterEnabled() const override;
    std::wstring GetDisplayName() override;

    std::string GetSerializationKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    void LoadFields(const nlohmann::json& in) override;

private:
    std::wstring name;
    bool enabled = true;
};
} // namespace vela
