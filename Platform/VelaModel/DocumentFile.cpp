// Project files on disk: a document's whole state as JSON, and the project's custom data folder.
#include "VelaModel/DocumentFile.h"

#include "VelaDevService/AtomicFile.h"
#include "VelaDevService/FileLock.h"
#include "VelaDevService/StringUtil.h"
#include "VelaModel/DocumentStorage.h"
#include "VelaModel/JsonStorage.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace vela
{
namespace
{
using Json = nlohmann::json;

/// A file read a chunk at a time, as an input iterator of its bytes for the JSON reader: the reader gets them
/// without a copy of the whole file and without a stream's work per byte. A NUL byte, which JSON never holds
/// and the reader would take for the end of the text, makes the file damaged.
class ChunkedFile
{
public:
    explicit ChunkedFile(int file) : file(file), buffer(1 << 16) {}

    class Iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        explicit Iterator(ChunkedFile* source = nullptr) : source(source) {}
        reference operator*() const { return source->buffer[source->position]; }
        Iterator& operator++()
        {
            ++source->position;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return AtEnd() == other.AtEnd(); }
        bool operator!=(const Iterator& other) const { return !(*this == other); }

    private:
        bool AtEnd() const { return !source || (source->position == source->size && !source->Refill()); }
        ChunkedFile* source;
    };

    /// The errno of a failed read, 0 when none failed.
    int Error() const { return error; }

private:
    bool Refill()
    {
        offset += size;
        position = 0;
        size = 0;
        if (error)
            return false;
        ssize_t got = -1;
        do
            got = ::read(file, buffer.data(), buffer.size());
        while (got < 0 && errno == EINTR);
        if (got < 0)
        {
            error = errno;
            return false;
        }
        size = static_cast<std::size_t>(got);
        if (const void* nul = std::memchr(buffer.data(), 0, size))
            storage::Damaged("a NUL byte at byte " +
                             std::to_string(offset + (static_cast<const char*>(nul) - buffer.data())));
        return size != 0;
    }

    int file;
    std::vector<char> buffer;
    std::size_t position = 0;
    std::size_t size = 0;
    std::size_t offset = 0; ///< of the buffer's first byte in the file
    int error = 0;
};

/// Reads a project file event by event. The file's frame is built as JSON, but the entries of the three long
/// arrays (categories, uid-tree links, elements) go to the loader one at a time and are let go, so that the
/// whole tree never stands beside the document. A key given twice in any object makes the file damaged.
class StreamingReader : public nlohmann::json_sax<Json>
{
public:
    explicit StreamingReader(DocumentStorage::Loader& loader) : loader(loader) {}

    Json root;

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override
    {
        // A literal too large for a double reads as infinite: no value of a document, known or kept unread.
        if (!storage::IsStorableNumber(value))
            storage::Damaged("a finite number expected");
        return Value(value);
    }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override
    {
        auto& members = frames.back().value->get_ref<Json::object_t&>();
        const auto [slot, added] = members.emplace(name, nullptr);
        if (!added)
            storage::Damaged("the key \"" + name + "\" given twice in one object, at " + Place());
        pendingSlot = &slot->second;
        pendingKey = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // The library's text after its own tag ("[json.exception.parse_error.101] "), which says where and why.
        const std::string text = error.what();
        const std::size_t tag = text.rfind('[', 0) == 0 ? text.find("] ") : std::string::npos;
        storage::Damaged("not a JSON text: " + (tag == std::string::npos ? text : text.substr(tag + 2)));
    }

private:
    enum class Stream
    {
        None,
        Categories,
        Links,
        Elements,
    };
    struct Frame
    {
        Json* value;
        Stream stream;
        std::string key;         ///< the key under which the value sits in its parent object
        std::size_t entries = 0; ///< of an array, those begun so far
    };

    /// The JSON pointer of the innermost open value, or of its first keys only.
    std::string Place(std::size_t keys = storage::MaxDepth) const
    {
        Json::json_pointer place;
        for (std::size_t i = 1; i < frames.size() && i <= keys; ++i)
            place = frames[i - 1].value->is_object() ? place / frames[i].key : place / (frames[i - 1].entries - 1);
        return place.to_string();
    }

    Json* Insert(Json&& value)
    {
        if (frames.empty())
        {
            root = std::move(value);
            return &root;
        }
        Frame& parent = frames.back();
        ++parent.entries;
        if (parent.stream != Stream::None)
        {
            item = std::move(value);
            return &item;
        }
        if (parent.value->is_object())
        {
            *pendingSlot = std::move(value);
            return pendingSlot;
        }
        parent.value->push_back(std::move(value));
        return &parent.value->back();
    }

    bool Value(Json&& value)
    {
        Insert(std::move(value));
        if (!frames.empty() && frames.back().stream != Stream::None)
            Deliver(frames.back().stream);
        return true;
    }

    bool Open(Json&& container)
    {
        // Every copy, comparison and dump of a stored value recurses through its depth.
        if (frames.size() == storage::MaxDepth)
            storage::TooDeep(", under " + Place(6) + "/...");
        const bool member = !frames.empty() && frames.back().value->is_object();
        std::string name = member ? pendingKey : std::string();
        Json* placed = Insert(std::move(container));
        const Stream stream = placed->is_array() ? StreamAt(name) : Stream::None;
        frames.push_back({placed, stream, std::move(name)});
        return true;
    }

    bool Close()
    {
        const Frame closed = frames.back();
        frames.pop_back();
        if (!frames.empty() && frames.back().stream != Stream::None && closed.value == &item)
            Deliver(frames.back().stream);
        return true;
    }

    // The long arrays sit at document.elements, document.categoryLibrary.categories and
    // document.categoryLibrary.uidTree.links of the file's object.
    Stream StreamAt(const std::string& name) const
    {
        const auto path = [this](std::initializer_list<const char*> keys)
        {
            if (frames.size() != keys.size() + 1 || !frames[0].value->is_object())
                return false;
            std::size_t depth = 1;
            for (const char* key : keys)
                if (frames[depth++].key != key)
                    return false;
            return true;
        };
        if (name == "elements" && path({"document"}))
            return Stream::Elements;
        if (name == "categories" && path({"document", "categoryLibrary"}))
            return Stream::Categories;
        if (name == "links" && path({"document", "categoryLibrary", "uidTree"}))
            return Stream::Links;
        return Stream::None;
    }

    void Deliver(Stream stream)
    {
        switch (stream)
        {
        case Stream::Categories:
            loader.Category(item);
            break;
        case Stream::Links:
            loader.Link(item);
            break;
        case Stream::Elements:
            loader.Element(item);
            break;
        case Stream::None:
            break;
        }
        item = Json();
    }

    DocumentStorage::Loader& loader;
    std::vector<Frame> frames;
    std::string pendingKey;
    Json* pendingSlot = nullptr; ///< where the value after the last key goes
    Json item;
};

/// Writes the file's object as Json::dump would, with the long arrays written entry by entry. Throws for a value
/// that opening would refuse (storage::CheckStorable), before any of it is written.
class StreamingWriter
{
public:
    explicit StreamingWriter(AtomicFile& file) : file(file) {}

    bool ok = true;

    void Raw(const char* text) { ok = ok && file.Write(text); }
    void Value(const Json& value)
    {
        storage::CheckStorable(value);
        text = value.dump();
        ok = ok && file.Write(text);
    }
    void Array(const std::function<void(const DocumentStorage::Sink&)>& forEach)
    {
        Raw("[");
        bool first = true;
        forEach(
            [this, &first](const Json& entry)
            {
                if (!first)
                    Raw(",");
                first = false;
                Value(entry);
            });
        Raw("]");
    }

private:
    AtomicFile& file;
    std::string text;
};

void WriteDocument(StreamingWriter& out, const Document& document, const std::set<std::wstring>& requiredModules)
{
    Json modules = Json::array();
    for (const auto& module : requiredModules)
        modules.push_back(storage::Text(module));
    // Keys in the order Json::dump sorts them.
    out.Raw(R"({"document":{"categoryLibrary":{"categories":)");
    out.Array([&](const DocumentStorage::Sink& sink) { DocumentStorage::ForEachCategory(document, sink); });
    const Json root = DocumentStorage::SaveTreeRoot(document);
    if (!root.is_null())
    {
        out.Raw(R"(,"uidTree":{"links":)");
        out.Array([&](const DocumentStorage::Sink& sink) { DocumentStorage::ForEachLink(document, sink); });
        out.Raw(R"(,"root":)");
        out.Value(root);
        out.Raw("}");
    }
    out.Raw(R"(},"elements":)");
    out.Array([&](const DocumentStorage::Sink& sink) { DocumentStorage::ForEachElement(document, sink); });
    out.Raw(R"(,"kind":)");
    out.Value(document.GetKind() == DocumentKind::Project ? "project" : "family");
    out.Raw(R"(,"nextId":)");
    out.Value(DocumentStorage::SaveNextId(document));
    out.Raw(R"(,"parts":)");
    out.Value(DocumentStorage::SaveParts(document));
    out.Raw(R"(},"format":"vela-document","modules":)");
    out.Value(modules);
    out.Raw(R"(,"version":)");
    out.Value(DocumentFile::FormatVersion);
    out.Raw("}\n");
}
} // namespace

