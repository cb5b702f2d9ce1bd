// The type list of a masonry or shear wall.
#pragma once

#include "QxStructure/QxTypeListBehavior.h"

namespace qx
{
/// Stored as kind "qx::QxStructureWallTypeListBehavior".
class VELA_API QxStructureWallTypeListBehavior : public QxTypeListBehavior
{
public:
    QxStructureWallTypeListBehavior();
    ~QxStructureWallTypeListBehavior() override;
    std::string GetSchematicKind() const override;

protected:
    void AfterSwitch(vela::Instance&) override {}
};
} // namespace qx
