// JSON read from outside the host: nesting bounded at the limit, messages
// that quote a value in part.

#include "standin/JsonDocument.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;

// Joins piece times times; a count of zero or less gives an empty string.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Arrays nested depth deep.
std::string arrays(int depth)
{
    return repeated("[", depth) + repeated("]", depth);
}

// Objects nested depth deep, each under the key "a".
std::string objects(int depth)
{
    // Puts depth - 1 wrappers around an innermost {}, so depth 1 gives {} and depth 3 gives {"a":
    // {"a": {}}}.
    return repeated("{\"a\": ", depth - 1) + "{}" + repeated("}", depth - 1);
}

TEST(JsonDocument, NestingIsBoundedAtTheLimit)
{
    // Counts levels of arrays and objects together; the expected message below puts this at 512.
    const int limit = API::JsonNestingLimit;
    const struct {
        const char* what;
        std::string text;
        bool parses;
    } cases[] = {
        {"arrays at the limit", arrays(limit), true},
        {"arrays past the limit", arrays(limit + 1), false},
        {"arrays far past the limit", arrays(60000), false},
        {"objects at the limit", objects(limit), true},
        {"objects past the limit", objects(limit + 1), false},
        {"mixed past the limit", repeated("[{\"a\": ", limit / 2) + "[]" + repeated("}]", limit / 2), false},
        {"brackets inside a text", "[\"" + repeated("[{", 5000) + "\"]", true},
        {"brackets after an escaped quote", "[\"\\\"" + repeated("[{", 5000) + "\"]", true},
        {"a long list of objects", "[" + repeated("{\"a\": [1]}, ", 20000) + "{}]", true},
        {"a long flat array", "[" + repeated("1, ", 100000) + "1]", true},
        {"a scalar", "7", true},
    };
    // A section nested too deep is refused with std::invalid_argument and a fixed message. Other
    // syntax faults throw json::parse_error instead, as the checks after the loop show.
    for (const auto& test : cases) {
        if (test.parses) {
            EXPECT_NO_THROW(API::parseJsonDocument(test.text)) << test.what;
            continue;
        }
        try {
            API::parseJsonDocument(test.text);
            ADD_FAILURE() << test.what << ": parsed";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "arrays and objects nest deeper than 512 levels") << test.what;
        }
    }
    // Below the limit, the result equals what plain json::parse gives.
    EXPECT_EQ(API::parseJsonDocument(arrays(3)), json::parse("[[[]]]"));
    EXPECT_THROW(API::parseJsonDocument("[1, "), json::parse_error);
    // A fault before a nest too deep is the one reported.
    EXPECT_THROW(API::parseJsonDocument("[1 2, " + arrays(limit + 1) + "]"), json::parse_error);
    // Empty input counts as a syntax fault, not as a missing document.
    EXPECT_THROW(API::parseJsonDocument(""), json::parse_error);
}

// Text is quoted and cut at 40 bytes with "..." added, never splitting a UTF-8 character. With 39
// 'a's followed by a two-byte character, the cut would fall inside that character, so the
// character is dropped whole. Non-empty arrays and objects are shown only as [...] and {...}.
TEST(JsonDocument, ExcerptsQuoteAValueInPart)
{
    const struct {
        const char* what;
        json value;
        std::string excerpt;
    } cases[] = {
        {"null", json(), "null"},
        {"flag", json(true), "true"},
        {"number", json(2.5), "2.5"},
        {"short text", json("abc"), "\"abc\""},
        {"text of 40 bytes", json(std::string(40, 'a')), "\"" + std::string(40, 'a') + "\""},
        {"text of 41 bytes", json(std::string(41, 'a')), "\"" + std::string(40, 'a') + "...\""},
        // 39 bytes, then a two-byte character across the cut.
        {"cut inside a character", json(std::string(39, 'a') + "\u00e6" + std::string(10, 'b')),
         "\"" + std::string(39, 'a') + "...\""},
        {"text with quotes", json("say \"hi\""), "\"say \\\"hi\\\"\""},
        {"empty array", json::array(), "[]"},
        {"array", json::array({1, 2}), "[...]"},
        {"empty object", json::object(), "{}"},
        {"object", json{{"a", json::array({1})}}, "{...}"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(API::jsonExcerpt(test.value), test.excerpt) << test.what;
    // Even a document nested to the limit is shown as [...] without its contents being walked.
    EXPECT_EQ(API::jsonExcerpt(API::parseJsonDocument(arrays(API::JsonNestingLimit))), "[...]");
}

}  // namespace
