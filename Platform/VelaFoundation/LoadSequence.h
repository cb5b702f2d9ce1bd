// One process-wide record of the steps that modules take while they are loaded, in the order taken.
#pragma once

#include "VelaFoundation/VelaExport.h"

#include <string>
#include <vector>

namespace vela
{
/// Modules note what their static initialisers make; the managers note each registration they receive.
/// The record is never cleared: it shows how this process was loaded.
class VELA_API LoadSequence
{
public:
    static void Note(const std::wstring& step);
    static const std::vector<std::wstring>& Get();
};

/// Notes one step from a static object, where that object is made.
struct LoadStepNote
{
    explicit LoadStepNote(const std::wstring& step) { LoadSequence::Note(step); }
};
} // namespace vela
