// The document's element-visibility filters: owned by name, saved and loaded with the document.
#pragma once

#include "VelaModel/DocumentPart.h"
#include "VelaModelInterface/IElementVisibilityFilter.h"
#include "VelaModelInterface/IElementVisibilityFilterManager.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vela
{
/// Holds each filter under its GetName(). A filter is stored as its kind's name, its enabled state and its
/// kind's fields; loading makes the kind again by the factory registered under that name.
class VELA_API ElementVisibilityFilterManager : public DocumentPart, public IElementVisibilityFilterManager
{
public:
    ElementVisibilityFilterManager();
    ElementVisibilityFilterManager(const ElementVisibilityFilterManager&) = delete;
    ElementVisibilityFilterManager& operator=(const ElementVisibilityFilterManager&) = delete;
    ~ElementVisibilityFilterManager() override;

    IElementVisibilityFilter* GetElementVisibilityFilter(const std::wstring& name) override;
    const IElementVisibilityFilter* GetElementVisibilityFilter(const std::wstring& name) const override;
    /// Refuses an empty owner, a name held already (the filter held stays), a filter that could not be loaded
    /// back (no IFilterSerializationBehavior, or a kind nobody registered), and every filter while
    /// failures.refuseAdd is set. A refused filter is destroyed.
    bool AddElementVisibilityFilter(OwnerPtr<IElementVisibilityFilter> filter) override;
    /// False for a name not held, and while failures.refuseDelete is set (the filter stays).
    bool DeleteElementVisibilityFilter(const std::wstring& name) override;
    /// The names held, in order.
    std::vector<std::wstring> GetFilterNames() const;

    std::string GetPartKey() const override;
    void Save(nlohmann::json& out) const override;
    /// Throws for a kind nobody registered and for two filters of one name; the filters held stay then.
    void Load(const nlohmann::json& in) override;

    /// One lookup by name while call recording is on, and whether it went through the const overload.
    struct Lookup
    {
        std::wstring name;
        bool viaConst;
    };
    const std::vector<Lookup>& GetLookups() const { return lookups; }

    struct Failures
    {
        bool refuseAdd = false;
        bool refuseDelete = false;
    } failures;

private:
    std::map<std::wstring, OwnerPtr<IElementVisibilityFilter>> filters;
    mutable std::vector<Lookup> lookups;
};

/// Factories of the stored filter kinds, by the name their serialization behaviour gives.
class VELA_API ElementVisibilityFilterKinds
{
public:
    using Factory = std::function<OwnerPtr<IElementVisibilityFilter>()>;
    static void Register(const std::string& kind, Factory factory);
    /// A new filter of the kind, or empty for a kind nobody registered.
    static OwnerPtr<IElementVisibilityFilter> Create(const std::string& kind);
    static bool IsRegistered(const std::string& kind);
};

struct VELA_API ElementVisibilityFilterKindRegistrar
{
    ElementVisibilityFilterKindRegistrar(const std::string& kind, ElementVisibilityFilterKinds::Factory factory)
    {
        ElementVisibilityFilterKinds::Register(kind, std::move(factory));
    }
};
} // namespace vela
