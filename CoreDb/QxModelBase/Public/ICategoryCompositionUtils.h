// How a document's categories compose: parent categories, their depth, and the tree they form.
#pragma once

#include "VelaDevService/DebugMessageMgr.h"
#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/ICategory.h"
#include "VelaModelInterface/ICategoryLibrary.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IUidTree.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace qx
{
/// A parent identity and the categories that name it as their parent, in the order met.
struct CategoryParentGroup
{
    vela::UniIdentity parentUid;
    std::vector<vela::UniIdentity> childUids;
};

class ICategoryCompositionUtils
{
public:
    /// What the document's library gives for the category's parent identity, or null.
    static const vela::ICategory* GetParentCategory(vela::IDocument* document, const vela::ICategory* category)
    {
        static const char* const function = "qx::ICategoryCompositionUtils::GetParentCategory";
        if (!document)
        {
            Warn(__LINE__, function, L"pDoc为空");
            return nullptr;
        }
        if (!category)
        {
            Warn(__LINE__, function, L"theCategory为空");
            return nullptr;
        }
        const vela::ICategoryLibrary* library = vela::ICategoryLibrary::Get(document);
        if (!library)
        {
            Warn(__LINE__, function, L"pCategoryLibrary为空");
            return nullptr;
        }
        const vela::UniIdentity parentUid = category->GetParentUid();
        return library->GetCategory(parentUid);
    }

    /// 1 without a parent, the parent's depth plus 1 with one; -1 for a null document or category and for a
    /// chain of parents that runs into a cycle.
    static int GetCategoryCompositionDeepness(vela::IDocument* document, const vela::ICategory* category)
    {
        if (!document)
        {
            Warn(__LINE__, "qx::ICategoryCompositionUtils::GetCategoryCompositionDeepness", L"pDoc为空");
            return -1;
        }
        DeepnessMemo memo;
        return DeepnessOf(document, category, memo);
    }

    /// A copy of the library's tree with its categories hung under the parents they declare; empty on failure.
    static vela::OwnerPtr<vela::IUidTree> GetGlobalUidTree(vela::IDocument* document);

private:
    // How a walk up the parents ended: at a category without a parent, at a missing category, or in a cycle.
    // Walking marks a category on the walk under way.
    enum class WalkEnd
    {
        Top,
        NoCategory,
        Cycle,
        Walking,
    };
    struct Deepness
    {
        int depth;
        WalkEnd end;
    };
    // Depths already known in one call, so that categories sharing a chain walk it once.
    using DeepnessMemo = std::unordered_map<const vela::ICategory*, Deepness>;

    static void Warn(int line, const char* function, const wchar_t* message)
    {
        vela::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, line, function, message, L"QxModelBase",
                                                                   L"2026-12-25");
    }

    // The depth of a category given that the document is not null. Walked as a loop rather than by recursion,
    // so that a chain that loops back is seen and ends; the end of the walk raises its warning once per call.
    static int DeepnessOf(vela::IDocument* document, const vela::ICategory* category, DeepnessMemo& memo)
    {
        std::vector<const vela::ICategory*> path;
        Deepness base{-1, WalkEnd::NoCategory};
        for (const vela::ICategory* current = category; current; current = GetParentCategory(document, current))
        {
            const auto [known, added] = memo.try_emplace(current, Deepness{0, WalkEnd::Walking});
            if (!added)
            {
                base = known->second.end == WalkEnd::Walking ? Deepness{-1, WalkEnd::Cycle} : known->second;
                break;
            }
            if (!current->HasParent())
            {
                base = known->second = {1, WalkEnd::Top};
                break;
            }
            path.push_back(current);
        }
        for (auto walked = path.rbegin(); walked != path.rend(); ++walked)
        {
            if (base.end != WalkEnd::Cycle)
                ++base.depth;
            memo[*walked] = base;
        }
        static const char* const function = "qx::ICategoryCompositionUtils::GetCategoryCompositionDeepness";
        if (base.end == WalkEnd::NoCategory)
            Warn(__LINE__, function, L"theCategory为空");
        else if (base.end == WalkEnd::Cycle)
            Warn(__LINE__, function, L"父类别成环");
        return base.depth;
    }
};

/// Orders parent groups by the composition depth of their parent category, shallow first.
class LessByCompositionDeepness
{
public:
    explicit LessByCompositionDeepness(vela::IDocument* document)
        : document(document), library(vela::ICategoryLibrary::Get(document))
    {
    }

    bool operator()(const CategoryParentGroup& first, const CategoryParentGroup& second) const
    {
        return DepthOf(first.parentUid) < DepthOf(second.parentUid);
    }

private:
    int DepthOf(const vela::UniIdentity& parentUid) const
    {
        const vela::ICategory* parent = library ? library->GetCategory(parentUid) : nullptr;
        return ICategoryCompositionUtils::GetCategoryCompositionDeepness(document, parent);
    }

    vela::IDocument* document;
    const vela::ICategoryLibrary* library;
};

