// The writer's fast paths against straightforward references, on random input.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/DataBufferOut.h"
#include "foundation/DataFile.h"
#include "foundation/DateTime.h"
#include "foundation/Memory.h"
#include "foundation/MemoryBlock.h"
#include "foundation/String.h"
#include "persistence/PersistenceFixtures.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLDateTime.h"
#include "persistence/XMLEntities.h"
#include "persistence/XMLTypeProxy.h"
#include "persistence/XMLWriter.h"
#include "support/RandomPieces.h"

#include <unistd.h>

namespace orvanta {
namespace {

// Replaces each entity character in turn, amp first, everywhere in text.
std::string referenceEscape(std::string text)
{
    // Each pass rescans from the inserted reference's end, so the '&' it adds is never found again
    // by the same entity. For example, with amp, "a&b" becomes "a&amp;b" and the next search
    // starts at 1 + 5 = 6.
    for (const XMLEntity& entity : xmlEntities) {
        const std::string reference = std::string("&") + entity.name + ";";
        for (std::size_t at = text.find(entity.character); at != std::string::npos;
             at = text.find(entity.character, at + reference.size()))
            text.replace(at, 1, reference);
    }
    return text;
}

// Random strings built from entity characters, multibyte letters and text that looks already
// escaped go both through XMLWriter::escape and through writeText on a String stream. Both must
// give exactly the reference's result.
TEST(XMLWriterFastPath, EscapingMatchesReplacingEntityByEntity)
{
    // "amp;" makes inputs like "&amp;" possible, which must be escaped again to "&amp;amp;" and
    // not left as they are.
    const std::vector<std::string> pieces = {"&", "<", ">", "\"", "'", "a", " ", "é", "€", "amp;", "\n", "text"};
    // A fixed seed makes every failing input reproducible; the failing input is streamed into the
    // assertion message.
    std::mt19937 random(27);
    for (int round = 0; round < 20000; ++round) {
        std::string input = randomPieces(random, pieces, 12);
        const std::string expected = referenceEscape(input);

        String text(input.c_str());
        ASSERT_EQ(std::string(XMLWriter::escape(text).cStr()), expected) << input;

        String written;
        {
            // The stream lives in its own scope so that its flush and destruction have finished
            // before written is read.
            DataBufferOut stream(written);
            XMLWriter writer(&stream);
            writer.writeText(String(input.c_str()));
            stream.flush();
        }
        ASSERT_EQ(std::string(written.cStr()), expected) << input;
    }
}

// Random texts of whole characters, now and then long enough to span the stream's buffer.
std::string randomText(std::mt19937& random)
{
    static const std::vector<std::string> pieces = {"a", "bc", " ", "&", "<", "\"", "é", "€", "😀", "\n", "\t"};
    // One draw in ten (value 0 of 0..9) takes up to 30000 pieces, at most 4 bytes each. The rest
    // take at most 20 pieces, so most texts stay short.
    const int count = std::uniform_int_distribution<int>(0, 9)(random) == 0
                          ? std::uniform_int_distribution<int>(0, 30000)(random)
                          : std::uniform_int_distribution<int>(0, 20)(random);
    std::string text;
    for (int index = 0; index < count; ++index)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    return text;
}

// What the writer puts into a String, into a memory block and into a growing host pointer.
struct Outputs {
    std::string text;
    std::string block;
    std::string pointer;
};

// The same tree is written three times with the same flags, the last argument turning prefixes on.
// Each stream is closed by its scope before its target is read back.
Outputs writeToEveryTarget(XMLShipping& root, bool declaration, bool indent, bool lineBreaks)
{
    Outputs outputs;
    String text;
    {
        DataBufferOut stream(text);
        XMLWriter writer(&stream);
        EXPECT_TRUE(writer.write(root, declaration, indent, lineBreaks, true));
    }
    outputs.text = text.cStr();
    MemoryBlock block;
    {
        DataBufferOut stream(block);
        XMLWriter writer(&stream);
        EXPECT_TRUE(writer.write(root, declaration, indent, lineBreaks, true));
    }
    // An empty block may have no data, so an empty literal with size 0 stands in for it.
    outputs.block.assign(block.getData() != nullptr ? block.getData() : "", static_cast<std::size_t>(block.getSize()));
    GSPtr pointer = nullptr;
    {
        DataBufferOut stream(pointer);
        XMLWriter writer(&stream);
        EXPECT_TRUE(writer.write(root, declaration, indent, lineBreaks, true));
    }
    // The host pointer is grown by the stream from null; its size comes from getPtrSize, and it is
    // freed here after copying.
    outputs.pointer.assign(pointer != nullptr ? pointer : "", static_cast<std::size_t>(getPtrSize(pointer)));
    disposePtr(pointer);
    return outputs;
}

// Each round builds a flat list of records with one attribute and two element values each. The
// String target's bytes must equal those of the block and host-pointer targets.
TEST(XMLWriterFastPath, RecordsWrittenToAStringMatchTheOtherTargets)
{
    using testing::TestNode;
    std::mt19937 random(2027);
    for (int round = 0; round < 12; ++round) {
        const int recordCount = std::uniform_int_distribution<int>(0, 400)(random);
        std::vector<String> values;
        // The makers keep pointers into values, so reserving every slot up front stops
        // emplace_back from reallocating and leaving those pointers dangling.
        values.reserve(static_cast<std::size_t>(recordCount) * 3);
        std::vector<std::unique_ptr<TestNode>> records;
        TestNode root("records", false, "p");
        for (int index = 0; index < recordCount; ++index) {
            auto record = std::make_unique<TestNode>("record");
            for (const char* tag : {"id", "name", "note"}) {
                values.emplace_back(randomText(random).c_str());
                String* value = &values.back();
                // Only "id" starts with 'i', so each record has one attribute and two child
                // elements.
                const bool attribute = tag[0] == 'i';
                // A value is handed out only in the pass that matches its kind: attributes when
                // attributesOnly is true, elements otherwise.
                record->makers.push_back([value, tag, attribute](bool attributesOnly) -> ShippingPtr {
                    if (attributesOnly != attribute)
                        return nullptr;
                    return std::make_unique<XMLTypeProxy<String>>(value, tag, attribute);
                });
            }
            TestNode* child = record.get();
            // Records are elements only, so the root yields nothing in the attribute pass.
            root.makers.push_back([child](bool attributesOnly) -> ShippingPtr {
                if (attributesOnly)
                    return nullptr;
                return std::make_unique<XMLAssemblyProxy>(child);
            });
            // records owns the nodes for the whole round, keeping the raw child pointers captured
            // above valid.
            records.push_back(std::move(record));
        }
        const bool lineBreaks = round % 3 != 0;
        // Rounds cycle through the flags. For example, round 3 gives no declaration (odd), no
        // indent (3 % 4 = 3) and no line breaks (multiple of 3).
        const Outputs outputs = writeToEveryTarget(root, round % 2 == 0, round % 4 < 2, lineBreaks);
        ASSERT_FALSE(outputs.block.empty());
        ASSERT_EQ(outputs.text, outputs.block) << "round " << round;
        ASSERT_EQ(outputs.text, outputs.pointer) << "round " << round;
    }
}

// Bytes written straight to a String stream in random piece sizes must land after the String's
// existing text, unchanged and complete.
TEST(XMLWriterFastPath, StringTargetTakesRandomPiecesAsTheyWereWritten)
{
    // Pieces cut anywhere, even inside a character, so that the buffer's end splits characters.
    std::mt19937 random(61440);
    for (int round = 0; round < 20; ++round) {
        std::string expected;
        while (expected.size() < 200000)
            expected += randomText(random);
        // The String starts non-empty, so the check also proves the stream appends after "head:"
        // and counts its 5 bytes.
        String text("head:");
        {
            DataBufferOut stream(text);
            std::size_t at = 0;
            while (at < expected.size()) {
                const std::size_t piece = std::min<std::size_t>(
                    expected.size() - at,
                    std::uniform_int_distribution<std::size_t>(0, round % 2 == 0 ? 7 : 70000)(random));
                // A piece may be 0 bytes. Even rounds write pieces of at most 7 bytes, odd rounds
                // pieces of up to 70000.
                stream.write(expected.data() + at, static_cast<std::int32_t>(piece));
                at += piece;
            }
        }
        ASSERT_EQ(std::string(text.cStr()), "head:" + expected) << "round " << round;
        ASSERT_EQ(text.getByteCount(), static_cast<std::int32_t>(expected.size() + 5));
    }
}

// The writer as its steps read, without a fast path: every value through its unit's
// writeText, escaped by replacing entity by entity, tags put together as Strings.
class ReferenceWriter {
public:
    // Indentation only takes effect when line breaks are on as well.
    ReferenceWriter(bool indent, bool lineBreaks) : indent_(indent && lineBreaks), lineBreaks_(lineBreaks) {}

