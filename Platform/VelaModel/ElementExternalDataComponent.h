// The platform's external-data component of an element: one owned object under each key, stored by kind.
#pragma once

#include "VelaModelInterface/IElementExternalDataComponent.h"

#include <nlohmann/json_fwd.hpp>

#include <map>

namespace vela
{
class VELA_API ElementExternalDataComponent : public IElementExternalDataComponent
{
public:
    /// The element that holds the component; loaded data is bound to it.
    explicit ElementExternalDataComponent(IElement* owner) : owner(owner) {}
    ElementExternalDataComponent(const ElementExternalDataComponent&) = delete;
    ElementExternalDataComponent& operator=(const ElementExternalDataComponent&) = delete;
    ~ElementExternalDataComponent() override;

    IExternalData* GetExternalData(const std::wstring& key) override;
    const IExternalData* GetExternalData(const std::wstring& key) const override;
    bool SetExternalData(const std::wstring& key, OwnerPtr<IExternalData> data) override;
    std::vector<std::wstring> GetExternalDataKeys() const override;

    /// An array of {key, kind, fields}, in key order. Throws for data that is no NdbObjectSchematic: it has no
    /// stored form, and leaving it out would lose it.
    void Save(nlohmann::json& out) const;
    /// Replaces the entries and binds each to the owner. A kind nobody registered is kept as it was stored.
    void Load(const nlohmann::json& in);

private:
    IElement* owner;
    std::map<std::wstring, OwnerPtr<IExternalData>> entries;
};
} // namespace vela
