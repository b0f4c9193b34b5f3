#pragma once

#include <vector>

#include "foundation/String.h"

namespace orvanta {

/// Answers a name unlike every name in names: proposed itself when
/// no name equals it, else its base (proposed less its trailing digits) followed by one more
/// than the highest number that follows the base in any name, padded with "0" to the width of
/// proposed's trailing digits ("Style" gives "Style1", "Copy 007" gives "Copy 008").
/// clash is set when a name equals proposed.
String makeUniqueName(const String& proposed, const std::vector<const String*>& names,
                      bool& clash);

} // namespace orvanta
