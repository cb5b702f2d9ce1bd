// The survey point of a project: where the project's coordinates meet the site's.
#pragma once

#include "VelaMathInterface/Vector3d.h"

#include <string>

namespace vela
{
class IDocument;
}

namespace qx
{
class VELA_API ISurveyPoint
{
public:
    virtual ~ISurveyPoint();
    static const std::string& ClassType();
    /// A new survey point at the point; null for a null document.
    static ISurveyPoint* Create(vela::IDocument* document, const vela::Vector3d& point);
    virtual vela::Vector3d GetPosition() const = 0;
};
} // namespace qx
