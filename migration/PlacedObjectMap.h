#pragma once

// The placed library parts of a migration scope: the object migration groups
// their elements by part name, the object filter keeps the set of parts that
// are placed at all. Only objects, doors, windows, lamps and skylights are
// walked; zone stamps and labels are migrated by other means.

#include "foundation/String.h"
#include "elements/ComponentLink.h"
#include "attributes/ElementLinkList.h"

#include <cstdint>
#include <map>
#include <set>

namespace migration {

/// Library-part name to the links of the elements placing that part, each
/// list in the order the drawing's walk visits them.
using PlacedObjectMap = std::map<orvanta::String, orvanta::ElementLinkList>;

/// The library parts that have a placed element, ordered by kind, then index.
using PlacedPartSet = std::set<orvanta::ComponentLink>;

/// Adds the links of the placed elements of scope (0 the current selection,
/// 1 the current view, 2 the entire project) to objects, under their part's
/// name; elements without a name are left out. Shows a progress window
/// unless quiet; a cancel there stops the walk and keeps what was added.
/// Nothing happens without a drawing. Host failures pass to the caller.
void collectProjectObjects(PlacedObjectMap& objects, std::int32_t scope, bool quiet);

/// Adds the library-part link of every placed element of scope to parts
/// (scope, progress and cancel as for collectProjectObjects).
void collectPlacedParts(PlacedPartSet& parts, std::int32_t scope, bool quiet);

}  // namespace migration
