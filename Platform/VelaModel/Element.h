// The platform's element: id, basic information and what every stored element kind shares.
#pragma once

#include "VelaModelInterface/IElement.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace vela
{
class Document;
class Element;

/// Keeps the document's name index up to date and counts SetCategoryUid calls, which may change nothing.
class VELA_API ElementBasicInformation : public IElementBasicInformation
{
public:
    ~ElementBasicInformation() override;
    const UniIdentity& GetCategoryUid() const override { return category; }
    void SetCategoryUid(const UniIdentity& uid) override;
    const std::wstring& GetName() const override { return name; }
    void SetName(const std::wstring& newName) override;

    /// SetCategoryUid calls since the element was made or loaded.
    int GetSetCategoryUidCallCount() const { return setCategoryUidCalls; }

private:
    friend class Element;
    friend class Document;
    friend class DocumentStorage; // loads and restores the fields without counting calls
    void Change(const UniIdentity& newCategory, const std::wstring& newName);

    Element* owner = nullptr;
    UniIdentity category;
    std::wstring name;
    int setCategoryUidCalls = 0;
};

/// Base of every element kind. A kind is stored by the name GetKind gives and made again on loading
/// by the factory registered under that name (ElementKinds).
class VELA_API Element : public IElement
{
public:
    explicit Element(const UniIdentity& category = UniIdentity(), const std::wstring& name = std::wstring());
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    ~Element() override;
    VELA_DECLARE_QUERY_OBJECT()

    IElementBasicInformation* GetBasicInformation() override;
    const IElementBasicInformation* GetBasicInformation() const override;
    ElementId GetElementId() const override { return id; }
    ICloneBehavior* GetCloneBehavior() const override;

    /// The document that holds the element, or null before it is added.
    Document* GetDocument() const { return document; }
    /// Makes GetBasicInformation answer null, as an element without one would; the document still lists the
    /// element under the category it had.
    void DropBasicInformation();

    virtual std::string GetKind() const;
    /// Writes and reads what the kind adds to the basic information.
    virtual void SaveFields(nlohmann::json& out) const;
    virtual void LoadFields(const nlohmann::json& in);
    /// Whether the last LoadFields read an older stored form and brought it up to date: such fields need not
    /// store back as they were read (every other element's fields must, or the file counts as damaged).
    virtual bool ReadAnOlderForm() const { return false; }

private:
    friend class Document;
    friend class DocumentStorage;
    ElementId id;
    Document* document = nullptr;
    ElementBasicInformation basicInformation;
    bool hasBasicInformation = true;
};

/// Factories of the stored element kinds.
class VELA_API ElementKinds
{
public:
    using Factory = std::function<OwnerPtr<Element>()>;
    static void Register(const std::string& kind, Factory factory);
    /// A new element of the kind, or empty for a kind nobody registered.
    static OwnerPtr<Element> Create(const std::string& kind);
};

struct VELA_API ElementKindRegistrar
{
    ElementKindRegistrar(const std::string& kind, ElementKinds::Factory factory)
    {
        ElementKinds::Register(kind, std::move(factory));
    }
};
} // namespace vela
