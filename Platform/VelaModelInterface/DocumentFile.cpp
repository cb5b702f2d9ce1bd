// Project files on disk: a document's whole state as JSON, and the project's custom data folder.
#include "VelaModelInterface/DocumentFile.h"

#include "VelaDevService/StringUtil.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace vela
{
// Wraps a document's JSON in an envelope with a format name and version, and reads it back only
// when both match. Save reports a failed open or write as false, while Load throws.
bool DocumentFile::Save(const Document& document, const std::wstring& path)
{
    const nlohmann::json stored{{"format", "vela-document"}, {"version", FormatVersion}, {"document", document.ToJson()}};
    std::ofstream out(StringUtil::ToUtf8(path), std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << stored.dump(1) << '\n';
    // Flushing here brings a late write error into the result; the destructor would swallow it.
    return static_cast<bool>(out.flush());
}

OwnerPtr<Document> DocumentFile::Load(const std::wstring& path)
{
    std::ifstream in(StringUtil::ToUtf8(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + StringUtil::ToUtf8(path));
    const nlohmann::json stored = nlohmann::json::parse(in);
    // The object test comes first because value() throws on other JSON types. A missing format
    // reads as "" and is rejected.
    if (!stored.is_object() || stored.value("format", "") != "vela-document" ||
        stored.value("version", 0) != FormatVersion)
        throw std::runtime_error("not a stored document: " + StringUtil::ToUtf8(path));
    const nlohmann::json& body = stored.at("document");
    OwnerPtr<Document> document(new Document(body.at("kind") == "family" ? DocumentKind::Family : DocumentKind::Project));
    document->FromJson(body);
    // Cleared after FromJson, so a loaded document starts unmodified whatever the filling did.
    document->SetModified(false);
    return document;
}

std::wstring DocumentFile::GetCustomDataFolder(const std::wstring& path) { return path + L".data"; }
} // namespace vela
