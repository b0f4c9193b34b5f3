#pragma once

// Placing library parts as the host does with a part's default settings: the
// placed object carries the part's own parameters, grids included.

#include "standin/HostProject.h"
#include "standin/LibraryStore.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace API {

/// Keeps parameters as a stored element's memo parameters: the records under
/// "params" and each grid as a part of its own.
void keepParameters(const std::vector<StoredParameter>& parameters, std::map<std::string, std::string>& memo);

/// Places an object of the loaded part at partIndex on the floor plan with
/// the part's own parameters. Answers it for further setting.
HostElement& placePart(HostProject& project, std::int32_t partIndex);

}  // namespace API
