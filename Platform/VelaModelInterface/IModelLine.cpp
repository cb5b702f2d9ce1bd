// Out-of-line destructor and the class type of the model-line interface.
#include "VelaModelInterface/IModelLine.h"

namespace vela
{
IModelLine::~IModelLine() = default;

const std::string& IModelLine::ClassType()
{
    static const std::string name("vela::IModelLine");
    return name;
}
} // namespace vela
