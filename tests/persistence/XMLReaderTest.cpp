/*
 * Runs XMLReader over documents and files and checks what lands in small test records. A record is
 * an XMLAssembly: the reader asks getChild for each element or attribute by tag and prefix, feeds
 * text to the proxy it returns through readText, and calls finishRead when the element ends; a
 * null child is skipped. The table test covers the syntax one row at a time. Later tests cover
 * byte-order marks, nesting depth, declared encodings, reference names and empty-element tags. The
 * random tests compare attributes against the same values written as elements, and whole files
 * against the texts they were made from.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/DataBufferIn.h"
#include "foundation/DataFile.h"
#include "support/TemporaryFolder.h"
#include "persistence/PersistenceFixtures.h"
#include "persistence/XMLArray.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLTypeProxy.h"

namespace orvanta {
namespace {

using testing::readXML;

// The record read by the table: an attribute, a text, a number and a flag.
class Sample : public XMLAssembly {
public:
    // The prefix is ignored, so "ns:text" also finds the text field, as the prefixes row expects.
    ShippingPtr getChild(const String& tag, const String&) override
    {
        for (std::size_t index = 0; index < tags.size(); ++index) {
            if (tag == tags[index])
                return makeChild(index, false);
        }
        return nullptr;
    }
    std::uint64_t getChildCount() const override { return tags.size(); }
    // Only index 0 passes true as the third argument, as the count child of Range below does; in
    // these tests both are read from attributes.
    ShippingPtr makeChild(std::uint64_t index, bool) override
    {
        switch (index) {
        case 0:
            return std::make_unique<XMLTypeProxy<String>>(&attribute, tags[0], true);
        case 1:
            return std::make_unique<XMLTypeProxy<String>>(&text, tags[1]);
        case 2:
            return std::make_unique<XMLTypeProxy<std::int32_t>>(&number, tags[2]);
        case 3:
            return std::make_unique<XMLTypeProxy<bool>>(&flag, tags[3]);
        default:
            return nullptr;
        }
    }
    const char* getTag() const override { return "sample"; }

    static constexpr std::array<const char*, 4> tags = {"attr", "text", "number", "flag"};
    // The fields start at sentinels ("-" and -1), so the table can tell an untouched field from
    // one that was read.
    String attribute{"-"};
    String text{"-"};
    std::int32_t number = -1;
    bool flag = false;
};

// name labels a failure, ok is readXML's expected result, and the last three are the fields
// afterwards, which keep their sentinels when nothing reaches them.
struct ReadCase {
    const char* name;
    const char* xml;
    bool ok;
    const char* attribute;
    const char* text;
    std::int32_t number;
};

// A failed read keeps what it filled before the error, as the "element left open" and "wrong end
// tag" rows show. An empty element leaves its field at the sentinel, and undecodable references
// become "?". An unterminated reference stays literal in content and in instruction data, but
// fails the read in a tag name or an instruction's target. A flag text of yes fails the whole
// read. Numbers clamp at the 32-bit limits.
const ReadCase readCases[] = {
    {"empty input", "", true, "-", "-", -1},
    {"declaration and comments only", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", true, "-", "-", -1},
    {"root element", "<sample attr=\"a\"><text>t</text><number>5</number></sample>", true, "a", "t", 5},
    {"bare children", "<text>t</text>\n<number>5</number>", true, "-", "t", 5},
    {"apostrophe attribute", "<sample attr='x &lt; y'/>", true, "x < y", "-", -1},
    {"mixed quotes", "<sample attr='say \"hi\"'/>", true, "say \"hi\"", "-", -1},
    {"blanks inside tags", "<sample  attr = \"v\" ><text >t</text ><number\t>2</number></sample >", true, "v", "t", 2},
    {"blank before slash", "<sample><text /><number>3</number></sample>", true, "-", "-", 3},
    {"empty element keeps value", "<sample><text></text></sample>", true, "-", "-", -1},
    {"white space is text", "<sample><text> a b </text></sample>", true, "-", " a b ", -1},
    {"comment holding markup", "<sample><!-- a > <text>no</text> --><text>yes</text></sample>", true, "-", "yes", -1},
    {"cdata kept raw", "<sample><text><![CDATA[a > b &amp; <c>]]></text></sample>", true, "-", "a > b &amp; <c>", -1},
    {"processing instruction", "<?style href=\"x\"?><sample><text>p</text></sample>", true, "-", "p", -1},
    {"prefixes", "<ns:sample ns:attr=\"q\"><ns:text>a</ns:text></ns:sample>", true, "q", "a", -1},
    {"unknown elements skipped", "<sample><extra a=\"1\"><deep>1</deep><x/></extra><text>a</text><more/></sample>",
     true, "-", "a", -1},
    {"references", "<sample><text>&#x41;&#65;&#x4142;&#9;&amp;&apos;&quot;&gt;</text></sample>", true, "-",
     "AAAB\t&'\">", -1},
    {"undecodable references", "<sample><text>&#x4a;|&#20;|&#233;|&nbsp;|&#0;|&#x;</text></sample>", true, "-",
     "?|?|?|?|?|?", -1},
    {"unterminated reference", "<sample><text>a &#x41 b</text></sample>", true, "-", "a &#x41 b", -1},
    {"unknown end tag mismatch", "<sample><extra></other></sample>", false, "-", "-", -1},
    {"element left open", "<sample><text>a</text>", false, "-", "a", -1},
    {"wrong end tag", "<sample><text>a</sample>", false, "-", "a", -1},
    {"tag without name", "<sample><></sample>", false, "-", "-", -1},
    {"end tag without name", "<sample></></sample>", false, "-", "-", -1},
    {"unclosed bracket", "<sample", false, "-", "-", -1},
    {"'>' in a quoted value", "<sample attr=\"a>b\"><text>t</text></sample>", true, "a>b", "t", -1},
    {"'>' in apostrophes beside a quote", "<sample attr='x\">y>z'/>", true, "x\">y>z", "-", -1},
    {"'/>' in a quoted value", "<sample attr=\"/>\"/>", true, "/>", "-", -1},
    {"quote left open past '>'", "<sample attr=\"a>b", false, "-", "-", -1},
    {"attribute without quotes", "<sample attr=x/>", false, "-", "-", -1},
    {"attribute without value", "<sample attr/>", false, "-", "-", -1},
    {"attribute without name", "<sample =\"x\"/>", false, "-", "-", -1},
    {"flag that is no flag", "<sample><flag>yes</flag></sample>", false, "-", "-", -1},
    {"document type", "<!DOCTYPE sample><sample/>", false, "-", "-", -1},
    {"reference in tag names", "<sample><te&#x78;t>a</te&#x78;t></sample>", true, "-", "a", -1},
    {"unterminated reference in a start tag", "<sample><te&xt>a</te&xt></sample>", false, "-", "-", -1},
    {"unterminated reference in an end tag", "<sample><text>a</text&></sample>", false, "-", "a", -1},
    {"unterminated reference in an instruction", "<?x&ml?><sample><text>a</text></sample>", false, "-", "-", -1},
    {"instruction of a target only", "<?pi?><sample><text>p</text></sample>", true, "-", "p", -1},
    {"instruction of data", "<?pi data?><sample><text>p</text></sample>", true, "-", "p", -1},
    {"instruction of code", "<?php echo 1 ?><sample><text>p</text></sample>", true, "-", "p", -1},
    {"instruction of a half attribute", "<?pi a=\"?><sample><text>p</text></sample>", true, "-", "p", -1},
    {"instruction of an unterminated reference", "<?pi a & b?><sample><text>p</text></sample>", true, "-", "p", -1},
    {"instruction of data in the root", "<sample><?pi data?><text>p</text></sample>", true, "-", "p", -1},
    {"instruction of data after the root", "<sample><text>p</text></sample>\n<?pi data?>", true, "-", "p", -1},
    {"instruction of attributes after the root", "<sample><text>p</text></sample><?style href=\"x\"?>", true, "-", "p",
     -1},
    {"instruction named like the declaration", "<?xml-stylesheet x?><sample><text>p</text></sample>", true, "-", "p",
     -1},
    {"declaration without attribute values", "<?xml version?><sample><text>p</text></sample>", false, "-", "-", -1},
    {"number past the 32-bit range", "<sample><number>3000000000</number></sample>", true, "-", "-", 2147483647},
    {"number past the 32-bit range below", "<sample><number>-3000000000</number></sample>", true, "-", "-",
     -2147483647 - 1},
};

TEST(XMLReaderTest, ReadsTheTable)
{
    // A fresh record for each row, so one row's fields never carry over into the next.
    for (const ReadCase& c : readCases) {
        Sample sample;
        EXPECT_EQ(readXML(c.xml, sample), c.ok) << c.name;
        EXPECT_STREQ(sample.attribute.cStr(), c.attribute) << c.name;
        EXPECT_STREQ(sample.text.cStr(), c.text) << c.name;
        EXPECT_EQ(sample.number, c.number) << c.name;
    }
}

TEST(XMLReaderTest, NulByteEndsTheRead)
{
    Sample sample;
    using namespace std::string_literals;
    // The std::string literal keeps the embedded NUL; a plain C string would end just before it.
    EXPECT_FALSE(readXML("<sample><text>a\0b</text></sample>"s, sample));
}

// A file whose text ends inside a character (after its byte-order mark) is
// not a document: the read fails rather than taking what lies past the end.
TEST(XMLReaderTest, AFileEndingInsideACharacterDoesNotRead)
{
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-32 big-endian mark, 3 bytes", "\0\0\xFE\xFF\xFF\xFF\xFF"s},
        {"UTF-32 mark, 1 byte", "\xFF\xFE\0\0<"s},
        {"UTF-32 mark, 2 bytes", "\xFF\xFE\0\0<\0"s},
        {"UTF-32 mark, 3 bytes", "\xFF\xFE\0\0<\0\0"s},
        {"UTF-32, an element and 3 bytes", "\xFF\xFE\0\0<\0\0\0a\0\0\0/\0\0\0>\0\0\0<\0\0"s},
        {"UTF-16 mark, 1 byte", "\xFF\xFE<"s},
        {"UTF-16, an element and 1 byte", "\xFF\xFE<\0a\0/\0>\0<"s},
    };
    // Read through a real file and DataBufferIn, so encoding detection sees the byte-order mark.
    // Each case ends one to three bytes short of a whole character.
    TemporaryFolder folder;
    for (const auto& c : cases) {
        DataFile file(String(folder.write("cut.xml", c.bytes).c_str()), DataFile::ReadMode);
        DataBufferIn stream(&file, DataBufferIn::DetectEncoding);
        XMLReader reader(&stream);
        Sample sample;
        EXPECT_FALSE(reader.read(sample)) << c.name;
    }
}

TEST(XMLReaderTest, DeepNestingFailsInsteadOfExhaustingTheStack)
{
    // 100000 unclosed levels must make the read fail rather than crash. 100 levels of unknown
    // elements, closed again, must still read, and the text after them must still arrive.
    std::string deep;
    for (int level = 0; level < 100000; ++level)
        deep += "<a>";
    Sample sample;
    EXPECT_FALSE(readXML(deep, sample));

    std::string fine = "<sample>";
    for (int level = 0; level < 100; ++level)
        fine += "<a>";
    for (int level = 0; level < 100; ++level)
        fine += "</a>";
    fine += "<text>deep</text></sample>";
    EXPECT_TRUE(readXML(fine, sample));
    EXPECT_STREQ(sample.text.cStr(), "deep");
}

TEST(XMLReaderTest, DeclaredSingleByteEncodingIsDecoded)
{
    // The single byte under the declared single-byte encoding must arrive as the same two bytes
    // the UTF-8 document below gives directly.
    std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><sample><text>caf\xE9</text></sample>";
    Sample sample;
    ASSERT_TRUE(readXML(latin, sample));
    EXPECT_STREQ(sample.text.cStr(), "caf\xC3\xA9");

    std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sample><text>caf\xC3\xA9</text></sample>";
    ASSERT_TRUE(readXML(utf8, sample));
    EXPECT_STREQ(sample.text.cStr(), "caf\xC3\xA9");
}

// C3 A9 is "é" in UTF-8 and the two characters "Ã©" in a single-byte code: the text shows which
// encoding the stream read it in.
TEST(XMLReaderTest, DeclaredEncodingAppliesToTheRestOfTheDocument)
{
    struct Case {
        const char* declaration;
        const char* text;
    };
    // No declaration, a declaration without an encoding, and UTF-8 all leave the bytes as they
    // are. Each single-byte name decodes them as two characters, koi8-r included, though
    // encodingFromName gives it 0. An instruction other than xml does not set the encoding.
    const Case cases[] = {
        {"", "\xC3\xA9"},
        {"<?xml version=\"1.0\"?>", "\xC3\xA9"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "\xC3\xA9"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "\xC3\x83\xC2\xA9"},
        {"<?xml version='1.0' encoding='windows-1252' ?>", "\xC3\x83\xC2\xA9"},
        {"<?xml version=\"1.0\" encoding=\"koi8-r\"?>", "\xC3\x83\xC2\xA9"},
        {"<?other encoding=\"ISO-8859-1\"?>", "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        Sample sample;
        ASSERT_TRUE(readXML(std::string(c.declaration) + "<sample><text>\xC3\xA9</text></sample>", sample))
            << c.declaration;
        EXPECT_STREQ(sample.text.cStr(), c.text) << c.declaration;
    }
}

TEST(XMLReaderTest, EncodingNames)
{
    struct Case {
        const char* name;
        std::int32_t code;
    };
    // utf-8 matches in either case, several names share one code, and unknown names and the empty
    // name give 0.
    const Case cases[] = {
        {"utf-8", 99},
        {"UTF-8", 99},
        {"utf-16", 100},
        {"ISO-8859-1", 11},
        {"windows-1252", 11},
        {"cp-1250", 12},
        {"iso-8859-13", 13},
        {"windows-1251", 14},
        {"iso-8859-7", 15},
        {"windows-1254", 16},
        {"iso-8859-8", 21},
        {"windows-1256", 22},
        {"tis-620", 31},
        {"Shift-JIS", 32},
        {"big5", 33},
        {"cn-euc", 34},
        {"windows-949", 35},
        {"koi8-r", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodingFromName(String(c.name)), c.code) << c.name;
}

TEST(XMLReaderTest, ResolvesReferenceNames)
{
    struct Case {
        const char* name;
        const char* text;
    };
    // Named references are the five predefined ones, in lower case only. Numeric ones take decimal
    // after # or hex after #x. A number up to 0x7F gives its byte, and #x4142 gives two bytes, AB.
    // 0x80, #x4a, non-digits and the empty name give "?".
    const Case cases[] = {
        {"amp", "&"},
        {"lt", "<"},
        {"gt", ">"},
        {"quot", "\""},
        {"apos", "'"},
        {"#65", "A"},
        {"#x41", "A"},
        {"#x4142", "AB"},
        {"#9", "\t"},
        {"#10", "\n"},
        {"#13", "\r"},
        {"#x7F", "\x7F"},
        {"#x80", "?"},
        {"#x4a", "?"},
        {"#abc", "?"},
        {"AMP", "?"},
        {"", "?"},
        // Numbers wider than a character's bytes never wrap into a character.
        {"#x100000041", "?"},
        {"#x10000000000000041", "?"},
        {"#4294967361", "?"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(XMLReader::resolveEntity(String(c.name)).cStr(), c.text) << c.name;
}

// A record whose "range" child refuses an empty-element tag without its "count".
class Ranged : public XMLAssembly {
public:
    class Range : public XMLAssembly {
    public:
        // Range holds its owner by reference, so the count it reads and the finishRead calls it
        // counts land in the Ranged under test.
        explicit Range(Ranged& owner) : owner(owner) {}
        ShippingPtr getChild(const String& tag, const String&) override
        {
            return tag == "count" ? makeChild(0, true) : nullptr;
        }
        std::uint64_t getChildCount() const override { return 1; }
        ShippingPtr makeChild(std::uint64_t, bool) override
        {
            return std::make_unique<XMLTypeProxy<std::int32_t>>(&owner.count, "count", true);
        }
        const char* getTag() const override { return "range"; }
        // Asked only for an empty-element tag, after its attributes, since count="2" passes. It
        // accepts the tag only when a nonzero count has arrived.
        bool readEmpty() override { return owner.count != 0; }
        bool finishRead() override
        {
            ++owner.finished;
            return true;
        }
        Ranged& owner;
    };
    ShippingPtr getChild(const String& tag, const String&) override
    {
        // Every lookup makes a new Range; all of them share the owner's count.
        return tag == "range" ? std::make_unique<Range>(*this) : nullptr;
    }
    std::uint64_t getChildCount() const override { return 1; }
    ShippingPtr makeChild(std::uint64_t, bool) override { return std::make_unique<Range>(*this); }
    const char* getTag() const override { return "ranged"; }

    std::int32_t count = 0;
    int finished = 0;
};

TEST(XMLReaderTest, OnlyAnEmptyElementTagIsAskedWhetherItMayBeEmpty)
{
    struct Case {
        const char* xml;
        bool ok;
        int finished;
    };
    // An open-and-close pair is never asked, so an empty range with count 0 still reads and
    // finishes. A refused empty tag fails the read and skips finishRead.
    const Case cases[] = {
        {"<ranged><range count=\"2\"/></ranged>", true, 1},
        {"<ranged><range/></ranged>", false, 0},
        {"<ranged><range></range></ranged>", true, 1},
        {"<ranged><range count=\"0\"></range></ranged>", true, 1},
    };
    for (const Case& c : cases) {
        Ranged ranged;
        EXPECT_EQ(readXML(c.xml, ranged), c.ok) << c.xml;
        EXPECT_EQ(ranged.finished, c.finished) << c.xml << ": finishRead follows an accepted empty tag";
    }
}

TEST(XMLReaderTest, WriterOutputReadsBack)
{
    // The values hold every character that needs escaping in an attribute or in text, plus a line
    // break, so the writer's escaping and the reader's decoding must undo each other.
    Sample written;
    written.attribute = "a\"&<'>";
    written.text = "line\nnext & more";
    written.number = 42;
    written.flag = true;
    std::string file = testing::writeFile(written);

    Sample read;
    ASSERT_TRUE(readXML(file, read));
    EXPECT_STREQ(read.attribute.cStr(), written.attribute.cStr());
    EXPECT_STREQ(read.text.cStr(), written.text.cStr());
    EXPECT_EQ(read.number, 42);
    EXPECT_TRUE(read.flag);
}

// Random inputs against straightforward references: attributes against reading their
// elements as a document, files of records against the values they were made from.

// The test record that also notes every text given to it.
class Noted : public Sample {
public:
    // Keeps each text handed to the record itself, in order and each closed by "|", and accepts
    // it, so a text on only one side shows up in the comparison.
    bool readText(const String& given) override
    {
        texts += given.cStr();
        texts += "|";
        return true;
    }

    std::string texts;
};

// Besides the record's own fields, the names include unknown ones, prefixed forms, names with an
// empty part on either side of the colon and the root's own tag.
const char* const attributeNames[] = {"attr",   "text",    "number", "flag",  "other",
                                      "sample", "ns:attr", "x:",     ":text", "a:b"};
// Pieces include a raw & and <, a bad reference, both quotes, a tab and CR LF, so the attribute
// and element forms must agree on how they treat each one.
const char* const valuePieces[] = {"a",     "7",   "-3", "true", " ",  "\xC3\xA4", "&amp;", "&lt;",
                                   "&#65;", "&x;", "&",  "<",    "\"", "'",        "\t",    "\r\n"};

TEST(XMLReaderRandomInput, AttributesReadAsTheirElementsReadAsADocument)
{
    std::mt19937 random(27);
    std::uniform_int_distribution<std::size_t> nameOf(0, std::size(attributeNames) - 1);
    std::uniform_int_distribution<std::size_t> pieceOf(0, std::size(valuePieces) - 1);
    std::uniform_int_distribution<int> small(0, 3);
    for (int round = 0; round < 500; ++round) {
        std::string tag = "<sample";
        std::string elements;
        for (int count = small(random) + 1; count > 0; --count) {
            const std::string name = attributeNames[nameOf(random)];
            const char quote = small(random) % 2 == 0 ? '"' : '\'';
            std::string value;
            // An even count of 0 to 6 pieces is drawn; a piece starting with the chosen quote is
            // dropped, since it would end the value early.
            for (int length = small(random) * 2; length > 0; --length) {
                const std::string piece = valuePieces[pieceOf(random)];
                if (piece[0] != quote)
                    value += piece;
            }
            tag += " " + name + "=" + quote + value + quote;
            elements += "<" + name + ">" + value + "</" + name + ">\n";
        }
        // An empty-element tag, so the attributes are the only content. The reference side reads
        // the elements as a whole document with no root, as the table's "bare children" row
        // allows.
        tag += "/>";

        Noted fast;
        const bool fastRead = testing::readXML(tag, fast);
        Noted reference;
        const bool referenceRead = testing::readXML(elements, reference);
        ASSERT_EQ(fastRead, referenceRead) << tag;
        EXPECT_EQ(fast.attribute, reference.attribute) << tag;
        EXPECT_EQ(fast.text, reference.text) << tag;
        EXPECT_EQ(fast.number, reference.number) << tag;
        EXPECT_EQ(fast.flag, reference.flag) << tag;
        // texts must match too, so the record must be handed the same texts, in the same order, on
        // both sides.
        EXPECT_EQ(fast.texts, reference.texts) << tag;
    }
}

// The records of a file: one per "sample" start tag.
class Items : public XMLArray {
public:
    ShippingPtr getChild(const String& tag, const String&) override
    {
        // Each sample start tag appends a new Noted and hands out a proxy over it, so records keep
        // file order; other tags are skipped.
        if (!(tag == "sample"))
            return nullptr;
        items.push_back(std::make_unique<Noted>());
        return std::make_unique<XMLAssemblyProxy>(items.back().get());
    }
    std::uint64_t getChildCount() const override { return items.size(); }
    ShippingPtr makeChild(std::uint64_t index, bool) override
    {
        return index < items.size() ? std::make_unique<XMLAssemblyProxy>(items[index].get()) : nullptr;
    }
    const char* getTag() const override { return "items"; }

    // Each unique_ptr keeps its record at a fixed address while the vector grows, so proxies made
    // from get() stay valid.
    std::vector<std::unique_ptr<Noted>> items;
};

struct Made {
    std::string attribute;
    std::string text;
};

// A text with its escaped form: references, line ends and characters of every length.
void randomText(std::mt19937& random, std::size_t length, std::string& plain, std::string& escaped)
{
    // Pairs of plain text and its written form: & and < are escaped, and multi-byte characters
    // pass through as they are. The last pair's plain side is replaced below.
    static const std::array<std::pair<const char*, const char*>, 9> pieces = {{{"a", "a"},
                                                                               {"Z", "Z"},
                                                                               {" ", " "},
                                                                               {"\n", "\n"},
                                                                               {"&", "&amp;"},
                                                                               {"<", "&lt;"},
                                                                               {"\xC3\xA4", "\xC3\xA4"},
                                                                               {"\xE2\x82\xAC", "\xE2\x82\xAC"},
                                                                               {"\xF0\x9F\x98\x80", "&#x41;"}}};
    std::uniform_int_distribution<std::size_t> pieceOf(0, pieces.size() - 1);
    for (; length > 0; --length) {
        const auto& piece = pieces[pieceOf(random)];
        // A character reference gives its ASCII character.
        plain += std::string(piece.second) == "&#x41;" ? "A" : piece.first;
        escaped += piece.second;
    }
}

TEST(XMLReaderRandomInput, FilesOfRecordsGiveTheTextsTheyWereMadeFrom)
{
    const TemporaryFolder folder;
    std::mt19937 random(29);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int round = 0; round < 6; ++round) {
        std::vector<Made> made;
        // The CR LF line ends and tab indents fall between records and must not reach their
        // fields.
        std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<items>\r\n";
        // Long texts cross the file's read blocks.
        const std::size_t longest = round % 2 == 0 ? 200000 : 40;
        for (int index = 0; index < 300; ++index) {
            Made item;
            std::string attribute;
            std::string text;
            randomText(random, length(random), item.attribute, attribute);
            // Indexes 7, 107 and 207 take the long length. On even rounds that is 200000 pieces,
            // up to six bytes each when escaped.
            randomText(random, index % 100 == 7 ? longest : length(random), item.text, text);
            document += "\t<sample attr=\"" + attribute + "\"><text>" + text + "</text></sample>\r\n";
            made.push_back(item);
        }
        document += "</items>\r\n";
        // Written to a file and read through DataBufferIn, so the reader works on the file's
        // stream rather than on a string in memory.
        DataFile file(String(folder.write("items.xml", document).c_str()), DataFile::ReadMode);
        DataBufferIn stream(&file, DataBufferIn::DetectEncoding);
        XMLReader reader(&stream);
        Items items;
        // getLine gives the line where the reader stopped, for the failure message.
        ASSERT_TRUE(reader.read(items)) << "round " << round << " line " << reader.getLine();
        ASSERT_EQ(items.items.size(), made.size());
        // An empty text is given to nobody: the record keeps its "-".
        const auto expected = [](const std::string& text) { return text.empty() ? std::string("-") : text; };
        for (std::size_t index = 0; index < made.size(); ++index) {
            ASSERT_EQ(std::string(items.items[index]->attribute.cStr()), expected(made[index].attribute)) << index;
            ASSERT_EQ(std::string(items.items[index]->text.cStr()), expected(made[index].text)) << index;
        }
    }
}

}  // namespace
}  // namespace orvanta
