#pragma once

// The drawing object of an owner-drawn control: it holds the host's native
// drawing context only while the control's item is being painted.

#include "interface/PaintTarget.h"

namespace orvanta {

/// What an owner-drawn control draws with.
class RenderContext : public PaintTarget {
public:
    ~RenderContext() override = default;

    /// Takes the host's native context to draw into; null takes it away.
    void setDrawContext(DG::DrawContext* context) override { nativeContext = context; }
    /// Answers the native context while painting, else null.
    DG::DrawContext* getDrawContext() const { return nativeContext; }

private:
    DG::DrawContext* nativeContext = nullptr;
};

}  // namespace orvanta