bool DocumentFile::Save(const Document& document, const std::wstring& path,
                        const std::set<std::wstring>& requiredModules)
{
    std::string why;
    SaveOptions options;
    options.requiredModules = requiredModules;
    return Save(document, path, options, why);
}

namespace
{
bool IsFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

/// The companions' folders that a save makes, removed again (when still empty) unless the save succeeds.
class MadeFolders
{
public:
    MadeFolders() = default;
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;
    ~MadeFolders()
    {
        for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
            ::rmdir(folder->c_str());
    }

    /// Makes the folder when missing; false with the cause when it cannot, or when what stands there is no folder.
    bool Make(const std::string& folder, std::string& why)
    {
        if (!IsFolder(folder))
        {
            if (::mkdir(folder.c_str(), 0777) == 0)
                made.push_back(folder);
            else if (errno != EEXIST)
            {
                why = "cannot make the folder " + folder + ": " + std::strerror(errno);
                return false;
            }
        }
        return AtomicFile::CheckFolder(folder, why); // it may have been put there since it was checked
    }
    void Keep() { made.clear(); }

private:
    std::vector<std::string> made;
};
} // namespace

bool DocumentFile::Save(const Document& document, const std::wstring& path, const SaveOptions& options,
                        std::string& why)
{
    const std::string target = StringUtil::ToUtf8(path);
    // What the save would replace or write into is checked before it makes anything (the lock, a folder).
    if (!AtomicFile::CheckTarget(target, AtomicFile::Links::Replace, why))
        return false;
    std::vector<std::string> companionFolders;
    for (const CompanionFile& companion : options.companions)
    {
        const std::string name = StringUtil::ToUtf8(companion.path);
        companionFolders.push_back(AtomicFile::FolderOf(name));
        if (!AtomicFile::CheckFolder(companionFolders.back(), why) ||
            (IsFolder(companionFolders.back()) && !AtomicFile::CheckTarget(name, AtomicFile::Links::Refuse, why)))
            return false;
    }
    const FileLock lock(target);
    if (!lock.IsHeld())
    {
        why = lock.GetError();
        return false;
    }
    MadeFolders made;
    for (const std::string& folder : companionFolders)
        if (!made.Make(folder, why))
            return false;
    // Under the lock no other save of the file runs, so the temporary files there are of saves stopped midway.
    AtomicFile::RemoveStaleTemporaries(target);
    for (const CompanionFile& companion : options.companions)
        AtomicFile::RemoveStaleTemporaries(StringUtil::ToUtf8(companion.path));
    // Everything is written aside first; the companions are renamed into place, the project file last. A
    // failure before the project file's rename puts the companions' old files back.
    AtomicFile project(target, options.stepsLeft);
    std::vector<std::unique_ptr<AtomicFile>> companions;
    const auto failed = [&why](const AtomicFile& file)
    {
        why = file.GetError();
        return false;
    };
    if (!project.Open())
        return failed(project);
    StreamingWriter writer(project);
    try
    {
        WriteDocument(writer, document, options.requiredModules);
    }
    catch (const std::exception& error) // a state that cannot be stored, or no memory for it
    {
        why = std::string("cannot store the document: ") + error.what();
        return false;
    }
    if (!writer.ok || !project.Finish())
        return failed(project);
    for (const auto& [companionPath, bytes] : options.companions)
    {
        companions.push_back(std::make_unique<AtomicFile>(StringUtil::ToUtf8(companionPath), options.stepsLeft));
        AtomicFile& companion = *companions.back();
        if (!companion.Open() || !companion.Write(bytes) || !companion.Finish())
            return failed(companion);
    }

    struct Kept
    {
        std::string target;
        std::string backup; ///< a second name of the old file, empty when there was none
        bool replaced = false;
    };
    std::vector<Kept> kept;
    const auto putBack = [&kept]()
    {
        for (const Kept& old : kept)
            if (!old.replaced)
                ::unlink(old.backup.c_str());
            else if (old.backup.empty())
                ::unlink(old.target.c_str());
            else
                ::rename(old.backup.c_str(), old.target.c_str());
    };
    for (auto& companion : companions)
    {
        Kept old{companion->GetTarget(), std::string()};
        if (::access(old.target.c_str(), F_OK) == 0)
        {
            old.backup = old.target + ".old";
            ::unlink(old.backup.c_str());
            if (::link(old.target.c_str(), old.backup.c_str()) != 0)
            {
                why = "cannot keep the old " + old.target + " aside: " + std::strerror(errno);
                putBack();
                return false;
            }
        }
        kept.push_back(old);
        if (!companion->Replace())
        {
            putBack();
            return failed(*companion);
        }
        kept.back().replaced = true;
    }
    if (!project.Replace())
    {
        putBack();
        return failed(project);
    }
    for (const Kept& old : kept)
        if (!old.backup.empty())
            ::unlink(old.backup.c_str());
    made.Keep();
    return true;
}

