#pragma once

#include <cstdint>
#include <functional>

#include "foundation/String.h"

namespace orvanta {

/// The string list holding the names that user databases give to records.
inline constexpr std::int32_t recordTextList = 32703;
/// Item of the name of a placeholder record ("Missing ").
inline constexpr std::int32_t missingRecordText = 1;
/// Item of the name of a new record without a name ("Untitled").
inline constexpr std::int32_t untitledRecordText = 2;

/// Answers the text of a string-list item; connected by the add-on runtime to the add-on's
/// resources.
using RecordTextSource = std::function<String(std::int32_t listId, std::int32_t item)>;

/// Connects the source of record texts (an empty one disconnects); answers the previous one.
RecordTextSource setRecordTextSource(RecordTextSource source);
/// Answers item of the record text list from the connected source; the built-in text when
/// no source is connected or it gives the empty text.
String getRecordText(std::int32_t item);

}  // namespace orvanta
