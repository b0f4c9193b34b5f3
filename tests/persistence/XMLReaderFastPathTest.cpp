// The reader's fast paths against straightforward references on random input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/String.h"
#include "persistence/PersistenceFixtures.h"
#include "persistence/XMLAssembly.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLTypeProxy.h"
#include "support/RandomPieces.h"

namespace orvanta {
namespace {

// Decodes references one by one with a find and a replace per reference.
bool referenceUnescape(std::string& bytes)
{
    // The scan resumes after the inserted text, so a replacement is never decoded again:
    // "&amp;lt;" becomes "&lt;", not "<". An ampersand with no semicolon after it stops the scan,
    // keeps the rest as it is and reports false. Everything between & and ; is the name passed to
    // resolveEntity, even when it is empty or holds another &.
    std::size_t at = 0;
    for (;;) {
        const std::size_t ampersand = bytes.find('&', at);
        if (ampersand == std::string::npos)
            return true;
        const std::size_t semicolon = bytes.find(';', ampersand);
        if (semicolon == std::string::npos)
            return false;
        const String name(bytes.substr(ampersand + 1, semicolon - ampersand - 1).c_str());
        const std::string inserted(XMLReader::resolveEntity(name).cStr());
        bytes.replace(ampersand, semicolon - ampersand + 1, inserted);
        at = ampersand + inserted.size();
    }
}

TEST(XMLReaderFastPath, UnescapeMatchesOneReplacePerReference)
{
    // Reference names can be split across pieces, as "&" then "amp" then ";". Decimal and hex
    // forms, empty names and unterminated references all turn up in the random texts.
    const std::vector<std::string> pieces = {"&", ";",  "amp", "lt",  "gt",   "quot", "apos", "#", "x",
                                             "4", "1",  "A",   "F",   "#x26", "&#38", "&amp", "é", "€",
                                             " ", "\n", "&;",  "&#;", "&lt;", "abc",  "0",    "9", "&#x"};
    std::mt19937 random(27);
    for (int round = 0; round < 20000; ++round) {
        const std::string input = randomPieces(random, pieces, 12);
        std::string expected = input;
        const bool expectedComplete = referenceUnescape(expected);
        String text(input.c_str());
        // unescape works in place on the whole text. Both its result and the text must match the
        // reference for every input.
        const bool complete = XMLReader::unescape(text);
        ASSERT_EQ(complete, expectedComplete) << input;
        ASSERT_EQ(std::string(text.cStr()), expected) << input;
    }
}

// A record that notes every child asked for, every text it takes and its values.
class NotingRecord : public XMLAssembly {
public:
    // Notes each lookup with its prefix, then accepts a tag only under the prefix its index
    // expects: "c" needs p, while "a" and "b" need none. So "q:a" and a bare "c" are noted but
    // unknown.
    ShippingPtr getChild(const String& tag, const String& prefix) override
    {
        notes += "child " + std::string(prefix.cStr()) + ":" + tag.cStr() + "\n";
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (tag == names[index] && prefix == (index == 2 ? "p" : ""))
                return makeChild(index, false);
        }
        return nullptr;
    }
    std::uint64_t getChildCount() const override { return names.size(); }
    ShippingPtr makeChild(std::uint64_t index, bool) override
    {
        // Each child proxy targets values[index]. Only index 2 carries the prefix p, which matches
        // the rule in getChild.
        return std::make_unique<XMLTypeProxy<String>>(&values[index], names[index], false, index == 2 ? "p" : nullptr);
    }
    const char* getTag() const override { return "rec"; }
    bool readText(const String& text) override
    {
        notes += "text [" + std::string(text.cStr()) + "]\n";
        return true;
    }
    bool finishRead() override
    {
        notes += "end\n";
        return true;
    }
    // The notes come in arrival order, followed by the three values. Two records compare equal
    // only if they saw the same lookups, texts and end calls in the same order and ended with the
    // same values.
    std::string summary() const
    {
        std::string all = notes;
        for (const String& value : values)
            all += "value [" + std::string(value.cStr()) + "]\n";
        return all;
    }

