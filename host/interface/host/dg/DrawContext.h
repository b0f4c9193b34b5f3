#pragma once

// The drawing surface the dialog library hands with a paint notification of
// a user item or a list cell. The stand-in has no screen: a native context
// made on the surface (NewDisplay::NativeContext) records its calls here,
// where the test that asked for the paint reads them.

#include "host/dg/DialogTypes.h"

#include <string>
#include <vector>

namespace DG {

/// A surface being painted.
struct DrawContext {
    /// The painted rectangle in item pixels (the native context's dirty rectangle).
    Rect dirty;
    /// The calls of every native context made on the surface, oldest first.
    std::vector<std::string> calls;
};

}  // namespace DG
