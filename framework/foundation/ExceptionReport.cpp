#include "foundation/ExceptionReport.h"

#include "environment/Addon.h"
#include "environment/Host.h"
#include "foundation/DateTime.h"
#include "foundation/System.h"
#include "foundation/TextUtilities.h"
#include "foundation/TracedException.h"

namespace orvanta {

String makeExceptionReport(const TracedException& exception)
{
    Host& host = Host::get();
    String report = "EXCEPTION REPORT\n";
    report += "Time: " + dateTimeToText(DateTime(true)) + "\n";
    report += "Host: " + host.getApplicationInfo().toText() + "\n";
    report += "Platform: " + System::getPlatformVersion().toText() + "\n\n";
    if (!exception.getType().isEmpty())
        report += "Type: " + exception.getType() + "\n\n";
    if (!exception.getMessage().isEmpty())
        report += "Message:\n" + exception.getMessage() + "\n\n";
    if (!exception.getStackTrace().isEmpty())
        report += "Stack Trace:\n" + exception.getStackTrace() + "\n\n";
    const String transactions = host.getTransactionLog().toText();
    if (!transactions.isEmpty())
        report += "Recent Transactions:\n" + transactions + "\n";
    if (Addon* addon = Host::getAddon()) {
        const String events = addon->getEventLog().toText();
        if (!events.isEmpty())
            report += "Recent Events:\n" + events + "\n";
    }
    return report;
}

}  // namespace orvanta
