// The title of a viewport on a drawing sheet.
#include "QxDraft/ViewportTitle.h"

namespace qx
{
vela::UniIdentity ViewportTitle::GetImplementationUid()
{
    static const vela::UniIdentity uid(vela::GuidUtils::FromName("qx::ViewportTitle::ImplementationUid"));
    return uid;
}
} // namespace qx
