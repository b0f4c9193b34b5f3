// The writer's fast paths against straightforward references, on random input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/DataBufferOut.h"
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

namespace orvanta {
namespace {

// Replaces each entity character in turn, amp first, everywhere in text.
std::string referenceEscape(std::string text)
{
    for (const XMLEntity& entity : xmlEntities) {
        const std::string reference = std::string("&") + entity.name + ";";
        for (std::size_t at = text.find(entity.character); at != std::string::npos;
             at = text.find(entity.character, at + reference.size()))
            text.replace(at, 1, reference);
    }
    return text;
}

TEST(XMLWriterFastPath, EscapingMatchesReplacingEntityByEntity)
{
    const std::vector<std::string> pieces = {"&", "<", ">", "\"", "'", "a", " ", "é", "€", "amp;", "\n", "text"};
    std::mt19937 random(27);
    for (int round = 0; round < 20000; ++round) {
        std::string input;
        const int count = std::uniform_int_distribution<int>(0, 12)(random);
        for (int index = 0; index < count; ++index)
            input += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        const std::string expected = referenceEscape(input);

        String text(input.c_str());
        ASSERT_EQ(std::string(XMLWriter::escape(text).cStr()), expected) << input;

        String written;
        {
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
    outputs.block.assign(block.getData() != nullptr ? block.getData() : "", static_cast<std::size_t>(block.getSize()));
    GSPtr pointer = nullptr;
    {
        DataBufferOut stream(pointer);
        XMLWriter writer(&stream);
        EXPECT_TRUE(writer.write(root, declaration, indent, lineBreaks, true));
    }
    outputs.pointer.assign(pointer != nullptr ? pointer : "", static_cast<std::size_t>(getPtrSize(pointer)));
    disposePtr(pointer);
    return outputs;
}

TEST(XMLWriterFastPath, RecordsWrittenToAStringMatchTheOtherTargets)
{
    using testing::TestNode;
    std::mt19937 random(2027);
    for (int round = 0; round < 12; ++round) {
        const int recordCount = std::uniform_int_distribution<int>(0, 400)(random);
        std::vector<String> values;
        values.reserve(static_cast<std::size_t>(recordCount) * 3);
        std::vector<std::unique_ptr<TestNode>> records;
        TestNode root("records", false, "p");
        for (int index = 0; index < recordCount; ++index) {
            auto record = std::make_unique<TestNode>("record");
            for (const char* tag : {"id", "name", "note"}) {
                values.emplace_back(randomText(random).c_str());
                String* value = &values.back();
                const bool attribute = tag[0] == 'i';
                record->makers.push_back([value, tag, attribute](bool attributesOnly) -> ShippingPtr {
                    if (attributesOnly != attribute)
                        return nullptr;
                    return std::make_unique<XMLTypeProxy<String>>(value, tag, attribute);
                });
            }
            TestNode* child = record.get();
            root.makers.push_back([child](bool attributesOnly) -> ShippingPtr {
                if (attributesOnly)
                    return nullptr;
                return std::make_unique<XMLAssemblyProxy>(child);
            });
            records.push_back(std::move(record));
        }
        const bool lineBreaks = round % 3 != 0;
        const Outputs outputs = writeToEveryTarget(root, round % 2 == 0, round % 4 < 2, lineBreaks);
        ASSERT_FALSE(outputs.block.empty());
        ASSERT_EQ(outputs.text, outputs.block) << "round " << round;
        ASSERT_EQ(outputs.text, outputs.pointer) << "round " << round;
    }
}

TEST(XMLWriterFastPath, StringTargetTakesRandomPiecesAsTheyWereWritten)
{
    // Pieces cut anywhere, even inside a character, so that the buffer's end splits characters.
    std::mt19937 random(61440);
    for (int round = 0; round < 20; ++round) {
        std::string expected;
        while (expected.size() < 200000)
            expected += randomText(random);
        String text("head:");
        {
            DataBufferOut stream(text);
            std::size_t at = 0;
            while (at < expected.size()) {
                const std::size_t piece = std::min<std::size_t>(
                    expected.size() - at, std::uniform_int_distribution<std::size_t>(0, round % 2 == 0 ? 7 : 70000)(random));
                stream.write(expected.data() + at, static_cast<std::int32_t>(piece));
                at += piece;
            }
        }
        ASSERT_EQ(std::string(text.cStr()), "head:" + expected) << "round " << round;
        ASSERT_EQ(text.getByteCount(), static_cast<std::int32_t>(expected.size() + 5));
    }
}


// A field as a stream writes it, "0" put before a single character.
std::string referenceField(int value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str().size() < 2 ? "0" + stream.str() : stream.str();
}

std::string referenceDateTime(const DateTime& value, int format)
{
    std::string text;
    if (format == 0 || format == 1 || format == 3) {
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
        DateTime value(any(random) % 12000, any(random) % 12 + 1, any(random) % 28 + 1, any(random) % 24,
                       any(random) % 60, any(random) % 60);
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
