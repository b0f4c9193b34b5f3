#pragma once

// One element as the project file writes it, so that a host program can read
// back what the project holds.

#include "standin/HostProject.h"

#include <nlohmann/json.hpp>

namespace API {

/// The project file's entry of element (its parameters left out while they
/// are its part's defaults, as the file writes them).
nlohmann::json elementToJson(const HostProject& project, const HostElement& element);

}  // namespace API
