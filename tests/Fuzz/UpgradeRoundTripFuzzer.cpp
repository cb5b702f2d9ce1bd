// Feeds arbitrary bytes to opening as the application opens a project: each input is refused or opens with the
// upgraders it lacks run, and then saves, and its save opens again and saves back to the same bytes.
#include "Support/TemporaryFolder.h"
#include "Utils/QxDocUtils.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/TestControl.h"
#include "VelaModel/DocumentManager.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// The library registers its upgraders when it loads; naming one of its functions keeps it linked.
const auto keepLibrary = &qx::QxDocUtils::OpenDocument;

std::string Folder()
{
    static const qxtest::TemporaryFolder folder; // removed when the run ends
    return folder.Root().string();
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Opens the file through the document manager, so that its load steps (the upgrades) run; null when refused.
vela::IDocument* Open(const std::string& path)
{
    vela::DocumentLoadError error = vela::DocumentLoadError::NoError;
    std::set<std::wstring> notLoaded;
    vela::IDocument* document = vela::DocumentManager::GetInstance()->LoadDocument(vela::StringUtil::FromUtf8(path), {},
                                                                                   error, nullptr, notLoaded);
    return error == vela::DocumentLoadError::NoError ? document : nullptr;
}

/// Saves and closes the document and gives the bytes saved; traps when the save fails, since no object of an
/// opened document may become what a save refuses.
std::string SaveAndClose(vela::IDocument* document, const std::string& name)
{
    const std::string path = Folder() + "/" + name;
    vela::DocumentSaveError error = vela::DocumentSaveError::NoError;
    if (!vela::DocumentManager::GetInstance()->SaveDocument(*document, vela::StringUtil::FromUtf8(path), error))
        __builtin_trap();
    vela::DocumentManager::GetInstance()->CloseDocument(document);
    return Read(path);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)keepLibrary;
    vela::testcontrol::ResetPlatformState();
    const std::string input = Folder() + "/input.qxp";
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    vela::IDocument* document = Open(input);
    if (!document)
        return 0;
    const std::string first = SaveAndClose(document, "first.qxp");
    vela::IDocument* again = Open(Folder() + "/first.qxp");
    if (!again)
        __builtin_trap(); // the upgraded project was saved as a file that does not open
    if (SaveAndClose(again, "second.qxp") != first)
        __builtin_trap();
    return 0;
}
