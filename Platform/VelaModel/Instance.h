// The platform's instance: an element placed by the matrix of its position behaviour.
#pragma once

#include "VelaModel/ElementExternalDataComponent.h"
#include "VelaModel/ElementGeometryRelationComponent.h"
#include "VelaModel/ElementPositionBehavior.h"
#include "VelaModel/ElementWith.h"
#include "VelaModelInterface/IInstance.h"

namespace vela
{
/// Stored as kind "vela::Instance" with its placement under "transform", its type and host ids under "type" and
/// "host", its external data under "externalData" and its geometry under "geometry". Kinds of other modules (floors,
/// foundations) derive from it and call its SaveFields and LoadFields before their own.
class VELA_API Instance : public ElementWith<IInstance>
{
public:
    explicit Instance(const UniIdentity& category = UniIdentity(), const std::wstring& name = std::wstring());
    ~Instance() override;

    ElementId GetElementId() const override { return Element::GetElementId(); }
    IElementBasicInformation* GetBasicInformation() override { return Element::GetBasicInformation(); }
    const IElementBasicInformation* GetBasicInformation() const override { return Element::GetBasicInformation(); }
    IElementPositionBehavior* GetPositionBehavior() override;
    const IElementPositionBehavior* GetPositionBehavior() const override;
    IElementExternalDataComponent* GetExternalDataComponent() override;
    const IElementExternalDataComponent* GetExternalDataComponent() const override;
    ElementGeometryRelationComponent* GetGeometryRelationComponent() override;
    const ElementGeometryRelationComponent* GetGeometryRelationComponent() const override;
    ElementId GetHostElementId() const override { return hostId; }
    void SetHostElementId(const ElementId& id) { hostId = id; }
    /// The element type in use (an ElementType of the instance's category), or the invalid id.
    ElementId GetTypeId() const { return typeId; }
    void SetTypeId(const ElementId& id) { typeId = id; }

    /// The position behaviour whatever the switches say.
    ElementPositionBehavior& GetStoredPositionBehavior() { return positionBehavior; }
    const ElementPositionBehavior& GetStoredPositionBehavior() const { return positionBehavior; }

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    void LoadFields(const nlohmann::json& in) override;

    struct Failures
    {
        bool noPositionBehavior = false;
        bool noExternalDataComponent = false;
        bool noGeometryRelationComponent = false;
    } failures;

private:
    ElementPositionBehavior positionBehavior;
    ElementExternalDataComponent externalData{this};
    ElementGeometryRelationComponent geometry;
    ElementId typeId;
    ElementId hostId;
};
} // namespace vela
