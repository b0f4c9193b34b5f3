#pragma once

// The exception report: the text written into a report file when an
// exception reaches one of the system's edges.

#include "foundation/String.h"

namespace orvanta {

class TracedException;

/// The runtime's part of every report.
struct ExceptionReportContext {
    /// The host application's description.
    String host;
    /// The host's recent transactions, or empty.
    String transactions;
    /// The add-on's recent events, or empty.
    String events;
};

/// Answers the report of exception: "EXCEPTION REPORT", the time, the host
/// and the platform, then the exception's type, message and stack trace, the
/// Host's recent transactions and the add-on's recent events (each section
/// only when it has text).
String makeExceptionReport(const TracedException& exception);

/// Installs the function that answers the runtime's part of every report
/// (the runtime installs its own when it is linked in); null removes it, and
/// without one those sections stay empty.
void setExceptionReportContext(ExceptionReportContext (*provider)());

}  // namespace orvanta
