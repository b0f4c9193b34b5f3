#pragma once

// Placing library parts as the host does with a part's default settings: the
// placed object carries the part's own parameters, grids included.

#include "standin/HostProject.h"
#include "standin/LibraryStore.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace API {

/// Answers the index of the library part an element places; 0 for one that
/// places none.
std::int32_t libraryPartOf(const Element& record);
std::int32_t libraryPartOf(const StoredRecord& record);

/// Places an object of the loaded part at partIndex on the floor plan with
/// the part's own parameters. Answers it for further setting.
HostElement& placePart(HostProject& project, std::int32_t partIndex);

/// Answers the plan box the host gives an element ('CABO'), or none.
std::optional<API_Box> planBoxOf(const HostProject& project, const HostElement& element);

/// Answers the 3D box of an object or lamp whose part is loaded: its plan box
/// from its floor's level plus its own up to its height (its "ZZYZX", else its
/// part's); none for other elements.
std::optional<API_Box3D> placedBox3DOf(const HostProject& project, const HostElement& element);

}  // namespace API
