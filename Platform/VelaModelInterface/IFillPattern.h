// A fill pattern of a document, found by its name.
#pragma once

#include "VelaModelInterface/IFillPatternData.h"

#include <string>

namespace vela
{
class IDocument;

class VELA_API IFillPattern
{
public:
    virtual ~IFillPattern();
    static const std::string& ClassType();

    /// The document's fill pattern of that name (exact, letter case significant), or null.
    static IFillPattern* GetFillPatternByName(const IDocument* document, const std::wstring& name);
    /// A new fill pattern named after its data, owning it; null for a null document or data, or when the
    /// document already has a pattern of that name.
    static IFillPattern* Create(IDocument* document, OwnerPtr<IFillPatternData> data);

    virtual std::wstring GetName() const = 0;
    virtual const IFillPatternData* GetFillPatternData() const = 0;
    /// Replaces the data, owning it; the pattern takes the data's name. False for empty data.
    virtual bool SetFillPatternData(OwnerPtr<IFillPatternData> data) = 0;
};
} // namespace vela