    bool write(XMLShipping& root, bool withDeclaration, bool prefixes)
    {
        if (withDeclaration)
            out += std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + (lineBreaks_ ? "\n" : "");
        return writeElement(root, prefixes);
    }

    std::string out;

private:
    // Replacement follows the order of xmlEntities, so the result depends on that order just as
    // referenceEscape does.
    static String escaped(const String& text)
    {
        String copy(text);
        for (const XMLEntity& entity : xmlEntities)
            copy.replaceAll(String(std::string(1, entity.character).c_str()),
                            String((std::string("&") + entity.name + ";").c_str()));
        return copy;
    }

    // A node that is not a Shipping fails the write. Containers put their attributes into the tag
    // name, then write their children. Units write their escaped text between an opening and a
    // closing tag.
    bool writeElement(XMLShipping& node, bool prefixes)
    {
        auto shipping = dynamic_cast<Shipping*>(&node);
        if (shipping == nullptr)
            return false;
        String name(node.getTag());
        const String prefix = prefixes ? String(node.getPrefix()) : String();
        if (auto container = dynamic_cast<ShippingContainer*>(shipping)) {
            // writeAttributes' result picks the tag. On true the element is closed at once with
            // "/>" (kind 3) and nothing more is written. Otherwise an opening tag (kind 2) is
            // followed by children and a closing tag.
            const bool empty = writeAttributes(*container, name, prefixes);
            writeTag(name, prefix, empty ? 3 : 2);
            if (empty)
                return true;
            for (std::uint64_t index = 0; index < container->getChildCount(); ++index) {
                // stopWriting ends the children early but still lets the closing tag be written
                // below.
                if (container->stopWriting())
                    break;
                ShippingPtr child = container->makeChild(index, false);
                // Missing or disabled children are skipped, and so are attribute units met in the
                // element pass. Any other child that is not an XMLShipping, or that fails, fails
                // the whole write.
                if (!child || !child->isEnabled())
                    continue;
                auto unit = dynamic_cast<XMLUnit*>(child.get());
                if (unit != nullptr && unit->isAttribute())
                    continue;
                auto element = dynamic_cast<XMLShipping*>(child.get());
                if (element == nullptr || !writeElement(*element, prefixes))
                    return false;
            }
        } else {
            writeTag(name, prefix, 2);
            if (auto unit = dynamic_cast<ShippingUnit*>(shipping)) {
                String text;
                // A unit whose writeText fails ends the write with no closing tag.
                if (!unit->writeText(text))
                    return false;
                out += escaped(text).cStr();
            }
        }
        // The closing tag takes the node's bare tag, since name has had the attributes appended.
        writeTag(String(node.getTag()), prefix, 5);
        return true;
    }

