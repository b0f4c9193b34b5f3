#pragma once

// The host's character-set functions over byte texts in a host character code.

#include <cstdint>

/// Host character-code numbers. Any other number is accepted and read as the
/// single-byte Western code page.
enum GSCharCode : std::int32_t {
    CC_WesternEuropean = 11,  // Windows-1252
    CC_UTF8 = 99,
    CC_UTF16 = 100,
    CC_UTF32 = 101
};

/// Case types of CHCompareTexts.
enum CHCaseType : std::int32_t {
    CaseSensitive = 1,   // code-point order (for UTF-8 the byte order)
    CaseInsensitive = 2  // code-point order after simple lower-casing
};

/// Answers the byte length of the one character at text in code: 1 to 4 for
/// UTF-8, 2 for UTF-16 (a surrogate pair counts as two characters), 4 for
/// UTF-32, 1 for single-byte codes. Answers 0 at a NUL character, for null and
/// for a malformed UTF-8 sequence.
std::int32_t CHCharBytes(const char* text, GSCharCode code = CC_UTF8);

/// Compares two texts of the given byte lengths (-1: up to the NUL) and answers
/// a negative, zero or positive value. A null text is empty.
std::int32_t CHCompareTexts(const char* first, std::int32_t firstLength, const char* second, std::int32_t secondLength,
                            CHCaseType caseType = CaseSensitive, GSCharCode code = CC_UTF8);

/// Upper-cases the text in place over bytes bytes (-1: up to the NUL). A
/// character whose other case would take a different number of bytes is kept,
/// so every character stays at its position.
void CHtoUpper(char* text, std::int32_t bytes = -1, GSCharCode code = CC_UTF8);
/// Lower-cases the text in place; see CHtoUpper.
void CHtoLower(char* text, std::int32_t bytes = -1, GSCharCode code = CC_UTF8);

/// Decodes the character at text in code, reading at most available bytes
/// (-1: up to its end): answers its byte length and sets codePoint, or answers
/// 0 at a NUL (zero unit), for null and for a malformed UTF-8 sequence (a lead
/// byte outside 0xxxxxxx, 110xxxxx, 1110xxxx, 11110xxx or a missing 10xxxxxx
/// byte). UTF-16 is read one unit at a time in the machine's byte order.
std::int32_t CHDecodeCharacter(const char* text, std::int32_t available, GSCharCode code, char32_t& codePoint);
/// Encodes codePoint in code into out (room for 4 bytes) and answers the byte
/// count: UTF-8 writes a surrogate or a value above U+10FFFF as U+FFFD,
/// UTF-16 writes one unit or a surrogate pair, single-byte codes answer 0 for
/// a character they cannot hold.
std::int32_t CHEncodeCharacter(char32_t codePoint, GSCharCode code, char* out);

/// Answers whether the character at text is a letter.
bool CHisAlpha(const char* text, GSCharCode code = CC_UTF8);
/// Answers whether the character at text is a decimal digit.
bool CHisDigit(const char* text, GSCharCode code = CC_UTF8);
/// Answers whether the character at text is a letter or a digit.
bool CHisAlnum(const char* text, GSCharCode code = CC_UTF8);
