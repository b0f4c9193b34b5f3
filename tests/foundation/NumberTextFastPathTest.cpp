// Whole numbers to and from text against the streams that read and wrote them before.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "foundation/Formatting.h"
#include "foundation/String.h"

namespace orvanta {
namespace {

template <typename T>
Parsed<T> streamReference(const std::string& text)
{
    Parsed<T> result;
    if (text.empty())
        return result;
    std::istringstream stream(text);
    T value = T();
    stream >> value;
    result.valid = !stream.fail() && !stream.bad();
    result.value = value;
    return result;
}

template <typename T>
void expectSameParse(const std::string& text, Parsed<T> parsed)
{
    const Parsed<T> expected = streamReference<T>(text);
    ASSERT_EQ(parsed.valid, expected.valid) << "\"" << text << "\"";
    ASSERT_EQ(parsed.value, expected.value) << "\"" << text << "\"";
}

TEST(NumberTextFastPath, ParsingMatchesAStreamOnRandomTexts)
{
    const std::string pieces[] = {"0", "1", "5", "9",     "-",          "+",          " ",
                                  "x", ".", "e", "99999", "4294967295", "2147483648", "18446744073709551616",
                                  "\t"};
    std::mt19937 random(27);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int count = std::uniform_int_distribution<int>(0, 5)(random);
        for (int index = 0; index < count; ++index)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
        const String value(text.c_str());
        expectSameParse(text, parseInt(value));
        expectSameParse(text, parseUnsigned(value));
        expectSameParse(text, parseInt64(value));
        expectSameParse(text, parseUInt64(value));
    }
}

template <typename T>
std::string streamText(T value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

TEST(NumberTextFastPath, WritingMatchesAStreamOnRandomNumbers)
{
    std::mt19937_64 random(27);
    for (int round = 0; round < 20000; ++round) {
        const std::uint64_t bits = random() >> std::uniform_int_distribution<int>(0, 63)(random);
        String text;
        ASSERT_EQ(std::string(text.setNumber(static_cast<std::int16_t>(bits)).cStr()),
                  streamText(static_cast<std::int16_t>(bits)));
        ASSERT_EQ(std::string(text.setNumber(static_cast<std::uint16_t>(bits)).cStr()),
                  streamText(static_cast<std::uint16_t>(bits)));
        ASSERT_EQ(std::string(text.setNumber(static_cast<std::int32_t>(bits)).cStr()),
                  streamText(static_cast<std::int32_t>(bits)));
        ASSERT_EQ(std::string(text.setNumber(static_cast<std::uint32_t>(bits)).cStr()),
                  streamText(static_cast<std::uint32_t>(bits)));
        ASSERT_EQ(std::string(text.setNumber(static_cast<std::int64_t>(bits)).cStr()),
                  streamText(static_cast<std::int64_t>(bits)));
        ASSERT_EQ(std::string(text.setNumber(bits).cStr()), streamText(bits));
    }
    for (std::int64_t limit : {std::numeric_limits<std::int64_t>::min(), std::int64_t{0}, std::int64_t{-1}}) {
        String text;
        EXPECT_EQ(std::string(text.setNumber(limit).cStr()), streamText(limit));
    }
}

}  // namespace
}  // namespace orvanta