    // Returns false when the container reports no attributes. It also returns false when any child
    // is missing or is not an attribute unit, though the remaining attributes are still appended.
    // For example, tag "id" with text "a&b" appends ` id="a&amp;b"`.
    bool writeAttributes(ShippingContainer& container, String& name, bool prefixes)
    {
        if (!container.hasAttributes())
            return false;
        bool result = true;
        for (std::uint64_t index = 0; index < container.getChildCount(); ++index) {
            ShippingPtr child = container.makeChild(index, true);
            if (!child) {
                result = false;
                continue;
            }
            if (!child->isEnabled())
                continue;
            auto unit = dynamic_cast<XMLUnit*>(child.get());
            if (unit == nullptr || !unit->isAttribute()) {
                result = false;
                continue;
            }
            String text;
            // writeText's result is ignored here; whatever text it left is written.
            unit->writeText(text);
            name += " ";
            if (prefixes && !String(unit->getPrefix()).isEmpty())
                name += String(unit->getPrefix()) + ":";
            name += String(unit->getTag()) + "=\"" + escaped(text) + "\"";
        }
        return result;
    }

    // kind 2 opens, 3 self-closes and 5 closes. An empty name writes nothing and leaves depth and
    // state unchanged. For example, opening r, opening c, text x, closing c and closing r gives
    // "<r>\n\t<c>x</c>\n</r>\n".
    void writeTag(const String& name, const String& prefix, int kind)
    {
        if (name.isEmpty())
            return;
        std::string head;
        // Decrementing before indenting gives the closing tag the same depth as its opening tag.
        if (kind == 5)
            --depth_;
        // A line break goes before a tag only when it follows an opening tag. An opening tag
        // followed by text therefore stays on one line with that text.
        if (startOpen_ && lineBreaks_ && kind != 5)
            head += "\n";
        // A closing tag right after its own opening tag is not indented, giving "<a>text</a>".
        if (indent_ && (kind != 5 || !startOpen_))
            head += String(depth_, '\t').cStr();
        head += kind == 5 ? "</" : "<";
        if (!prefix.isEmpty())
            head += std::string(prefix.cStr()) + ":";
        std::string text = head + name.cStr();
        if (kind == 2) {
            startOpen_ = true;
            ++depth_;
            text += ">";
        } else {
            text += kind == 3 ? "/>" : ">";
            startOpen_ = false;
            if (lineBreaks_)
                text += "\n";
        }
        out += text;
    }

