// The writer's escaping against replacing entity by entity, on random input.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/DataBufferOut.h"
#include "foundation/String.h"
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

}  // namespace
}  // namespace orvanta
