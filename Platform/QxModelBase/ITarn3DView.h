// A 3D view of the model.
#pragma once

#include "QxModelBase/ITarnModelView.h"

namespace qx
{
class VELA_API ITarn3DView : public ITarnModelView
{
public:
    ~ITarn3DView() override;
    static const std::string& ClassType();
    /// A new 3D view in the input's document, of the input's level if one is given; null for a null
    /// document or a level of another document.
    static ITarn3DView* Create(const Tarn3DViewInput& input);

    /// The fields the view was created with; the document and the level are not kept (null here).
    virtual const Tarn3DViewInput& Get3DViewInput() const = 0;
};
} // namespace qx