    // depth_ counts open elements. startOpen_ is true while the last tag written was an opening
    // tag.
    std::int32_t depth_ = 0;
    bool startOpen_ = false;
    bool indent_;
    bool lineBreaks_;
};

// A bound text whose own writeText the writer must ask: it marks the text.
class MarkedText : public XMLTypeProxy<String> {
public:
    using XMLTypeProxy<String>::XMLTypeProxy;
    // The brackets show in the output only if the writer called this override rather than
    // formatting the bound String itself.
    bool writeText(String& out) override
    {
        out = String("[") + *getValuePointer() + "]";
        return true;
    }
};

// A random tree of containers, bound values of every kind the writer treats apart, derived
// units, disabled, missing and misplaced children, with the values it binds.
class RandomTree {
public:
    // The whole tree is built in the constructor. random_ is kept by reference, so the generator
    // must outlive the tree.
    explicit RandomTree(std::mt19937& random) : random_(random) { root = makeNode(0); }

    testing::TestNode* root = nullptr;

private:
    // Uniform in 0..bound-1; bound must be at least 1.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    const char* pick(const std::vector<const char*>& choices)
    {
        return choices[static_cast<std::size_t>(below(static_cast<int>(choices.size())))];
    }

    String* newText()
    {
        // Texts are owned through unique_ptr, so the String addresses captured by makers stay
        // valid as texts_ grows.
        texts_.push_back(std::make_unique<String>(randomText(random_).c_str()));
        String& text = *texts_.back();
        // Now and then a byte that ends the whole characters, written behind the String's back.
        if (below(8) == 0 && text.getLength() > 2)
            *text[text.getLength() / 2] = '\xFF';
        return &text;
    }

    testing::TestNode* makeNode(int depth)
    {
        // Tags include an empty one, which writeTag drops, and a non-ASCII one. Prefixes include
        // null and empty, which add no prefix.
        nodes_.push_back(std::make_unique<testing::TestNode>(pick({"node", "n", "", "élément", "list"}), below(4) != 0,
                                                             pick({nullptr, "", "p", "ns"})));
        testing::TestNode* node = nodes_.back().get();
        // The root gets up to 11 children, deeper nodes up to 5.
        const int children = below(depth == 0 ? 12 : 6);
        for (int index = 0; index < children; ++index)
            node->makers.push_back(makeMaker(depth));
        return node;
    }

