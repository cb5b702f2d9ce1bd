// Identity of an element inside one document.
#include "VelaFoundation/ElementId.h"

namespace vela
{
const ElementId ElementId::InvalidID{-1};
}
