/*
 * Checks the exact bytes XMLWriter produces: whole files and bare module blocks from a
 * PackageStore, small TestNode trees rendered under each flag combination, and direct writes to a
 * DataBufferOut. A TestNode gets its children and attributes from "makers", callbacks that return
 * a proxy for one value, and writeXML renders the tree with the declaration, indent, line-break
 * and prefix flags given. Escaping is compared, on thousands of random texts, with
 * referenceEscape, a simple run-by-run version. That comparison covers escape() called on its own,
 * writeText, and values written as attributes and as element text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "foundation/DataBufferOut.h"
#include "foundation/MemoryBlock.h"
#include "persistence/PackageStore.h"
#include "persistence/PersistenceFixtures.h"
#include "persistence/HostType.h"
#include "persistence/XMLTypeProxy.h"
#include "persistence/XMLUnitProxy.h"
#include "persistence/XMLWriter.h"

namespace orvanta {
namespace {

using testing::SettingsPackage;
using testing::TestNode;
using testing::writeFile;
using testing::writeXML;

std::string blockText(const MemoryBlock& block)
{
    // The length comes from getSize rather than a terminator, so the comparison sees exactly the
    // block's bytes; a null data pointer is replaced by an empty literal.
    return std::string(block.getData() != nullptr ? block.getData() : "", static_cast<std::size_t>(block.getSize()));
}

// A store holding two packages, the migration package set before the add-on package.
class SmallStore : public ::testing::Test {
protected:
    SmallStore() : store("frameworkPreferenceStore")
    {
        SettingsPackage addon('ADNP', "addonPrefs");
        addon.label = "x";
        addon.count = 3;
        SettingsPackage migration('MGRP', "migrationPrefs");
        migration.label = "m";
        store.setPackage(migration, false);
        // The expected file lists addonPrefs first although it is set second, so the written order
        // does not follow the order of setPackage calls.
        store.setPackage(addon, false);
    }

    PackageStore store;
};

TEST_F(SmallStore, FileIsByteExact)
{
    // In file form, label is written as an attribute and count as a child element, each level is
    // indented by one tab, and a package with no child elements closes itself with "/>".
    EXPECT_EQ(writeFile(store), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                "<frameworkPreferenceStore>\n"
                                "\t<addonPrefs label=\"x\">\n"
                                "\t\t<count>3</count>\n"
                                "\t</addonPrefs>\n"
                                "\t<migrationPrefs label=\"m\"/>\n"
                                "</frameworkPreferenceStore>\n");
}

TEST_F(SmallStore, ModuleDataHasNoDeclarationLayoutOrEnclosingElement)
{
    // With no code list, the block holds only the packages, with no declaration, no layout and no
    // enclosing store element.
    std::unique_ptr<MemoryBlock> block = store.saveToMemoryBlock();
    EXPECT_EQ(blockText(*block), "<addonPrefs label=\"x\"><count>3</count></addonPrefs><migrationPrefs label=\"m\"/>");

    // With a code list, packages come out in the list's order, and 'XXXX', which the store lacks,
    // is passed over while written still reports true.
    TypeList codes = {'MGRP', 'ADNP', 'XXXX'};
    bool written = false;
    block = store.saveToMemoryBlock(&codes, &written);
    EXPECT_TRUE(written);
    EXPECT_EQ(blockText(*block), "<migrationPrefs label=\"m\"/><addonPrefs label=\"x\"><count>3</count></addonPrefs>");
}

TEST(XMLWriterTest, FlagsShapeTheLayout)
{
    struct Case {
        bool declaration, indent, lineBreaks;
        const char* text;
    };
    // The third case asks for indentation without line breaks and gets no tabs, so indentation
    // only shows when line breaks are on.
    const Case cases[] = {
        {true, true, true, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<r>\n\t<n>v</n>\n</r>\n"},
        {true, false, true, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<r>\n<n>v</n>\n</r>\n"},
        {true, true, false, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><r><n>v</n></r>"},
        {false, false, false, "<r><n>v</n></r>"},
    };
    String value("v");
    TestNode root("r");
    // The maker's flag says whether only attributes are asked for; this one returns the same
    // element proxy either way.
    root.makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&value, "n"); });
    for (const Case& c : cases)
        EXPECT_EQ(writeXML(root, c.declaration, c.indent, c.lineBreaks, false), c.text);
}

TEST(XMLWriterTest, EscapesTextAndAttributesAmpersandFirst)
{
    // Every entity character appears, and "&lt;" as well: an existing entity is escaped again, so
    // "&lt;" becomes "&amp;lt;" and no ampersand added by the escaping is escaped a second time.
    String text("a&b<c>d\"e'f &lt;");
    TestNode root("r");
    root.makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&text, "t", true); });
    // Returns no proxy when only attributes are asked for, so n is made only when the element's
    // contents are written.
    root.makers.push_back([&](bool attributesOnly) -> ShippingPtr {
        if (attributesOnly)
            return nullptr;
        return std::make_unique<XMLTypeProxy<String>>(&text, "n");
    });
    const char* escaped = "a&amp;b&lt;c&gt;d&quot;e&apos;f &amp;lt;";
    EXPECT_EQ(writeXML(root, false, false, false, false),
              std::string("<r t=\"") + escaped + "\"><n>" + escaped + "</n></r>");

    String plain("x<y");
    // escape can also be called on its own, outside any write.
    EXPECT_STREQ(XMLWriter::escape(plain).cStr(), "x&lt;y");
}

TEST(XMLWriterTest, TwoWritesWithoutLineBreaksFollowEachOther)
{
    String out;
    {
        DataBufferOut stream;
        stream.setTarget(out);
        XMLWriter writer(&stream);
        TestNode first("a");
        TestNode second("b");
        // Without line breaks nothing is written after a root, so the second write follows the
        // first directly, and a node with no content closes itself.
        EXPECT_TRUE(writer.write(first, false, false, false, false));
        EXPECT_TRUE(writer.write(second, false, false, false, false));
    }
    EXPECT_STREQ(out.cStr(), "<a/><b/>");
}

TEST(XMLWriterTest, UnitWithEmptyTextStaysOnOneLine)
{
    String empty;
    TestNode root("r");
    root.makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&empty, "n"); });
    // An empty value still writes separate open and close tags, on one line, rather than a
    // self-closing element.
    EXPECT_EQ(writeXML(root, false, true, true, false), "<r>\n\t<n></n>\n</r>\n");
}

TEST(XMLWriterTest, PrefixesAreWrittenOnlyWhenAsked)
{
    String value("1");
    // The node carries the prefix "q"; the last argument of writeXML decides whether prefixes are
    // written at all.
    TestNode root("r", true, "q");
    root.makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&value, "a", true, "p"); });
    EXPECT_EQ(writeXML(root, false, false, false, true), "<q:r p:a=\"1\"/>");
    EXPECT_EQ(writeXML(root, false, false, false, false), "<r a=\"1\"/>");
}

TEST(XMLWriterTest, UnitThatCannotWriteFailsTheElementButNotTheAttribute)
{
    HostType bad(9, "host");
    TestNode element("r");
    element.makers.push_back([&](bool) { return std::make_unique<XMLUnitProxy>(&bad); });
    // As an element, this unit leaves the output cut off after its own start tag, with nothing
    // closed.
    EXPECT_EQ(writeXML(element, false, false, false, false), "<r><host>");

    HostType badAttribute(9, "host", true);
    TestNode attribute("r");
    attribute.makers.push_back([&](bool) { return std::make_unique<XMLUnitProxy>(&badAttribute); });
    // As an attribute, the same kind of unit leaves an empty value, and the element still closes
    // normally.
    EXPECT_EQ(writeXML(attribute, false, false, false, false), "<r host=\"\"/>");
}

// The escaping as it was written first: a String built run by run, entity by entity.
String& referenceEscape(String& text)
{
    const char* bytes = text.cStr();
    // A text with no entity character is returned untouched, without building a copy.
    if (std::strpbrk(bytes, "&'><\"") == nullptr)
        return text;
    // Each byte is compared once and the output is never scanned again, so the order of this table
    // does not affect the result.
    const std::pair<char, const char*> entities[] = {
        {'&', "amp"}, {'\'', "apos"}, {'>', "gt"}, {'<', "lt"}, {'"', "quot"}};
    String escaped;
    const char* run = bytes;
    // run marks the first byte not yet copied. For "a<b", the '<' copies "a", adds "&lt;" and
    // moves run to "b", and the tail is appended after the loop, giving "a&lt;b".
    for (const char* at = bytes; *at != '\0'; ++at) {
        // Only these ASCII bytes are matched; multi-byte and malformed bytes are copied unchanged.
        for (const auto& [character, name] : entities) {
            if (*at != character)
                continue;
            escaped.append(run, static_cast<std::int32_t>(at - run));
            escaped += "&";
            escaped += name;
            escaped += ";";
            run = at + 1;
            break;
        }
    }
    // Appends the bytes after the last entity, or all of them when the last byte needed no
    // escaping.
    escaped += run;
    text = escaped;
    return text;
}

// A text of random pieces: entity characters, ASCII, multi-byte characters, and at
// times malformed bytes at its start, in its middle or at its end.
String randomWriterText(std::mt19937& random)
{
    // Pieces include single entity characters, plain ASCII, two- and three-byte UTF-8 sequences,
    // and an existing entity to test escaping a second time.
    static const char* const pieces[] = {"&", "<", ">", "\"", "'", "a", "bc", " ", "\xC3\xA9", "\xE2\x82\xAC", "&lt;"};
    std::uniform_int_distribution<int> piece(0, static_cast<int>(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> count(0, 12);
    std::uniform_int_distribution<int> malformed(0, 5);
    String text;
    // In one text out of six, one to three 0xFF bytes come first: 1 + (0..5) % 3 gives a count
    // from 1 to 3.
    if (malformed(random) == 0)
        text = String(1 + malformed(random) % 3, '\xFF');
    // Zero to twelve pieces are added, so a text may be empty or hold only the malformed start.
    for (int index = count(random); index > 0; --index) {
        text.append(pieces[piece(random)]);
        // After any piece, with one chance in six, the length grows by one byte filled with 0xFE,
        // placing a malformed byte in the middle or at the end.
        if (malformed(random) == 0)
            text.setLength(text.getByteCount() + 1, '\xFE');
    }
    return text;
}

TEST(XMLWriterTest, EscapingWritesWhatTheRunByRunEscapingMade)
{
    // A fixed seed makes all 3000 rounds the same on every run, so a failure can be repeated; the
    // raw bytes are printed with it.
    std::mt19937 random(27);
    for (int round = 0; round < 3000; ++round) {
        const String text = randomWriterText(random);
        const std::string bytes = text.cStr();

        // Both escapes work on copies, so text stays as generated for the checks that follow.
        String fast(text);
        String reference(text);
        ASSERT_EQ(std::string(XMLWriter::escape(fast).cStr()), referenceEscape(reference).cStr()) << bytes;

        String written;
        {
            DataBufferOut stream(written);
            XMLWriter writer(&stream);
            writer.writeText(text);
        }
        String copy(text);
        // An empty text is expected to write nothing.
        const std::string expected = text.isEmpty() ? "" : referenceEscape(copy).cStr();
        ASSERT_EQ(std::string(written.cStr()), expected) << bytes;

        String value(text);
        TestNode root("r");
        root.makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&value, "t", true); });
        root.makers.push_back([&](bool attributesOnly) -> ShippingPtr {
            if (attributesOnly)
                return nullptr;
            return std::make_unique<XMLTypeProxy<String>>(&value, "n");
        });
        String unitText;
        unitText = value;
        const std::string escapedUnit = referenceEscape(unitText).cStr();
        // The attribute always holds the escaped text, while an empty value leaves the element's
        // text empty, as in "<n></n>".
        const std::string element = unitText.isEmpty() ? "" : escapedUnit;
        ASSERT_EQ(writeXML(root, false, false, false, false), "<r t=\"" + escapedUnit + "\"><n>" + element + "</n></r>")
            << bytes;
    }
}

}  // namespace
}  // namespace orvanta
