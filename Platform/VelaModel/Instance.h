// The platform's instance: an element placed by the matrix of its position behaviour.
#pragma once

#include "VelaModel/ElementPositionBehavior.h"
#include "VelaModel/ElementWith.h"
#include "VelaModelInterface/IInstance.h"

namespace vela
{
/// Stored as kind "vela::Instance" with its placement under "transform". Kinds of other modules (floors,
/// foundations) derive from it and call its SaveFields and LoadFields before their own.
class VELA_API Instance : public ElementWith<IInstance>
{
public:
    using ElementWith::ElementWith;
    ~Instance() override;

    ElementId GetElementId() const override { return Element::GetElementId(); }
    IElementBasicInformation* GetBasicInformation() override { return Element::GetBasicInformation(); }
    const IElementBasicInformation* GetBasicInformation() const override { return Element::GetBasicInformation(); }
    IElementPositionBehavior* GetPositionBehavior() override;
    const IElementPositionBehavior* GetPositionBehavior() const override;

    /// The position behaviour whatever the switches say.
    ElementPositionBehavior& GetStoredPositionBehavior() { return positionBehavior; }
    const ElementPositionBehavior& GetStoredPositionBehavior() const { return positionBehavior; }

    std::string GetKind() const override;
    void SaveFields(nlohmann::json& out) const override;
    void LoadFields(const nlohmann::json& in) override;

    struct Failures
    {
        bool noPositionBehavior = false;
    } failures;

private:
    ElementPositionBehavior positionBehavior;
};
} // namespace vela
