// Delimited reads over runs of plain text against a character-by-character reference.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DataBufferIn.h"
#include "foundation/DataFile.h"
#include "foundation/String.h"
#include "support/TemporaryFolder.h"

namespace orvanta {
namespace {

// What one read up to a delimiter gives: the text, and the line and column after it.
struct Piece {
    std::string text;
    std::int32_t line = 0;
    std::int32_t column = 0;
};

// Splits valid UTF-8 input at each delimiter, counting every character as the stream does:
// CR starts a line, LF too unless right after CR, and every character adds a column.
std::vector<Piece> referencePieces(const std::string& input, char delimiter)
{
    std::vector<Piece> pieces(1);
    std::int32_t line = 1;
    std::int32_t column = 0;
    bool afterCR = false;
    for (std::size_t at = 0; at < input.size();) {
        const auto lead = static_cast<unsigned char>(input[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead == '\r') {
            ++line;
            column = 0;
            afterCR = true;
        } else if (lead == '\n') {
            if (!afterCR) {
                ++line;
                column = 0;
            }
            afterCR = false;
        } else {
            afterCR = false;
        }
        ++column;
        if (lead == static_cast<unsigned char>(delimiter)) {
            pieces.back().line = line;
            pieces.back().column = column;
            pieces.emplace_back();
        } else {
            pieces.back().text.append(input, at, length);
        }
        at += length;
    }
    pieces.back().line = line;
    pieces.back().column = column;
    return pieces;
}

TEST(DataStreamScan, DelimitedReadsMatchCharacterByCharacterReading)
{
    const std::vector<std::string> alphabet = {
        "a", "Z", " ", "\t", "\r", "\n", "\r\n", "<",
        ">", "é", "€", "𝄞",  "&",  "ő",  "0",    "plain text run of some length"};
    std::mt19937 random(27);
    TemporaryFolder folder;
    for (int round = 0; round < 400; ++round) {
        std::string input;
        const int count = std::uniform_int_distribution<int>(0, round % 10 == 0 ? 40000 : 60)(random);
        for (int index = 0; index < count; ++index)
            input += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        const std::vector<Piece> expected = referencePieces(input, '<');

        // Every tenth input read from a file: long ones then cross the stream's blocks.
        const bool fromFile = round % 10 == 0;
        const auto open = [&](DataBufferIn& stream, std::optional<DataFile>& file, const std::string& name) {
            if (fromFile) {
                file.emplace(String(folder.write(name + std::to_string(round), input).c_str()), DataFile::ReadMode);
                stream.setSource(&*file, CC_UTF8);
            } else {
                stream.setSource(input.data(), static_cast<std::int32_t>(input.size()), CC_UTF8);
            }
        };
        std::optional<DataFile> file;
        DataBufferIn in;
        open(in, file, "input");
        // The same input read again into std::string texts, which take the same bytes.
        std::optional<DataFile> fileAgain;
        DataBufferIn again;
        open(again, fileAgain, "again");
        // Every third round the bytes are taken in place, as a view that holds until the next read.
        const bool inPlace = round % 3 == 1;
        for (std::size_t index = 0; index < expected.size(); ++index) {
            std::string bytes = "kept";
            std::string_view run;
            std::string spill = "stale";
            const bool last = index + 1 == expected.size();
            const std::int32_t result =
                inPlace ? again.readUntil('<', run, spill, true) : again.readUntil('<', bytes, true);
            ASSERT_EQ(result, last ? DataBufferIn::EndOfSource : DataBufferIn::DelimiterMet) << round;
            if (inPlace)
                bytes += run;
            ASSERT_EQ(bytes, "kept" + expected[index].text) << round << " piece " << index;
            ASSERT_EQ(again.getLine(), expected[index].line) << round << " piece " << index;
            ASSERT_EQ(again.getColumn(), expected[index].column) << round << " piece " << index;
        }
        for (std::size_t index = 0; index < expected.size(); ++index) {
            String text;
            // Both ways in: the byte delimiter's own scan and the general one of a delimiter text.
            const std::int32_t result =
                round % 2 == 0 ? in.readUntil('<', &text, true) : in.readUntil(String("<"), &text, true);
            const bool last = index + 1 == expected.size();
            ASSERT_EQ(result, last ? DataBufferIn::EndOfSource : DataBufferIn::DelimiterMet) << round;
            ASSERT_EQ(std::string(text.cStr()), expected[index].text) << round << " piece " << index;
            ASSERT_EQ(in.getLine(), expected[index].line) << round << " piece " << index;
            ASSERT_EQ(in.getColumn(), expected[index].column) << round << " piece " << index;
        }
    }
}

}  // namespace
}  // namespace orvanta
