// The product's error code of opening a project, beside the platform's load error.
#pragma once

#include <cstdint>

namespace qx
{
enum class QxDocumentLoadError : std::int32_t
{
    None = 0,
    ModulesNotLoaded = 1,            ///< the document manager could not load modules that the project needs
    ProjectNewerThanApplication = 2, ///< the project's version is higher than the application's
    ExceptionWhileOpening = 3,       ///< loading or registering the document raised an exception
};
} // namespace qx
