// The writer's escaping against replacing entity by entity, on random input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/DataBufferOut.h"
#include "foundation/DateTime.h"
#include "foundation/String.h"
#include "persistence/XMLDateTime.h"
#include "persistence/XMLEntities.h"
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
