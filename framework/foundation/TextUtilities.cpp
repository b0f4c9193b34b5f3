/*
 * Finds and splits text by character sets and changes its letter case, and it formats DateTime
 * values as fixed-width text. Bracket matching and line splitting both work by repeated
 * findFirstOf searches over the String. splitLines calls findLineBreak once per line to get each
 * break and the start of the next line. The case converters use appendCasedRun to copy one run of
 * text at a time. The two date-text functions are fixed settings of formatDateTime.
 */
#include "foundation/TextUtilities.h"

#include "foundation/DateTime.h"
#include "foundation/Formatting.h"

namespace orvanta {

namespace {

constexpr char LineBreaks[] = "\r\n";
constexpr char WhiteSpace[] = " \t\r\n";
constexpr char SentenceEnds[] = ".?!";
constexpr char Digits[] = "0123456789";

// The one-byte character at position, or NUL when there is none there.
char byteAt(const String& text, std::int32_t position)
{
    // Indexing answers a pointer, and null means the position is outside the text.
    const char* character = text[position];
    return character != nullptr ? *character : '\0';
}

// The number as decimal text, padded on the left with pad to width
// characters; a longer text stays as it is.
String padded(std::int32_t number, std::int32_t width, const String& pad)
{
    // E.g. 7 with width 2 and pad "0" gives "07", while 123 stays "123".
    String text = toString(number);
    text.padLeft(width, pad);
    return text;
}

// Appends the character at position (upper case when capitalise is set) and
// the rest of the run up to the next character of stops in lower case;
// answers the position of that stop (the length when there is none).
std::int32_t appendCasedRun(const String& text, std::int32_t position, const char* stops, bool capitalise,
                            String& result)
{
    // E.g. "hELLO world" at 0 with white space as the stops appends "Hello" and answers 5.
    const String first = text.substring(position, 1);
    result += capitalise ? first.toUpper() : first;
    std::int32_t stop = text.findFirstOf(stops, position + 1);
    if (stop < 0)
        stop = text.getLength();
    result += text.substring(position + 1, stop - position - 1).toLower();
    return stop;
}

}  // namespace

bool findMatchingClose(const String& text, std::int32_t& open, std::int32_t& close, const String& openSet,
                       const String& closing)
{
    // An open of -1 means the search starts at the text's beginning; afterwards open holds the
    // found opening position.
    if (open == -1)
        open = 0;
    open = text.findFirstOf(openSet, open);
    close = open;
    if (open < 0)
        return false;

    const String visited = openSet + closing;
    std::int32_t depth = 1;
    // Depth counts unclosed openings: any hit other than the closing text adds one. E.g.
    // "f(a(b)c)" with "(" and ")" finds open 1, then hits 3, 5 and 7, and ends with close 7.
    while (depth > 0) {
        close = text.findFirstOf(visited, close + 1);
        // An unbalanced text answers false with close set to -1.
        if (close < 0)
            return false;
        if (text.substring(close, 1) == closing)
            --depth;
        else
            ++depth;
    }
    return true;
}

std::pair<std::int32_t, std::int32_t> findLineBreak(const String& text, std::int32_t from, std::int32_t end)
{
    const std::int32_t length = text.getLength();
    if (end == -1 || end > length)
        end = length;
    if (from < 0)
        from = 0;
    // An empty or inverted range skips the search and answers no break.
    const std::int32_t lineBreak = from < end ? text.findFirstOf(LineBreaks, from) : -1;
    if (lineBreak < 0 || lineBreak >= end)
        return {-1, -1};

    std::int32_t next = lineBreak + 1;
    const char first = byteAt(text, lineBreak);
    const char second = next < length ? byteAt(text, next) : '\0';
    // A "\r\n" or "\n\r" pair counts as one break, e.g. "ab\r\ncd" answers break 2 and next 4.
    if ((first == '\r' && second == '\n') || (first == '\n' && second == '\r'))
        ++next;
    // next is -1 when the following line would start at or past end, e.g. "ab\n" answers (2, -1).
    return {lineBreak, next < end ? next : -1};
}

std::int32_t splitLines(const String& text, std::vector<LineRange>& ranges, std::int32_t from, std::int32_t end)
{
    const std::int32_t length = text.getLength();
    if (end == -1 || end > length)
        end = length;
    if (from < 0)
        from = 0;
    std::int32_t appended = 0;
    std::int32_t start = from;
    // Each range excludes its break characters. A break at the very end adds no empty last line,
    // so "a\nb" gives (0, 1) and (2, 1) and answers 2, and an empty range appends nothing.
    while (start < end) {
        const auto [lineBreak, next] = findLineBreak(text, start, end);
        if (lineBreak < 0) {
            ranges.emplace_back(start, end - start);
            ++appended;
            break;
        }
        ranges.emplace_back(start, lineBreak - start);
        ++appended;
        if (next < 0)
            break;
        start = next;
    }
    return appended;
}

// Splits from from to the text's end.
std::int32_t splitLines(const String& text, std::int32_t from, std::vector<LineRange>& ranges)
{
    return splitLines(text, ranges, from, -1);
}

std::int64_t getTrailingNumber(const String& text, std::int32_t position, std::int32_t count)
{
    const String part(text, position, count);
    // The digits must follow at least one other character: "v12" answers 12, while "12", "v" and
    // "" answer -1.
    const std::int32_t lastOther = part.findLastNotOf(Digits);
    if (lastOther < 0 || lastOther + 1 >= part.getLength())
        return -1;
    const Parsed<std::uint32_t> number = parseUnsigned(part.substring(lastOther + 1));
    // A digit run that parseUnsigned reports as invalid also answers -1.
    return number.valid ? static_cast<std::int64_t>(number.value) : -1;
}

String toSentenceCase(const String& text)
{
    String result;
    bool sentenceStart = true;
    std::int32_t position = 0;
    while (position < text.getLength()) {
        const String character = text.substring(position, 1);
        // White space sets the flag, and the next run that starts here is capitalised. Inside a
        // run, white space is copied as it stands because runs only stop at ".?!", so "hELLO
        // wORLD. gOOD" becomes "Hello world. Good".
        if (character.findFirstOf(WhiteSpace) == 0) {
            result += character;
            sentenceStart = true;
            ++position;
        } else if (character.findFirstOf(SentenceEnds) == 0) {
            result += character;
            ++position;
        } else {
            position = appendCasedRun(text, position, SentenceEnds, sentenceStart, result);
            sentenceStart = false;
        }
    }
    return result;
}

String toTitleCase(const String& text)
{
    String result;
    std::int32_t position = 0;
    while (position < text.getLength()) {
        const String character = text.substring(position, 1);
        if (character.findFirstOf(WhiteSpace) == 0) {
            result += character;
            ++position;
        } else {
            // Every run between white spaces starts upper case and goes on lower case, so "hELLO
            // wORLD" becomes "Hello World".
            position = appendCasedRun(text, position, WhiteSpace, true, result);
        }
    }
    return result;
}

String formatDateTime(const DateTime& dateTime, bool withDate, bool withTime, bool withMicroseconds, const String& pad,
                      const String& dateTimeSeparator, const String& dateSeparator, const String& timeSeparator)
{
    String text;
    if (withDate) {
        // The year is written as a two-digit century and two-digit year, e.g. 987 gives "09" then
        // "87", i.e. "0987".
        text += padded(dateTime.getYear() / 100, 2, pad);
        text += padded(dateTime.getYear() % 100, 2, pad);
        text += dateSeparator;
        text += padded(dateTime.getMonth(), 2, pad);
        text += dateSeparator;
        text += padded(dateTime.getDay(), 2, pad);
        // With the date only, the text ends here without the date-time separator.
        if (!withTime)
            return text;
        text += dateTimeSeparator;
    }
    if (withTime) {
        text += padded(dateTime.getHour(), 2, pad);
        text += timeSeparator;
        text += padded(dateTime.getMinute(), 2, pad);
        text += timeSeparator;
        text += padded(dateTime.getSecond(), 2, pad);
        if (withMicroseconds) {
            text += ".";
            // Microseconds are padded to six places, e.g. 123 gives "000123".
            text += padded(dateTime.getMicroseconds(), 6, pad);
        }
    }
    return text;
}

String dateTimeToText(const DateTime& dateTime)
{
    // Gives the form "YYYY-MM-DD hh:mm:ss.uuuuuu".
    return formatDateTime(dateTime, true, true, true, String("0"), String(" "), String("-"), String(":"));
}

String dateTimeToFileText(const DateTime& dateTime)
{
    // With no time separator this gives "YYYY-MM-DD-hhmmss".
    return formatDateTime(dateTime, true, true, false, String("0"), String("-"), String("-"), String());
}

}  // namespace orvanta
