// The type list of an instance, kept as its external data: what door, window and wall behaviours share.
#pragma once

#include "QxStructure/IQxTypeGetAndSwitchBehavior.h"
#include "VelaModel/NdbObjectSchematic.h"
#include "VelaModelInterface/IExternalData.h"

namespace vela
{
class Instance;
}

namespace qx
{
/// Works on the platform's instances and element types; stored without fields (its owner is the instance
/// that holds it).
class VELA_API QxTypeListBehavior : public vela::NdbObjectSchematic,
                                    public vela::IExternalData,
                                    public IQxTypeGetAndSwitchBehavior
{
public:
    ~QxTypeListBehavior() override;

    void SaveSchematic(nlohmann::json& out) const override;
    void LoadSchematic(const nlohmann::json& in) override;

    bool SetOwnerElement(vela::IElement* element) override;
    vela::IElement* GetOwnerElement() const override { return owner; }

    std::vector<vela::ElementId> GetAllElementType() const override;
    bool SwitchTypeOfElement(const vela::ElementId& typeId) override;
    bool IsAllowedChangeAndSwitchTypeOfElement() const override;
    bool IsAllowedGenericTypeCreateType() const override { return false; }
    vela::ElementId GetUsedElementType() const override;

protected:
    /// What a switch of type changes besides the type in use.
    virtual void AfterSwitch(vela::Instance& instance) = 0;

private:
    vela::Instance* OwnerInstance() const;
    vela::IElement* owner = nullptr;
};
} // namespace qx
