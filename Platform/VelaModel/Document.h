// The platform's document: elements, the category library and the registered document parts.
#pragma once

#include "VelaModel/CategoryLibrary.h"
#include "VelaModel/DocumentPart.h"
#include "VelaModel/Element.h"
#include "VelaModel/ElementNameIndex.h"
#include "VelaModel/ElementTable.h"
#include "VelaModelInterface/IDocument.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <set>

namespace vela
{
class DocumentJournal;

enum class DocumentKind
{
    Project,
    Family,
};

class VELA_API Document : public IDocument
{
public:
    /// Functions that fill every new document made by CreateProject or CreateFamily (the built-in categories).
    using NewDocumentHook = std::function<void(Document&)>;
    static void RegisterNewDocumentHook(NewDocumentHook hook);

    /// A new document with the built-in categories and an uid tree holding only the root.
    static OwnerPtr<Document> CreateProject();
    static OwnerPtr<Document> CreateFamily();

    /// An empty document of the kind: no categories, no elements.
    explicit Document(DocumentKind kind);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document() override;

    IElement* GetElement(const ElementId& id) override;
    const IElement* GetElement(const ElementId& id) const override;
    bool IsFamilyDocument() const override { return kind == DocumentKind::Family; }
    bool IsProjectDocument() const override { return kind == DocumentKind::Project; }
    void SetModified(bool value) override;
    bool IsModified() const override { return modified; }
    std::vector<IElement*> GetAllElements() override;
    std::vector<IElement*> GetElementsByCategoryUid(const UniIdentity& category) override;
    IRegenerator* GetRegenerator() override;
    IGraphicsStyleManager* GetGraphicsStyleManager() override;
    IGraphicsMaterialManager* GetGraphicsMaterialManager() override;
    IElementVisibilityFilterManager* GetElementVisibilityFilterManager() override;
    const IElementVisibilityFilterManager* GetElementVisibilityFilterManager() const override;

    DocumentKind GetKind() const { return kind; }
    /// The library, or null while failures.noCategoryLibrary is set.
    CategoryLibrary* GetCategoryLibrary();

    /// Adds the element under a new id and marks the document modified; an empty owner adds nothing.
    ElementId AddElement(OwnerPtr<Element> element);
    bool DeleteElement(const ElementId& id);
    /// Puts an empty slot among the elements, as a damaged document may hold; GetAllElements and the list of
    /// the category gives null for it.
    ElementId AddEmptyElementSlot(const UniIdentity& category = UniIdentity());
    /// The names of the elements by category, built on first use and kept up to date from then on.
    ElementNameIndex& GetNameIndex();
    /// The elements the test accepts, in id order. The ids are kept under the key (the test must be the same
    /// for a key and fixed for an element's life) and follow adds and deletes, so a query does not walk the
    /// document. Within a transaction only the elements handed out are kept for a rollback.
    std::vector<IElement*> GetElementsOfKind(const std::string& key, const std::function<bool(IElement*)>& accepts);

    /// How many times SetModified was called, and with what last.
    int GetSetModifiedCallCount() const { return setModifiedCalls; }
    /// Calls whose order no outcome shows, oldest first, kept while call recording is on: each category
    /// query, as "GetElementsByCategoryUid" and the category's GUID, and what modules note here (plate edits).
    const std::vector<std::wstring>& GetCallRecord() const { return callRecord; }
    void RecordCall(const std::wstring& call);

    /// The part of type T, or null. Within a transaction, the part's state is kept for a rollback first.
    template <class T> T* FindPart() const
    {
        for (const auto& part : parts)
            if (T* found = dynamic_cast<T*>(part.get()))
            {
                if (!journals.empty())
                    JournalPart(*part);
                return found;
            }
        return nullptr;
    }

    /// The whole state as JSON (elements, categories, tree, parts; DocumentStorage gives its form), and back.
    /// FromJson replaces the state or throws for a stored state that is not whole, and std::logic_error inside
    /// a transaction; pointers to elements taken before do not survive it.
    nlohmann::json ToJson() const;
    void FromJson(const nlohmann::json& stored);

    /// Accessors that answer null while their switch is set.
    struct Failures
    {
        bool noCategoryLibrary = false;
        bool noRegenerator = false;
        bool noStyleManager = false;
        bool noMaterialManager = false;
        bool noFilterManager = false;
    } failures;

private:
    friend class DocumentStorage;
    friend class DocumentJournal;
    friend class UserTransaction; // puts the modified flag back on rollback
    /// Keep an object's state in every open transaction before its first change there.
    void JournalElement(const ElementId& id) const;
    void JournalAllElements() const;
    void JournalCategoryLibrary() const;
    void JournalPart(const DocumentPart& part) const;
    friend class Element;
    friend class ElementBasicInformation;
    void OnNameChanged(const UniIdentity& oldCategory, const std::wstring& oldName, const UniIdentity& newCategory,
                       const std::wstring& newName);
    void InvalidateNameIndex() { nameIndex.reset(); }

    DocumentKind kind;
    bool modified = false;
    int setModifiedCalls = 0;
    std::vector<std::wstring> callRecord;
    std::int64_t nextId = 1;
    CategoryLibrary categoryLibrary;
    ElementTable elements;
    std::map<ElementId, UniIdentity> emptySlotCategories;
    std::vector<OwnerPtr<DocumentPart>> parts;
    std::map<std::string, std::string> unknownParts; ///< stored parts no registered part reads, as JSON texts
    mutable std::vector<DocumentJournal*> journals;  ///< open transactions, innermost last
    /// Elements deleted while a transaction is open, kept so that a rollback puts them back where they were.
    std::map<ElementId, OwnerPtr<Element>> deletedInTransaction;
    IRegenerator* regenerator = nullptr;         ///< one of the parts; upgrade routines ask for it once per element
    std::unique_ptr<ElementNameIndex> nameIndex; ///< null until first asked for
    struct KindIndex
    {
        std::function<bool(IElement*)> accepts;
        std::set<ElementId> ids;
    };
    std::map<std::string, KindIndex> kindIndex; ///< by key, each built on first use; emptied when elements are replaced
};
} // namespace vela
