// Feeds arbitrary bytes to the project-file loader: each input is refused or opens, and one that opens saves
// back to the same stored value, whose file opens and saves back to the same bytes.
#include "Support/TemporaryFolder.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/DocumentFile.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{
std::string Folder()
{
    static const qxtest::TemporaryFolder folder; // removed with the saves' files when the fuzzer exits
    return folder.Root().string();
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Saves the document beside the input and gives the bytes; traps when the save fails.
std::string SaveBack(const vela::Document& document, const std::set<std::wstring>& modules, const char* name)
{
    const std::string path = Folder() + "/" + name;
    if (!vela::DocumentFile::Save(document, vela::StringUtil::FromUtf8(path), modules))
        __builtin_trap();
    return Read(path);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = Folder() + "/input.qxp";
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::set<std::wstring> modules;
    vela::OwnerPtr<vela::Document> document;
    try
    {
        document = vela::DocumentFile::Load(vela::StringUtil::FromUtf8(input), &modules);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    const std::string first = SaveBack(*document, modules, "first.qxp");
    nlohmann::json given = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!given.contains("modules"))
        given["modules"] = nlohmann::json::array();
    nlohmann::json back = nlohmann::json::parse(first);
    // A part the file does not hold opens empty and is saved from then on.
    nlohmann::json& backParts = back["document"]["parts"];
    for (auto part = backParts.begin(); part != backParts.end();)
        part = given["document"]["parts"].contains(part.key()) ? std::next(part) : backParts.erase(part);
    if (given != back)
        __builtin_trap(); // the document opened altered
    std::set<std::wstring> modulesAgain;
    const auto again = vela::DocumentFile::Load(vela::StringUtil::FromUtf8(Folder() + "/first.qxp"), &modulesAgain);
    if (SaveBack(*again, modulesAgain, "second.qxp") != first)
        __builtin_trap();
    return 0;
}
