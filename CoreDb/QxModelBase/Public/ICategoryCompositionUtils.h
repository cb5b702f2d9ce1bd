// How a document's categories compose: parent categories, their depth, and the tree they form.
#pragma once

#include "VelaDevService/DebugMessageMgr.h"
#include "VelaFoundation/OwnerPtr.h"
#include "VelaModelInterface/ICategory.h"
#include "VelaModelInterface/ICategoryLibrary.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IUidTree.h"

#include <algorithm>
#include <set>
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
        static const char* const function = "qx::ICategoryCompositionUtils::GetCategoryCompositionDeepness";
        if (!document)
        {
            Warn(__LINE__, function, L"pDoc为空");
            return -1;
        }
        // Walked as a loop rather than by recursion, so that a chain that loops back is seen and ends.
        std::set<const vela::ICategory*> visited;
        int above = 0;
        for (const vela::ICategory* current = category;; ++above)
        {
            if (!current)
            {
                Warn(__LINE__, function, L"theCategory为空");
                return above - 1;
            }
            if (!current->HasParent())
                return above + 1;
            if (!visited.insert(current).second)
            {
                Warn(__LINE__, function, L"父类别成环");
                return -1;
            }
            current = GetParentCategory(document, current);
        }
    }

    /// A copy of the library's tree with its categories hung under the parents they declare; empty on failure.
    static vela::OwnerPtr<vela::IUidTree> GetGlobalUidTree(vela::IDocument* document);

private:
    static void Warn(int line, const char* function, const wchar_t* message)
    {
        vela::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, line, function, message, L"QxModelBase",
                                                                   L"2026-12-25");
    }

    static bool HasChild(const vela::IUidTree& tree, const vela::UniIdentity& parent, const vela::UniIdentity& child)
    {
        const auto& children = tree.GetChildren(parent);
        return std::any_of(children.begin(), children.end(),
                           [&child](const vela::UniIdentity& entry) { return entry.GetGuid() == child.GetGuid(); });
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

    std::vector<CategoryParentGroup> groups;
    for (const vela::ICategory* category : categories)
    {
        if (!category)
        {
            Warn(__LINE__, function, L"category为空！");
            continue;
        }
        const vela::UniIdentity uid = category->GetUid();
        if (newTree->ContainsUid(uid))
            newTree->RemoveUid(uid);
        if (!category->HasParent())
            continue;
        const vela::UniIdentity parentUid = category->GetParentUid();
        if (!parentUid.IsValid())
        {
            Warn(__LINE__, function, L"无效父类别");
            continue;
        }
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&parentUid](const CategoryParentGroup& entry)
                                        { return entry.parentUid.HasSameValue(parentUid); });
        if (group != groups.end())
            group->childUids.push_back(uid);
        else
            groups.push_back({parentUid, {uid}});
    }

    // Stable, so that groups of equal depth keep library order and the result does not vary between runs.
    std::stable_sort(groups.begin(), groups.end(), LessByCompositionDeepness(document));

    for (const CategoryParentGroup& group : groups)
    {
        const vela::ICategory* parentCategory = library->GetCategory(group.parentUid);
        if (!parentCategory)
        {
            Warn(__LINE__, function, L"parentCategory为空！");
            continue;
        }
        if (!newTree->ContainsUid(group.parentUid))
        {
            const vela::UniIdentity& parentUid = parentCategory->GetUid();
            const vela::UniIdentity above = parentCategory->HasParent() ? parentCategory->GetParentUid() : root;
            if (!above.IsValid())
                Warn(__LINE__, function, L"parentUid无效");
            if (!parentUid.IsValid())
                Warn(__LINE__, function, L"childUid无效");
            if (!HasChild(*newTree, above, parentUid))
                newTree->AddChild(above, parentUid);
        }
        for (const vela::UniIdentity& child : group.childUids)
        {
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
            if (!HasChild(*newTree, group.parentUid, child))
                newTree->AddChild(group.parentUid, child);
        }
    }
    return newTree;
}
} // namespace qx
