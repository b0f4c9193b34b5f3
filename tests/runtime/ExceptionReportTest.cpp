// The exception report text.

#include "support/InProcessFixture.h"

#include "runtime/Host.h"
#include "foundation/ExceptionReport.h"
#include "foundation/TracedException.h"

namespace envtest {

namespace {

using orvanta::String;

using ExceptionReport = InProcess;

// Builds the report for the exception and returns it as a std::string, so the tests can search it
// with find and rfind.
std::string report(const orvanta::TracedException& exception)
{
    return orvanta::makeExceptionReport(exception).cStr();
}

// With an empty type and message, the report still opens with the header and the host line. It
// leaves out the Type and Message sections, and the two log sections as well.
TEST_F(ExceptionReport, SectionsWithoutTextAreLeftOut)
{
    orvanta::TracedException empty{String(), String()};
    const std::string text = report(empty);
    EXPECT_EQ(text.rfind("EXCEPTION REPORT\nTime: ", 0), 0u);
    EXPECT_NE(text.find("\nHost: ARCHICAD 24.0 (3001) INT\nPlatform: "), std::string::npos) << text;
    EXPECT_EQ(text.find("Type: "), std::string::npos);
    EXPECT_EQ(text.find("Message:"), std::string::npos);
    EXPECT_EQ(text.find("Recent Transactions:"), std::string::npos);
    EXPECT_EQ(text.find("Recent Events:"), std::string::npos);
}

// One transaction and one event are logged first. The report must list Transactions before Events,
// put a tab before each entry, and end with the last event plus a blank line; that closing text is
// exactly 25 characters.
TEST_F(ExceptionReport, ItEndsWithTheTwoLogs)
{
    orvanta::Host::get().getTransactionLog().add(String("Migrate Objects"));
    addon().getEventLog().add(String("Source: HOST\tType:MENU"));
    orvanta::TracedException exception{String("out_of_range"), String("String::operator[]")};
    const std::string text = report(exception);
    EXPECT_NE(text.find("\n\nType: out_of_range\n\nMessage:\nString::operator[]\n\n"), std::string::npos) << text;
    const std::size_t transactions = text.find("Recent Transactions:\n");
    const std::size_t events = text.find("Recent Events:\n");
    ASSERT_NE(transactions, std::string::npos);
    ASSERT_NE(events, std::string::npos);
    EXPECT_LT(transactions, events);
    EXPECT_NE(text.find("\tMigrate Objects\n\nRecent Events:\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 25), "\tSource: HOST\tType:MENU\n\n");
}

}  // namespace

}  // namespace envtest
