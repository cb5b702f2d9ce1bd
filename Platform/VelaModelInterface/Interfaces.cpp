// Out-of-line destructors and class types of the model interfaces.
#include "VelaModelInterface/ICategory.h"
#include "VelaModelInterface/ICategoryLibrary.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModelInterface/IUidTree.h"

namespace vela
{
// Completes the abstract element, category and document interfaces with destructors, and lets
// elements and uid trees answer checked casts by name.
IElementBasicInformation::~IElementBasicInformation() = default;
IElement::~IElement() = default;
// quick_cast casts the returned void* straight to the requested type, so each QueryObject must
// return this as exactly the type it was asked for.
VELA_DEFINE_QUERY_OBJECT(IElement, IDbObject, "vela::IElement")
IUidTree::~IUidTree() = default;
VELA_DEFINE_QUERY_OBJECT(IUidTree, IDbObject, "vela::IUidTree")
ICategory::~ICategory() = default;
ICategoryLibrary::~ICategoryLibrary() = default;
IDocument::~IDocument() = default;
IRegenerator::~IRegenerator() = default;
} // namespace vela
