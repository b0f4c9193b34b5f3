#pragma once

// The exception report: the text written into a report file when an
// exception reaches one of the system's edges.

#include "foundation/String.h"

namespace orvanta {

class TracedException;

/// Answers the report of exception: "EXCEPTION REPORT", the time, the host
/// and the platform, then the exception's type, message and stack trace, the
/// Host's recent transactions and the add-on's recent events (each section
/// only when it has text).
String makeExceptionReport(const TracedException& exception);

}  // namespace orvanta
