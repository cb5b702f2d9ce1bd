// An open platform document.
#pragma once

#include "VelaFoundation/ElementId.h"
#include "VelaFoundation/VelaExport.h"
#include "VelaModelInterface/UniIdentity.h"

#include <vector>

namespace vela
{
class IElement;
class IRegenerator;
class IGraphicsStyleManager;
class IGraphicsMaterialManager;
class IElementVisibilityFilterManager;

class VELA_API IDocument
{
public:
    virtual ~IDocument();

    virtual IElement* GetElement(const ElementId& id) = 0;
    virtual const IElement* GetElement(const ElementId& id) const = 0;
    virtual bool IsFamilyDocument() const = 0;
    virtual bool IsProjectDocument() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool IsModified() const = 0;
    /// Every element in id order; entries may be null.
    virtual std::vector<IElement*> GetAllElements() = 0;
    virtual std::vector<IElement*> GetElementsByCategoryUid(const UniIdentity& category) = 0;

    virtual IRegenerator* GetRegenerator() = 0;
    virtual IGraphicsStyleManager* GetGraphicsStyleManager() = 0;
    virtual IGraphicsMaterialManager* GetGraphicsMaterialManager() = 0;
    virtual IElementVisibilityFilterManager* GetElementVisibilityFilterManager() = 0;
    virtual const IElementVisibilityFilterManager* GetElementVisibilityFilterManager() const = 0;
};

/// Brings elements up to date after changes.
class VELA_API IRegenerator
{
public:
    virtual ~IRegenerator();
    /// Rebuilds, in place, the geometry of each listed element that needs regeneration.
    virtual void RegenerateElements(const std::vector<ElementId>& ids) = 0;
};
} // namespace vela
