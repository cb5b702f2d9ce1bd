// "uid-tree": the category uid tree of a new project document after its initialisation.
#include "HostCommand.h"

#include "QxGraphicsStyleFilter.h"
#include "QxModelBase/CategoryIdentityNames.h"
#include "VelaModel/Document.h"

namespace
{
// Prints the descendants of the node but not the node itself, each child ahead of its own subtree.
// The indentation is two spaces per level, so a child of the root, at depth 1, starts after two
// spaces and its children after four. The recursion ends at nodes without children.
void PrintNode(const vela::IUidTree& tree, const vela::UniIdentity& node, int depth, std::ostream& out)
{
    for (const auto& child : tree.GetChildren(node))
    {
        out << std::string(2 * static_cast<std::size_t>(depth), ' ')
            << host::Narrow(qx::CategoryIdentityNames::NameOf(child)) << '\n';
        PrintNode(tree, child, depth + 1, out);
    }
}

const host::HostCommandRegistrar registrar({
    "uid-tree",
    "",
    "category uid tree of a new project after its initialisation",
    [](const std::vector<std::string>&, std::ostream& out, std::ostream& err)
    {
        auto document = vela::Document::CreateProject();
        // Has to run before the tree is fetched, since the command shows the tree as the
        // initialisation leaves it.
        QxGraphicsStyleFilter().InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(document.get());
        const vela::IUidTree* tree = document->GetCategoryLibrary()->GetUidTree();
        if (!tree)
        {
            err << "qxhost: the project has no uid tree\n";
            return 1;
        }
        // The root is written here because PrintNode starts with the children; passing depth 1
        // sets them one level below this line.
        out << "(root)\n";
        PrintNode(*tree, tree->GetRootUid(), 1, out);
        return 0;
    },
});
} // namespace
