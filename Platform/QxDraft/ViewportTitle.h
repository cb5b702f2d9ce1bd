// The title of a viewport on a drawing sheet.
#pragma once

#include "VelaModelInterface/UniIdentity.h"

namespace qx
{
class VELA_API ViewportTitle
{
public:
    /// The fixed identity of the title's implementation, which files of older versions held as a category uid.
    static vela::UniIdentity GetImplementationUid();
};
} // namespace qx
