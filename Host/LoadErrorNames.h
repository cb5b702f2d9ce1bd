// The platform's and the product's load error codes as the host prints them: the number, its name and its text.
#pragma once

#include "QxDocumentLoadError.h"
#include "VelaModelInterface/IDocumentManager.h"

#include <string>

namespace host
{
/// Such as "3 FileDamaged (文件破损)", with the library's text for the user.
std::string DescribeLoadError(vela::DocumentLoadError error);
/// Such as "2 ProjectNewerThanApplication (the project's version is higher than the application's)".
std::string DescribeProductLoadError(qx::QxDocumentLoadError error);
} // namespace host