inline vela::OwnerPtr<vela::IUidTree> ICategoryCompositionUtils::GetGlobalUidTree(vela::IDocument* document)
{
    static const char* const function = "qx::ICategoryCompositionUtils::GetGlobalUidTree";
    if (!document)
    {
        Warn(__LINE__, function, L"pDoc为空");
        return nullptr;
    }
    vela::ICategoryLibrary* library = vela::ICategoryLibrary::Get(document);
    if (!library)
    {
        Warn(__LINE__, function, L"pCategoryLibrary为空");
        return nullptr;
    }
    const vela::IUidTree* tree = library->GetUidTree();
    if (!tree)
    {
        Warn(__LINE__, function, L"pUidTree为空");
        return nullptr;
    }
    const vela::UniIdentity root = tree->GetRootUid();
    const std::vector<const vela::ICategory*> categories = library->GetAllCategories();
    const vela::ICloneBehavior* cloneBehavior = tree->GetCloneBehavior();
    if (!cloneBehavior)
    {
        Warn(__LINE__, function, L"pUidTreeColneBehavior为空");
        return nullptr;
    }
    vela::OwnerPtr<vela::IUidTree> newTree = vela::DynamicOwnerCast<vela::IUidTree>(cloneBehavior->Clone());
    if (!newTree)
    {
        Warn(__LINE__, function, L"pNewTree为空");
        return nullptr;
    }

    // Parents in the order first met, and every child with the group of its parent, in library order.
    std::vector<vela::UniIdentity> groupParents;
    std::vector<std::pair<std::size_t, vela::UniIdentity>> links;
    links.reserve(categories.size());
    std::unordered_map<vela::UniIdentity, std::size_t> groupOfParent;
    groupOfParent.reserve(categories.size());
    for (const vela::ICategory* category : categories)
    {
        if (!category)
        {
            Warn(__LINE__, function, L"category为空！");
            continue;
        }
        // RemoveUid leaves the tree as it is for an identity that it does not hold.
        const vela::UniIdentity uid = category->GetUid();
        newTree->RemoveUid(uid);
        if (!category->HasParent())
            continue;
        const vela::UniIdentity parentUid = category->GetParentUid();
        if (!parentUid.IsValid())
        {
            Warn(__LINE__, function, L"无效父类别");
            continue;
        }
        // Keyed by the GUID, which is what HasSameValue compares.
        const auto [entry, added] = groupOfParent.emplace(parentUid, groupParents.size());
        if (added)
            groupParents.push_back(parentUid);
        links.emplace_back(entry->second, uid);
    }

    // Each group's children side by side in library order: group g's run is [firstChild[g], firstChild[g + 1]).
    std::vector<std::size_t> firstChild(groupParents.size() + 1);
    for (const auto& link : links)
        ++firstChild[link.first + 1];
    std::partial_sum(firstChild.begin(), firstChild.end(), firstChild.begin());
    std::vector<vela::UniIdentity> children(links.size());
    std::vector<std::size_t> filled(firstChild.begin(), firstChild.end() - 1);
    for (const auto& [group, child] : links)
        children[filled[group]++] = child;

    // Each group's parent category, looked up once for its depth and for its place.
    std::vector<const vela::ICategory*> parents;
    parents.reserve(groupParents.size());
    for (const vela::UniIdentity& parentUid : groupParents)
        parents.push_back(library->GetCategory(parentUid));

    // The order LessByCompositionDeepness gives, with each parent's depth computed once. A sort compares every
    // group when there are two or more, and none when there is one, so the depth warnings are raised then only.
    // Stable, so that groups of equal depth keep library order and the result does not vary between runs.
    std::vector<std::size_t> order(groupParents.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (groupParents.size() > 1)
    {
        DeepnessMemo memo;
        memo.reserve(groupParents.size());
        std::vector<int> depths;
        depths.reserve(groupParents.size());
        for (const vela::ICategory* parent : parents)
            depths.push_back(DeepnessOf(document, parent, memo));
        std::stable_sort(order.begin(), order.end(),
                         [&depths](std::size_t first, std::size_t second) { return depths[first] < depths[second]; });
    }

    for (const std::size_t index : order)
    {
        const vela::UniIdentity& groupParent = groupParents[index];
        const vela::ICategory* parentCategory = parents[index];
        if (!parentCategory)
        {
            Warn(__LINE__, function, L"parentCategory为空！");
            continue;
        }
        if (!newTree->ContainsUid(groupParent))
        {
            const vela::UniIdentity& parentUid = parentCategory->GetUid();
            const vela::UniIdentity above = parentCategory->HasParent() ? parentCategory->GetParentUid() : root;
            if (!above.IsValid())
                Warn(__LINE__, function, L"parentUid无效");
            if (!parentUid.IsValid())
                Warn(__LINE__, function, L"childUid无效");
            // The tree does not hold the parent, so it is no one's child yet.
            newTree->AddChild(above, parentUid);
        }
        for (std::size_t at = firstChild[index]; at < firstChild[index + 1]; ++at)
        {
            const vela::UniIdentity& child = children[at];
            if (newTree->ContainsUid(child))
            {
                Warn(__LINE__, function, L"已经存在子类别");
                continue;
            }
            if (!child.IsValid())
            {
                Warn(__LINE__, function, L"childUid无效");
                continue;
            }
            newTree->AddChild(groupParent, child);
        }
    }
    return newTree;
}
} // namespace qx
