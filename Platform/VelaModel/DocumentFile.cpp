// Project files on disk: a document's whole state as JSON, and the project's custom data folder.
#include "VelaModel/DocumentFile.h"

#include "VelaDevService/StringUtil.h"
#include "VelaModel/JsonStorage.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace vela
{
bool DocumentFile::Save(const Document& document, const std::wstring& path,
                        const std::set<std::wstring>& requiredModules)
{
    nlohmann::json modules = nlohmann::json::array();
    for (const auto& module : requiredModules)
        modules.push_back(storage::Text(module));
    const nlohmann::json stored{{"format", "vela-document"},
                                {"version", FormatVersion},
                                {"modules", std::move(modules)},
                                {"document", document.ToJson()}};
    std::ofstream out(StringUtil::ToUtf8(path), std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << stored.dump(1) << '\n';
    return static_cast<bool>(out.flush());
}

OwnerPtr<Document> DocumentFile::Load(const std::wstring& path, std::set<std::wstring>* requiredModules)
{
    std::ifstream in(StringUtil::ToUtf8(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + StringUtil::ToUtf8(path));
    const nlohmann::json stored = nlohmann::json::parse(in);
    if (!stored.is_object() || stored.value("format", "") != "vela-document" ||
        stored.value("version", 0) != FormatVersion)
        throw std::runtime_error("not a stored document: " + StringUtil::ToUtf8(path));
    std::set<std::wstring> modules;
    for (const auto& module : stored.value("modules", nlohmann::json::array()))
    {
        if (!module.is_string())
            throw std::runtime_error("a module name that is not a text: " + StringUtil::ToUtf8(path));
        modules.insert(storage::Text(module));
    }
    const nlohmann::json& body = stored.at("document");
    OwnerPtr<Document> document(
        new Document(body.at("kind") == "family" ? DocumentKind::Family : DocumentKind::Project));
    document->FromJson(body);
    document->SetModified(false);
    if (requiredModules)
        *requiredModules = std::move(modules);
    return document;
}

std::wstring DocumentFile::GetCustomDataFolder(const std::wstring& path)
{
    return path + L".data";
}
} // namespace vela
