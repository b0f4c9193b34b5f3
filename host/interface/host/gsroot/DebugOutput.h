#pragma once

// The host's debug output: formatted text for a debugger. The stand-in keeps
// what was printed so tests can read it back.

#include <cstddef>
#include <string>

/// Prints printf-style formatted text to the debug output.
void DBPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace GS {

/// Inspection of the debug output, for tests.
class DebugOutput {
public:
    /// Answers everything printed since the last Take or Clear, and forgets it.
    static std::string Take();
    /// Answers everything printed since the last Take or Clear.
    static std::string Peek();
    /// Forgets what was printed.
    static void Clear();
    /// Also writes every print to standard error when on (off at start, or on
    /// when the environment variable ORVANTA_DEBUG_OUTPUT is set).
    static void SetEcho(bool on);
    /// The most bytes kept; older text is dropped first, whole lines at a time.
    static constexpr std::size_t MaxKeptBytes = 1 << 20;
};

}  // namespace GS