OwnerPtr<Document> DocumentFile::Load(const std::wstring& path, std::set<std::wstring>* requiredModules)
{
    const std::string name = StringUtil::ToUtf8(path);
    // Opened without blocking, so that a FIFO named in place of the file is refused rather than waited on.
    const int opened = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        throw ReadError(errno, "cannot read " + name + ": " + std::strerror(errno));
    const struct Closing
    {
        int file;
        ~Closing() { ::close(file); }
    } closing{opened};
    struct stat status = {};
    if (::fstat(opened, &status) != 0)
        throw ReadError(errno, "cannot read " + name + ": " + std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        throw ReadError(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, "cannot read " + name + ": not a file", true);

    OwnerPtr<Document> document(new Document(DocumentKind::Project));
    DocumentStorage::Loader loader(*document);
    StreamingReader reader(loader);
    ChunkedFile bytes(opened);
    const auto failed = [&bytes, &name]
    {
        if (bytes.Error())
            throw ReadError(bytes.Error(), "cannot read " + name + ": " + std::strerror(bytes.Error()));
    };
    try
    {
        nlohmann::json::sax_parse(ChunkedFile::Iterator(&bytes), ChunkedFile::Iterator(), &reader);
    }
    catch (const std::runtime_error&)
    {
        failed(); // a read error shows as a cut-off file
        throw;
    }
    failed();

    const Json& stored = reader.root;
    std::set<std::wstring> modules;
    storage::ReadEntry(
        stored, [] { return std::string("the file"); },
        [&]
        {
            storage::OnlyKeys(stored, {"document", "format", "modules", "version"});
            if (storage::Text(storage::Field(stored, "format")) != L"vela-document" ||
                storage::Integer<int>(storage::Field(stored, "version")) != FormatVersion)
                storage::Damaged("not a stored document of this version: " + name);
            if (stored.contains("modules"))
                for (const auto& module : storage::Array(storage::Field(stored, "modules")))
                    if (!modules.insert(storage::Text(module)).second || *modules.rbegin() != storage::Text(module))
                        storage::Damaged(module, "modules named twice or out of their order");
            loader.Finish(storage::Field(stored, "document"));
        });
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
