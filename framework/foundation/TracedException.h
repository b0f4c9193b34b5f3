#pragma once

// The framework's exception: a type text (what went wrong), a message (where)
// and the call stack taken when it was made.

#include "foundation/String.h"

#include <cstdint>
#include <exception>

namespace orvanta {

/// The framework's one exception class.
class TracedException : public std::exception {
public:
    /// Copies both texts and takes the stack trace.
    TracedException(const String& type, const String& message);
    /// Wraps a caught exception: a std::exception gives its what() text as the
    /// type, anything else "non-std exception"; an empty pointer an empty type.
    TracedException(std::exception_ptr exception, const String& message);
    /// Wraps a std::exception: its what() text becomes the type.
    TracedException(const std::exception& exception, const String& message);
    /// Copies all three texts.
    TracedException(const TracedException& other);
    /// Copies all three texts.
    TracedException& operator=(const TracedException& other);
    /// Frees the three texts.
    ~TracedException() override;

    /// Answers the type and the message as "type: message" (the type alone
    /// when there is no message), so the text survives wrapping.
    const char* what() const noexcept override;

    /// Answers the kind of failure ("bad_alloc", "out_of_range", ...).
    const String& getType() const;
    /// Answers where it happened (a qualified operation name).
    const String& getMessage() const;
    /// Answers the stack text taken when the exception was made.
    const String& getStackTrace() const;
    /// Replaces the stack trace by the current stack with skip frames skipped.
    void setStackTrace(std::int32_t skip);
    /// Answers the exception report text: time, host, platform, this exception,
    /// its stack and the add-on's recent transactions and events.
    String makeReport() const;

private:
    void updateWhat();

    String message;
    String type;
    String stackTrace;
    String whatText;
};

/// Answers the current call stack, one line per frame, innermost first:
/// number (counting down to 0 for the outermost), a blank, the symbol, " 0x",
/// its start address in hexadecimal, a line feed. The frames of this function
/// and its caller, and skip more, are left out. Unknown symbols are "undefined".
String getStackTrace(std::int32_t skip);

}  // namespace orvanta
