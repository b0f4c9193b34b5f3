#pragma once

// What the source checks share: reading a file and seeing its code alone.

#include <cstddef>
#include <filesystem>
#include <string>

namespace orvanta::checks {

/// Answers the file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Whether codeOnly blanks preprocessor lines too.
enum class Directives { Keep, Blank };

/// Answers text with comments and string literals (raw ones too) blanked
/// out, and the preprocessor lines with Directives::Blank, keeping every line
/// break so that offsets and line numbers stay those of text; character
/// literals stay.
std::string codeOnly(const std::string& text, Directives directives = Directives::Keep);

/// Answers the 1-based line of offset in text.
std::size_t lineOf(const std::string& text, std::size_t offset);

/// Answers whether text ends with end.
bool endsWith(const std::string& text, const std::string& end);

}  // namespace orvanta::checks