    testing::TestNode::Maker makeMaker(int depth)
    {
        // Per child: attribute one time in three, disabled one in six, and one in five returned in
        // both passes. That last case creates misplaced children that both writers must treat
        // alike.
        const bool attribute = below(3) == 0;
        const bool enabled = below(6) != 0;
        const bool everyPass = below(5) == 0;
        const char* tag = pick({"a", "value", "x1", "ü"});
        const char* prefix = pick({nullptr, "", "q"});
        std::function<ShippingPtr()> make;
        // Case 7 (a nested node) can only be drawn below depth 3, which bounds the tree's height.
        // Cases 0 and 1 make plain String values twice as likely as the other kinds.
        switch (below(depth < 3 ? 8 : 7)) {
        case 0:
        case 1: {
            String* text = newText();
            make = [=] { return std::make_unique<XMLTypeProxy<String>>(text, tag, attribute, prefix); };
            break;
        }
        case 2: {
            // The full int32 range includes both extremes, so the longest numbers with a sign get
            // written.
            numbers_.push_back(std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(random_));
            std::int32_t* number = &numbers_.back();
            make = [=] { return std::make_unique<XMLTypeProxy<std::int32_t>>(number, tag, attribute, prefix); };
            break;
        }
        case 3: {
            flags_.push_back(below(2) == 0);
            bool* flag = &flags_.back();
            make = [=] { return std::make_unique<XMLTypeProxy<bool>>(flag, tag, attribute, prefix); };
            break;
        }
        case 4: {
            doubles_.push_back(std::uniform_real_distribution<double>(-1e7, 1e7)(random_));
            double* value = &doubles_.back();
            make = [=] { return std::make_unique<XMLTypeProxy<double>>(value, tag, attribute, prefix); };
            break;
        }
        case 5: {
            String* text = newText();
            make = [=] { return std::make_unique<MarkedText>(text, tag, attribute, prefix); };
            break;
        }
        case 6:
            // A null child stands for a missing one; both writers skip it in the element pass, and
            // in the attribute pass it makes writeAttributes return false.
            make = [] { return ShippingPtr(); };
            break;
        default: {
            testing::TestNode* child = makeNode(depth + 1);
            make = [child] { return std::make_unique<XMLAssemblyProxy>(child); };
            break;
        }
        }
        // The pass filter runs before make, and enabled is applied only to a child that exists.
        return [=](bool attributesOnly) -> ShippingPtr {
            if (!everyPass && attributesOnly != attribute)
                return nullptr;
            ShippingPtr child = make();
            if (child)
                child->setEnabled(enabled);
            return child;
        };
    }

