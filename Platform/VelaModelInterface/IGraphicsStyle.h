// A graphics style of a document: the element that holds one category's style data.
#pragma once

#include "VelaModelInterface/IObject.h"

namespace vela
{
class IGraphicsStyleData;

class VELA_API IGraphicsStyle : public IObject
{
public:
    ~IGraphicsStyle() override;
    VELA_DECLARE_QUERY_OBJECT()

    virtual const IGraphicsStyleData& GetGraphicsStyleData() const = 0;
    /// Replaces the style's values with a copy of the data's; keeps no reference to it.
    virtual bool SetGraphicsStyleData(const IGraphicsStyleData& data) = 0;
};
} // namespace vela
