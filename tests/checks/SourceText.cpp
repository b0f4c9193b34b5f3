/*
 * Reads source files and reduces their text to code alone for the checks. codeOnly copies the text
 * and walks it once as a state machine, turning comment and string characters into spaces while
 * keeping every newline, so an offset in the result lies on the same line of the original and
 * lineOf can number it. blank and rawStringEnd serve codeOnly's raw-string case; endsWith is a
 * plain suffix test.
 */
#include "SourceText.h"

#include <fstream>
#include <sstream>

namespace orvanta::checks {

std::string readFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as stored, carriage returns included, so offsets taken later
    // match the file on disk.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The range is clipped to the code's size, so a raw string that runs to the end of the text is
// blanked safely; newlines stay, so line numbers do not move.
void blank(std::string& code, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && i < code.size(); ++i)
        if (code[i] != '\n')
            code[i] = ' ';
}

// A raw string R"delimiter( ... )delimiter" starting at the quote; answers
// the offset past it, or 0 when the quote does not open one.
std::size_t rawStringEnd(const std::string& code, std::size_t quote)
{
    // Only a quote right after an R can open a raw string; the R itself is left in the code.
    if (quote == 0 || code[quote - 1] != 'R')
        return 0;
    const std::size_t open = code.find('(', quote);
    // This caps the delimiter at 16 characters: a quote at 10 with its '(' at 27 is accepted, with
    // the '(' at 28 it is not.
    if (open == std::string::npos || open - quote > 17)
        return 0;
    // For R"x(a)x" the closing text is )x followed by a quote.
    const std::string close = ")" + code.substr(quote + 1, open - quote - 1) + "\"";
    const std::size_t end = code.find(close, open);
    // An unterminated raw string counts as running to the end of the text.
    return end == std::string::npos ? code.size() : end + close.size();
}

}  // namespace

std::string codeOnly(const std::string& text, Directives directives)
{
    std::string code = text;
    // LineStart exists so that a '#' is a directive only as the first non-blank character of a
    // line.
    enum class State { LineStart, Code, Line, Block, String, Character, Directive } state = State::LineStart;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (state) {
        case State::LineStart:
            if (c == '#' && directives == Directives::Blank) {
                state = State::Directive;
                code[i] = ' ';
                break;
            }
            if (c == ' ' || c == '\t' || c == '\n')
                break;
            state = State::Code;
            // The first non-blank character of a line falls through so Code handles it like any
            // other.
            [[fallthrough]];
        case State::Code:
            if (c == '\n')
                state = State::LineStart;
            else if (c == '/' && next == '/')
                state = State::Line;
            else if (c == '/' && next == '*')
                state = State::Block;
            else if (c == '"') {
                if (const std::size_t end = rawStringEnd(code, i)) {
                    blank(code, i, end);
                    // One less than the end, because the loop's ++i then lands just past the raw
                    // string; its quotes are blanked along with its contents.
                    i = end - 1;
                } else {
                    state = State::String;
                }
            } else if (c == '\'')
                state = State::Character;
            // Only the first character of a comment's opener is blanked here; the second is
            // blanked on the next pass by the Line or Block state.
            if (state == State::Line || state == State::Block)
                code[i] = ' ';
            break;
        case State::Line:
            if (c == '\n')
                state = State::LineStart;
            else
                code[i] = ' ';
            break;
        case State::Directive:
            // A directive runs on over escaped line breaks.
            if (c == '\\' && next == '\n')
                code[i++] = ' ';
            else if (c == '\n')
                state = State::LineStart;
            else
                code[i] = ' ';
            break;
        case State::Block:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                ++i;
                state = State::Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            break;
        case State::String:
            // The escape and the character after it are blanked together, so an escaped quote does
            // not end the string; the quotes that open and close an ordinary string stay.
            if (c == '\\' && next != '\n') {
                code[i] = code[i + 1] = ' ';
                ++i;
            } else if (c == '"') {
                state = State::Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            break;
        case State::Character:
            // Character literals are kept, but a backslash skips the next character so that an
            // escaped quote does not end the literal.
            if (c == '\\')
                ++i;
            else if (c == '\'')
                state = State::Code;
            break;
        }
    }
    return code;
}

std::size_t lineOf(const std::string& text, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i)
        line += text[i] == '\n' ? 1 : 0;
    return line;
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The size test comes first so that the subtraction cannot wrap around.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace orvanta::checks