    std::mt19937& random_;
    std::vector<std::unique_ptr<testing::TestNode>> nodes_;
    std::vector<std::unique_ptr<String>> texts_;
    // deque keeps existing elements in place on push_back, so the pointers captured by earlier
    // makers stay valid.
    std::deque<std::int32_t> numbers_;
    std::deque<bool> flags_;
    std::deque<double> doubles_;
};

// What the writer puts into a file.
std::string writeToFile(XMLShipping& root, bool declaration, bool indent, bool lineBreaks, bool prefixes, bool& result)
{
    // The process id keeps concurrent test processes from sharing a file. Removing it first means
    // the file starts empty.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvanta_writer_" + std::to_string(::getpid()) + ".xml");
    std::filesystem::remove(path);
    {
        DataFile file(String(path.string().c_str()), DataFile::ReadWriteMode, DataFile::CreateWhenMissing);
        DataBufferOut stream(file);
        XMLWriter writer(&stream);
        result = writer.write(root, declaration, indent, lineBreaks, prefixes);
    }
    // The file is read only after the scope above has closed the stream and the file, in binary so
    // no line endings are changed.
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(path);
    return text;
}

// The reference writer fixes both the expected result and the expected text. These are checked on
// a String, on a memory block and, every tenth round, on a file. Flags come from the round's
// residues mod 2, 3, 5 and 7.
TEST(XMLWriterFastPath, TreesWrittenAsTheStraightforwardWriterWritesThem)
{
    std::mt19937 random(1859);
    for (int round = 0; round < 300; ++round) {
        RandomTree tree(random);
        const bool declaration = round % 2 == 0;
        const bool indent = round % 3 != 0;
        const bool lineBreaks = round % 5 != 0;
        const bool prefixes = round % 7 != 0;
        ReferenceWriter reference(indent, lineBreaks);
        const bool expected = reference.write(*tree.root, declaration, prefixes);

        String text;
        bool written = false;
        {
            DataBufferOut stream(text);
            XMLWriter writer(&stream);
            written = writer.write(*tree.root, declaration, indent, lineBreaks, prefixes);
        }
        ASSERT_EQ(written, expected) << "round " << round;
        ASSERT_EQ(std::string(text.cStr()), reference.out) << "round " << round;

        MemoryBlock block;
        {
            DataBufferOut stream(block);
            XMLWriter writer(&stream);
            ASSERT_EQ(writer.write(*tree.root, declaration, indent, lineBreaks, prefixes), expected);
        }
        ASSERT_EQ(
            std::string(block.getData() != nullptr ? block.getData() : "", static_cast<std::size_t>(block.getSize())),
            reference.out)
            << "round " << round;

        if (round % 10 == 0) {
            // written is reused here as the out parameter for the file write's result.
            ASSERT_EQ(writeToFile(*tree.root, declaration, indent, lineBreaks, prefixes, written), reference.out)
                << "round " << round;
            ASSERT_EQ(written, expected);
        }
    }
}

// A field as a stream writes it, "0" put before a single character.
std::string referenceField(int value)
{
    std::ostringstream stream;
    stream << value;
    // Pads to two characters. For example, 7 gives "07" and 12 gives "12", while -5 is already two
    // characters and stays "-5".
    return stream.str().size() < 2 ? "0" + stream.str() : stream.str();
}

// Format 0 writes date T time, 1 the date only, 2 the time only, 3 date T time with zone, and 4
// time with zone.
std::string referenceDateTime(const DateTime& value, int format)
{
    std::string text;
    if (format == 0 || format == 1 || format == 3) {
        // The year is written as two fields: 2024 gives "20" + "24", year 5 gives "00" + "05", and
        // 11999 gives "119" + "99".
        text += referenceField(value.getYear() / 100) + referenceField(value.getYear() % 100) + "-" +
                referenceField(value.getMonth()) + "-" + referenceField(value.getDay());
        if (format != 1)
            text += "T";
    }
    if (format != 1)
        text += referenceField(value.getHour()) + ":" + referenceField(value.getMinute()) + ":" +
                referenceField(value.getSecond());
    if (format == 3 || format == 4) {
        int hours = 0;
        int minutes = 0;
        value.getUtcOffset(hours, minutes);
        // A zero offset is written as "Z". Otherwise the sign comes from the offset in minutes,
        // with the absolute hours and the minutes from getUtcOffset.
        if (value.getOffsetMinutes() == 0)
            text += "Z";
        else
            text += std::string(value.getOffsetMinutes() < 0 ? "-" : "+") + referenceField(std::abs(hours)) + ":" +
                    referenceField(minutes);
    }
    return text;
}

TEST(XMLWriterFastPath, DateTimesWrittenAsFieldByField)
{
    std::mt19937 random(27);
    std::uniform_int_distribution<int> any(0, 1 << 20);
    for (int round = 0; round < 5000; ++round) {
        // Years run from 0 to 11999, and days stop at 28 so every month is valid.
        DateTime value(any(random) % 12000, any(random) % 12 + 1, any(random) % 28 + 1, any(random) % 24,
                       any(random) % 60, any(random) % 60);
        // Offsets run from -800 to 799 minutes, on both sides of zero.
        value.setOffsetMinutes(static_cast<std::int16_t>(any(random) % 1600 - 800));
        const int format = round % 5;
        XMLDateTime unit(value, "time");
        unit.setFormat(format);
        String text;
        ASSERT_TRUE(unit.writeText(text));
        ASSERT_EQ(std::string(text.cStr()), referenceDateTime(value, format)) << round;
    }
}

}  // namespace
}  // namespace orvanta
