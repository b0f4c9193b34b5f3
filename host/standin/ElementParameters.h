#pragma once

// An element's library-part parameters in the project file: names, types and
// values (grids as rows) instead of the host's 1,600-byte records. The
// element keeps the records as the host hands them out (memo part "params",
// each grid as "params[i].array"); these functions convert between the two.

#include "standin/LibraryStore.h"
#include "standin/MemoParts.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace API {

/// Answers the host's name of a parameter type ("length", "text" ...), or
/// null for a code that names none.
const char* parameterTypeName(std::uint32_t type);

/// Answers the memo's parameters as a JSON array, or none when the memo holds
/// none or records the array form cannot give back byte for byte (those stay
/// in the memo's hexadecimal form).
std::optional<nlohmann::json> parametersToJson(const MemoParts& memo);

/// Replaces the memo's parameters by those of a JSON array; throws
/// std::runtime_error naming the bad place under path.
void parametersFromJson(const nlohmann::json& list, const std::string& path, MemoParts& memo);

/// The records of a parameter list as the memo keeps them, grids apart.
struct ParameterRecords {
    std::string records;
    std::map<std::size_t, std::string> grids;
};

/// The records the host's own conversion makes of a part's parameters.
ParameterRecords parameterRecords(const std::vector<StoredParameter>& parameters);

/// Replaces the memo's parameters by a part's default ones.
void putParameters(const std::vector<StoredParameter>& parameters, MemoParts& memo);

/// Answers whether the memo holds exactly these records (and no others).
bool holdsParameters(const MemoParts& memo, const ParameterRecords& records);
/// Answers whether the memo holds exactly the records putParameters makes of
/// parameters.
bool holdsParameters(const MemoParts& memo, const std::vector<StoredParameter>& parameters);

/// Answers the single number of the memo's parameter of that name, or none.
std::optional<double> numberParameter(const MemoParts& memo, const std::string& name);

/// Answers whether a memo part is one of the parameters' ("params", "params[i].array").
bool isParameterPart(const std::string& name);

}  // namespace API
