// The type list of a door or a window: a switch of type needs the opening's body rebuilt.
#pragma once

#include "QxStructure/QxTypeListBehavior.h"

namespace qx
{
/// Stored as kind "qx::QxDoorOrWindowTypeListBehavior".
class VELA_API QxDoorOrWindowTypeListBehavior : public QxTypeListBehavior
{
public:
    QxDoorOrWindowTypeListBehavior();
    ~QxDoorOrWindowTypeListBehavior() override;
    std::string GetSchematicKind() const override;

protected:
    void AfterSwitch(vela::Instance& instance) override;
};
} // namespace qx
