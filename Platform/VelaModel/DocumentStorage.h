// The stored form of a document piece by piece, so that files and transactions write and read one piece at a time.
#pragma once

#include "VelaModel/Document.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <utility>
#include <vector>

namespace vela
{
/// A stored document is the object
///     {"categoryLibrary": {"categories": [category...], "uidTree": {"links": [[parent, child]...], "root": uid}},
///      "elements": [element...], "kind": "project" | "family", "nextId": n, "parts": {key: state...}}
/// ("uidTree" absent for a library without a tree). Every piece is read strictly: besides the readers' own
/// checks, a piece must store back exactly as it was read, so that nothing in a file is dropped or altered.
class VELA_API DocumentStorage
{
public:
    using Sink = std::function<void(const nlohmann::json&)>;

    static void ForEachCategory(const Document& document, const Sink& sink);
    /// The tree's links, parents before children; nothing for a library without a tree.
    static void ForEachLink(const Document& document, const Sink& sink);
    static void ForEachElement(const Document& document, const Sink& sink);
    /// The tree's root identity, or null for a library without a tree.
    static nlohmann::json SaveTreeRoot(const Document& document);
    static nlohmann::json SaveNextId(const Document& document) { return document.nextId; }
    static nlohmann::json SavePart(const DocumentPart& part);
    static nlohmann::json SaveParts(const Document& document);
    static nlohmann::json SaveElement(const Element& element);
    static nlohmann::json SaveCategoryLibrary(const Document& document);

    /// Puts an element back into a state SaveElement gave for it.
    static void RestoreElement(Element& element, const nlohmann::json& stored);
    /// An element's state as a transaction keeps it: the basic information as it is, the kind's fields stored.
    struct ElementState
    {
        bool hasBasicInformation = true;
        UniIdentity category;
        std::wstring name;
        nlohmann::json fields;
    };
    static ElementState KeepElement(const Element& element);
    static void RestoreElement(Element& element, const ElementState& state);
    static void RestoreCategoryLibrary(Document& document, const nlohmann::json& stored);

    /// Fills an empty document piece by piece, in any order of the pieces; throws std::runtime_error for
    /// anything that is not a whole stored document, naming the piece (an element by its id and kind) and the
    /// place in it of the value refused.
    class VELA_API Loader
    {
    public:
        /// Empties the document's library and, unless libraryOnly, its elements and stored parts.
        explicit Loader(Document& document, bool libraryOnly = false);
        void Category(const nlohmann::json& entry);
        void Link(const nlohmann::json& link);
        void Element(const nlohmann::json& entry);
        /// Checks and reads the rest of the stored document object, whose three arrays were given piece by
        /// piece already (their entries here are not read).
        void Finish(const nlohmann::json& stored);
        /// Checks and reads the rest of a stored category library, as Finish does for a document.
        void FinishLibrary(const nlohmann::json& stored);

    private:
        Document& document;
        std::size_t categoriesGiven = 0;
        std::size_t elementsGiven = 0;
        std::int64_t highestId = 0;
        std::vector<std::pair<UniIdentity, UniIdentity>> links;
    };
    /// Reads a whole stored document held as one JSON value, refused as a file is when it nests too deep.
    static void Load(Document& document, const nlohmann::json& stored);
};
} // namespace vela
