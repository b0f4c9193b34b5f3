/*
 * Builds the plain-text exception report from a TracedException and the runtime's context. The
 * context comes from a provider function stored in a file-level pointer, which
 * setExceptionReportContext installs or clears and makeExceptionReport reads on every call.
 */
#include "foundation/ExceptionReport.h"

#include "foundation/DateTime.h"
#include "foundation/System.h"
#include "foundation/TextUtilities.h"
#include "foundation/TracedException.h"

namespace orvanta {

namespace {

// Installed by the runtime; the foundation cannot reach the host itself.
ExceptionReportContext (*contextProvider)() = nullptr;

}  // namespace

String makeExceptionReport(const TracedException& exception)
{
    // Without a provider the context texts stay default-constructed, so the Host line ends after
    // its label and both recent sections are left out.
    const ExceptionReportContext context = contextProvider != nullptr ? contextProvider() : ExceptionReportContext();
    String report = "EXCEPTION REPORT\n";
    report += "Time: " + dateTimeToText(DateTime(true)) + "\n";
    report += "Host: " + context.host + "\n";
    report += "Platform: " + System::getPlatformVersion().toText() + "\n\n";
    // The headed sections follow the fixed header in this order, and each is added only when its
    // text is not empty.
    if (!exception.getType().isEmpty())
        report += "Type: " + exception.getType() + "\n\n";
    if (!exception.getMessage().isEmpty())
        report += "Message:\n" + exception.getMessage() + "\n\n";
    if (!exception.getStackTrace().isEmpty())
        report += "Stack Trace:\n" + exception.getStackTrace() + "\n\n";
    if (!context.transactions.isEmpty())
        report += "Recent Transactions:\n" + context.transactions + "\n";
    if (!context.events.isEmpty())
        report += "Recent Events:\n" + context.events + "\n";
    return report;
}

void setExceptionReportContext(ExceptionReportContext (*provider)())
{
    contextProvider = provider;
}

}  // namespace orvanta
