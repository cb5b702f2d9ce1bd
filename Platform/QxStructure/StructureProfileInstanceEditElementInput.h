// What a structural plate is rebuilt from: its document, its profile's model lines, a slope line and its id.
#pragma once

#include "VelaFoundation/ElementId.h"

#include <vector>

namespace vela
{
class IDocument;
class IModelLine;
} // namespace vela

namespace qx
{
class IStructureSlopeLine;

/// Everything is borrowed from the document.
struct StructureProfileInstanceEditElementInput
{
    vela::IDocument* document = nullptr;
    /// The profile's edges in order; each line's start point is a corner of the new profile.
    std::vector<vela::IModelLine*> modelLines;
    /// The slope line a floor falls along; null for a flat floor, and never looked at for a raft foundation.
    IStructureSlopeLine* slopeLine = nullptr;
    /// The plate instance to rebuild.
    vela::ElementId elementId = vela::ElementId::InvalidID;
};
} // namespace qx
