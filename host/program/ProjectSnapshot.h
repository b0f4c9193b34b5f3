#pragma once

// The open project's elements as the project file writes them, for the change
// report (ChangeReport.h), and the stored values of placed parts.

#include "ChangeReport.h"

#include "standin/HostProject.h"
#include "host/gsroot/UniString.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hostapp {

/// One single-valued parameter an element stores.
struct StoredParameter {
    std::string name;
    std::uint32_t typeId = 0;
    /// The value of a text parameter.
    std::string text;
    /// The value of the others.
    double value = 0.0;
};

/// A UTF-16 text of at most count units, terminated or filling them all, as UTF-8.
std::string utf8Text(const GS::uchar_t* text, std::size_t count);

/// The single-valued parameters of an element's memo blocks, in their
/// order; grids are left out.
std::vector<StoredParameter> storedParameters(const API::MemoParts& memo);

/// Every element of project: its project file entry with "partName" (the
/// library part it places, by name) and "parameters" as names, types and
/// values; without "memo", the blocks of bytes the file may write.
ElementSnapshot snapshotOf(const API::HostProject& project);

}  // namespace hostapp