    // names is shared by getChild and makeChild, and its indexes line up with values.
    static constexpr std::array<const char*, 3> names = {"a", "b", "c"};
    std::array<String, 3> values;
    std::string notes;
};

// Reads attributes straight from the tag as reading them as child elements, each followed by
// a line break, reads them: the same children, texts and values, and the same failures.
TEST(XMLReaderFastPath, AttributesReadAsTheirElements)
{
    // The names include a prefixed match, a bare c that needs a prefix, an unknown prefix, an
    // unknown name and b twice. So failed lookups and repeated children are compared too.
    const std::vector<std::string> names = {"a", "b", "p:c", "c", "q:a", "unknown", "b"};
    // The values mix good and bad references, a raw "<", an apostrophe and a tab, so both forms
    // must agree on decoding, refusals and whitespace.
    const std::vector<std::string> pieces = {"x", " ", "&amp;", "&lt;", "'", "<", "é", "&#65;", "&bad", "\t", "1"};
    std::mt19937 random(27);
    for (int round = 0; round < 5000; ++round) {
        std::string attributes;
        std::string elements;
        const int count = std::uniform_int_distribution<int>(1, 4)(random);
        for (int index = 0; index < count; ++index) {
            const std::string& name = names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random)];
            const std::string value = randomPieces(random, pieces, 4);
            // Apostrophes quote the value only on even rounds and only when it holds none. No
            // piece holds a double quote, so a value never closes its own quotes.
            const char quote = value.find('\'') == std::string::npos && round % 2 == 0 ? '\'' : '"';
            // Blanks around the equals sign must be accepted, as in an ordinary tag.
            attributes += " " + name + " = " + quote + value + quote;
            elements += "<" + name + ">" + value + "</" + name + ">\n";
        }
        // Two rounds in three add a child element and trailing text, so the attributes must be
        // read before the content and the order of notes kept.
        const std::string content = round % 3 == 0 ? "" : "<b>in</b>tail";
        NotingRecord fromAttributes;
        NotingRecord fromElements;
        const bool read = testing::readXML("<rec" + attributes + ">" + content + "</rec>", fromAttributes);
        const bool expected = testing::readXML("<rec>" + elements + content + "</rec>", fromElements);
        ASSERT_EQ(read, expected) << attributes;
        ASSERT_EQ(fromAttributes.summary(), fromElements.summary()) << attributes;
    }
}

// A ">" inside a quoted attribute value belongs to the value: the tag reads as the same tag
// with each such ">" written as its reference, whatever the quotes and lengths around it.
TEST(XMLReaderFastPath, QuotedGreaterThanReadsAsItsReference)
{
    const std::vector<std::string> names = {"a", "b", "p:c"};
    // The long piece pushes values past sixteen bytes, and both quote characters appear, so the
    // choice of quote below matters.
    const std::vector<std::string> pieces = {"x", ">", "'", "\"", " ", "a value longer than sixteen bytes", "é"};
    std::mt19937 random(27);
    for (int round = 0; round < 5000; ++round) {
        std::string raw;
        std::string escaped;
        const int count = std::uniform_int_distribution<int>(1, 3)(random);
        for (int index = 0; index < count; ++index) {
            const std::string& name = names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random)];
            std::string value = randomPieces(random, pieces, 6);
            // The quote the value does not hold; a value holding both loses its apostrophes.
            char quote = value.find('"') == std::string::npos ? '"' : '\'';
            if (quote == '\'' && value.find('\'') != std::string::npos)
                value.erase(std::remove(value.begin(), value.end(), '\''), value.end());
            std::string reference;
            // Only ">" is replaced. Quotes and every other character stay raw on both sides.
            for (char character : value)
                reference += character == '>' ? std::string("&gt;") : std::string(1, character);
            raw += " " + name + "=" + quote + value + quote;
            escaped += " " + name + "=" + quote + reference + quote;
        }
        const std::string content = round % 2 == 0 ? "" : "<b>in</b>";
        NotingRecord fromRaw;
        NotingRecord fromEscaped;
        const bool read = testing::readXML("<rec" + raw + ">" + content + "</rec>", fromRaw);
        const bool expected = testing::readXML("<rec" + escaped + ">" + content + "</rec>", fromEscaped);
        ASSERT_EQ(read, expected) << raw;
        ASSERT_EQ(fromRaw.summary(), fromEscaped.summary()) << raw;
    }
}

}  // namespace
}  // namespace orvanta
