/*
 * Checks TracedException, which holds a type text, a message and a stack trace that is not empty
 * after construction, and getStackTrace, which lists frames as numbered lines. The tests cover
 * what() as "type: message", wrapping an exception_ptr or std::exception so the cause's text
 * becomes the type, copying, and catching as std::exception. They also check the trace's line
 * format and frame skipping. capture and linesOf turn a throwing callable into an exception_ptr
 * and a trace into lines for these checks.
 */
#include "foundation/TracedException.h"

#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using orvanta::String;
using orvanta::TracedException;

namespace {

class TracedExceptionTest : public MemoryLeakTest {};

// Returns what thrower threw as an exception_ptr, or a null one when it returns normally.
std::exception_ptr capture(const std::function<void()>& thrower)
{
    try {
        thrower();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::vector<std::string> linesOf(const String& text)
{
    std::vector<std::string> lines;
    // Text after the last line feed is not returned; the check after the loop fails the test if
    // any is left.
    std::string all = text.cStr();
    std::size_t start = 0;
    for (std::size_t end = all.find('\n'); end != std::string::npos; end = all.find('\n', start)) {
        lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, all.size()) << "every line ends with a line feed";
    return lines;
}

TEST_F(TracedExceptionTest, CarriesTypeMessageAndStack)
{
    const TracedException exception(String("out_of_range"), String("String::operator[]"));
    EXPECT_STREQ(exception.getType().cStr(), "out_of_range");
    EXPECT_STREQ(exception.getMessage().cStr(), "String::operator[]");
    EXPECT_FALSE(exception.getStackTrace().isEmpty());
}

TEST_F(TracedExceptionTest, WhatGivesTypeAndMessage)
{
    EXPECT_STREQ(TracedException(String("bad_alloc"), String("orvanta::allocatePtr")).what(),
                 "bad_alloc: orvanta::allocatePtr");
    // An empty message leaves just the type and an empty type just the message, with no ": " in
    // either case.
    EXPECT_STREQ(TracedException(String("unknown"), String()).what(), "unknown");
    EXPECT_STREQ(TracedException(String(), String("where")).what(), "where");
}

struct WrapCase {
    const char* name;
    std::function<void()> thrower;
    const char* type;
};

TEST_F(TracedExceptionTest, WrapsCaughtExceptions)
{
    // The wrapper's type comes from the cause: what() of a std::exception, a fixed text for
    // anything else thrown, and the full what() of a wrapped TracedException. In every row the
    // message is the one given to the wrapper.
    const WrapCase cases[] = {
        {"standard exception", [] { throw std::runtime_error("disk on fire"); }, "disk on fire"},
        {"int", [] { throw 42; }, "non-std exception"},
        {"text", [] { throw "text"; }, "non-std exception"},
        // A traced exception keeps its type and message through the wrapping.
        {"traced exception", [] { throw TracedException(String("bad_alloc"), String("orvanta::allocatePtr")); },
         "bad_alloc: orvanta::allocatePtr"},
    };
    for (const WrapCase& test : cases) {
        const TracedException wrapped(capture(test.thrower), String("Addon::publishExternalEvent"));
        EXPECT_STREQ(wrapped.getType().cStr(), test.type) << test.name;
        EXPECT_STREQ(wrapped.getMessage().cStr(), "Addon::publishExternalEvent") << test.name;
    }
    // A null exception_ptr gives an empty type.
    const TracedException empty(std::exception_ptr(), String("edge"));
    EXPECT_TRUE(empty.getType().isEmpty());
}

TEST_F(TracedExceptionTest, WrapsAStandardException)
{
    const std::out_of_range cause("vector index");
    const TracedException wrapped(cause, String("TabControl::getTabPanel"));
    // The type is the cause's what() text, not the name of its class.
    EXPECT_STREQ(wrapped.getType().cStr(), "vector index");
    EXPECT_STREQ(wrapped.what(), "vector index: TabControl::getTabPanel");
}

TEST_F(TracedExceptionTest, CopiesAllThreeTexts)
{
    const TracedException original(String("t"), String("m"));
    // Copy construction and assignment both bring over the type, the message and the stack trace,
    // and assignment replaces the target's own texts.
    TracedException copy(original);
    EXPECT_STREQ(copy.getType().cStr(), "t");
    EXPECT_STREQ(copy.getMessage().cStr(), "m");
    EXPECT_STREQ(copy.getStackTrace().cStr(), original.getStackTrace().cStr());
    TracedException assigned(String("x"), String("y"));
    assigned = original;
    EXPECT_STREQ(assigned.what(), "t: m");
    EXPECT_STREQ(assigned.getStackTrace().cStr(), original.getStackTrace().cStr());
}

TEST_F(TracedExceptionTest, IsCaughtAsAStandardException)
{
    try {
        throw TracedException(String("out_of_range"), String("List::find"));
    } catch (const std::exception& caught) {
        EXPECT_STREQ(caught.what(), "out_of_range: List::find");
    }
}

// Splits "number name 0xhex" into its parts; false when the line has another form.
bool parseStackLine(const std::string& line, unsigned long& number, std::string& name)
{
    // The number ends at the first blank and the address starts at the last " 0x", so a name
    // holding blanks or an earlier " 0x" stays whole. At least one character must lie between the
    // two parts.
    const std::size_t blank = line.find(' ');
    const std::size_t address = line.rfind(" 0x");
    if (blank == std::string::npos || blank == 0 || address == std::string::npos || address <= blank + 1) {
        return false;
    }
    const std::string digits = line.substr(0, blank);
    const std::string hex = line.substr(address + 3);
    // The address must be non-empty lower-case hex, and the number only decimal digits.
    if (digits.find_first_not_of("0123456789") != std::string::npos || hex.empty() ||
        hex.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return false;
    }
    number = std::stoul(digits);
    name = line.substr(blank + 1, address - blank - 1);
    return true;
}

TEST_F(TracedExceptionTest, StackTraceLinesCountDownToZero)
{
    const std::vector<std::string> lines = linesOf(orvanta::getStackTrace(0));
    ASSERT_FALSE(lines.empty());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        unsigned long number = 0;
        std::string name;
        ASSERT_TRUE(parseStackLine(lines[index], number, name)) << lines[index];
        EXPECT_EQ(number, lines.size() - index - 1) << lines[index];
        EXPECT_FALSE(name.empty());
    }
}

TEST_F(TracedExceptionTest, SkippingFramesShortensTheTrace)
{
    const std::size_t all = linesOf(orvanta::getStackTrace(0)).size();
    // Skipping one more frame removes exactly one line, and a skip beyond the stack's depth gives
    // an empty trace.
    EXPECT_EQ(linesOf(orvanta::getStackTrace(1)).size(), all - 1);
    EXPECT_TRUE(orvanta::getStackTrace(1000).isEmpty()) << "fewer frames than skip + 2";
}

TEST_F(TracedExceptionTest, SetStackTraceReplacesTheTrace)
{
    TracedException exception(String("t"), String("m"));
    // setStackTrace captures again with the given skip and replaces the stored trace, so a large
    // skip empties it and 0 fills it again.
    exception.setStackTrace(1000);
    EXPECT_TRUE(exception.getStackTrace().isEmpty());
    exception.setStackTrace(0);
    EXPECT_FALSE(exception.getStackTrace().isEmpty());
}

}  // namespace
