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

/// Keeps parameters as a stored element's memo parameters: the records under
/// "params" and each grid as a part of its own.
void keepParameters(const std::vector<StoredParameter>& parameters, std::map<std::string, std::string>& memo);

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
