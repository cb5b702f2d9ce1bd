// The platform's regeneration state: a flag the regenerator clears once it has rebuilt the element.
#pragma once

#include "VelaModelInterface/IElementRegenerationState.h"

namespace vela
{
class VELA_API ElementRegenerationState : public IElementRegenerationState
{
public:
    ~ElementRegenerationState() override;
    void SetNeedsRegeneration(bool value) override { needs = value; }
    bool GetNeedsRegeneration() const override { return needs; }

private:
    bool needs = false;
};
} // namespace vela
