// The managers of a document's automatic level and grid names: at most one of each per document.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>

namespace vela
{
class IDocument;
}

namespace qx
{
class VELA_API LevelNameManager
{
public:
    virtual ~LevelNameManager();
    static const std::string& ClassType();
    /// Gives the document its manager, or the one it has; null for a null document.
    static LevelNameManager* Create(vela::IDocument* document);
    /// The document's manager, or null.
    static LevelNameManager* Get(vela::IDocument* document);
};

class VELA_API GridNameManager
{
public:
    virtual ~GridNameManager();
    static const std::string& ClassType();
    /// Gives the document its manager, or the one it has; null for a null document.
    static GridNameManager* Create(vela::IDocument* document);
    /// The document's manager, or null.
    static GridNameManager* Get(vela::IDocument* document);
};
} // namespace qx
