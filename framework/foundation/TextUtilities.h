#pragma once

// Text operations over orvanta::String: balanced brackets, line breaks and
// lines, trailing numbers, sentence and title case, and the text forms of a
// DateTime. Positions and counts are characters; -1 means none or up to the end.

#include "foundation/String.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orvanta {

class DateTime;

/// (start, length) of one line, in characters.
using LineRange = std::pair<std::int32_t, std::int32_t>;

/// Finds the first character at or after open (-1: 0) that is one of openSet
/// and the closing character that balances it: every later character of
/// openSet raises the depth, every one equal to closing (one character)
/// lowers it. Sets open to the opening and close to the balancing character
/// and answers true; answers false with close -1 when the depth never gets
/// back to 0 (open and close -1 when there is no opening character).
bool findMatchingClose(const String& text, std::int32_t& open, std::int32_t& close, const String& openSet,
                       const String& closing);

/// Answers the position of the first CR or LF at or after from and before end
/// (-1: the length) and the start of the next line, behind a CR LF or LF CR
/// pair as one break. (-1, -1) without a break; the second is -1 when the next
/// line would start at or beyond end.
std::pair<std::int32_t, std::int32_t> findLineBreak(const String& text, std::int32_t from = 0, std::int32_t end = -1);

/// Appends the lines from from up to end (-1: the length) to ranges, their
/// lengths without the break; a text that ends with a break gives no empty
/// last line. Answers the number of ranges appended.
std::int32_t splitLines(const String& text, std::vector<LineRange>& ranges, std::int32_t from = 0,
                        std::int32_t end = -1);

/// Appends the lines from from to the end of text to ranges; see above.
std::int32_t splitLines(const String& text, std::int32_t from, std::vector<LineRange>& ranges);

/// Answers the number written after the last non-digit of the part of text
/// from position with count as UTF-8 byte budget (-1: the rest), e.g. 12 for
/// "Layer 12". -1 when the part is empty or all digits, ends with a non-digit,
/// or the digits do not fit 32 bits.
std::int64_t getTrailingNumber(const String& text, std::int32_t position = 0, std::int32_t count = -1);

/// Answers text with the first letter of each sentence upper case and the
/// other letters of the sentence lower case. A sentence starts at the start
/// of the text and after white space; ".", "?" and "!" end it.
String toSentenceCase(const String& text);

/// Answers text with the first character of each word (run of characters other
/// than blank, tab, CR and LF) upper case and the rest of the word lower case.
String toTitleCase(const String& text);

/// Answers the date (year, dateSeparator, month, dateSeparator, day) and/or
/// the time (hour, timeSeparator, minute, timeSeparator, second, and with
/// withMicroseconds "." and six digits), joined by dateTimeSeparator; every
/// number is padded on the left with pad to two digits.
String formatDateTime(const DateTime& dateTime, bool withDate, bool withTime, bool withMicroseconds, const String& pad,
                      const String& dateTimeSeparator, const String& dateSeparator, const String& timeSeparator);

/// Answers the form 2020-07-02 13:45:10.123456.
String dateTimeToText(const DateTime& dateTime);

/// Answers the form 2020-07-02-134510, for file names.
String dateTimeToFileText(const DateTime& dateTime);

}  // namespace orvanta
