// A model view of a project: a plan, a 3D or an elevation view.
#pragma once

#include "QxModelBase/TarnModelViewInput.h"
#include "VelaFoundation/ElementId.h"

namespace qx
{
class VELA_API ITarnModelView
{
public:
    virtual ~ITarnModelView();
    static const std::string& ClassType();

    virtual std::wstring GetName() const = 0;
    /// The fields the view was created with; the document is not kept (null here).
    virtual const TarnModelViewInput& GetViewInput() const = 0;
    /// The level the view belongs to; invalid when it has none.
    virtual vela::ElementId GetLevelId() const = 0;
};
} // namespace qx
