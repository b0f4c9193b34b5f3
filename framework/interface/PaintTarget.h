#pragma once

namespace DG {
struct DrawContext;
}

namespace orvanta {

/// What a control draws with: it holds the host drawing context only while
/// its user item is being painted.
class PaintTarget {
public:
    virtual ~PaintTarget() = default;

    /// Takes the host drawing context to draw into; null takes it away.
    virtual void setDrawContext(DG::DrawContext* context) = 0;
};

}  // namespace orvanta
