/*
 * Keeps a String's characters with two run maps, styles and rulers, which every constructor but
 * the copying one, clear and assignText reset to one run each. Edits keep the maps in step with
 * the text: resize drops runs from the cut on, append shifts the other string's style runs by the
 * old character count and hands its rulers to later paragraphs, and replace is built from
 * substring, resize and append. Run starts are unsigned character positions.
 */
#include "elements/StyledString.h"

#include "foundation/TextUtilities.h"

#include <optional>
#include <tuple>

namespace orvanta {

namespace {

TextStyle* newDefaultStyle()
{
    return new TextStyle(0, StyledString::DefaultStyleSize);
}

TextRuler* newDefaultRuler()
{
    return new TextRuler();
}

// Counts in the run maps are unsigned: -1 becomes "to the end" and a
// negative position lies past any text.
std::uint32_t unsignedOf(std::int32_t value)
{
    return static_cast<std::uint32_t>(value);
}

// The first character position whose byte offset in text is at or beyond
// bytes; past every run when bytes reaches beyond the text.
std::uint32_t firstCharacterFrom(const String& text, std::int32_t bytes)
{
    // Past the text the answer is ToEnd, so nothing is dropped; otherwise the cut follows the
    // whole characters within bytes, or the character that straddles bytes.
    if (bytes > text.getByteCount())
        return ApplicationMap<TextStyle>::ToEnd;
    const std::int32_t whole = text.getLength(bytes);
    return unsignedOf(text.getByteCount(whole) == bytes ? whole : whole + 1);
}

template <class Runs>
void dropFrom(Runs& runs, std::uint32_t position)
{
    // Every run starting at or after position is erased; ToEnd means none is.
    if (position != Runs::ToEnd)
        runs.erase(runs.lower_bound(position), runs.cend());
}

}  // namespace

StyledString::StyleMap::~StyleMap() = default;

StyledString::RulerMap::~RulerMap() = default;

StyledString::StyledString()
{
    resetStyles();
    resetRulers();
}

StyledString::StyledString(const char* text, std::int32_t length) : String(text, length)
{
    resetStyles();
    resetRulers();
}

StyledString::StyledString(std::int32_t count, char fill) : String(count, fill)
{
    resetStyles();
    resetRulers();
}

StyledString::StyledString(const IO::Name& name) : String(name)
{
    resetStyles();
    resetRulers();
}

StyledString::StyledString(const GS::UniString& text, std::int32_t count) : String(text, count)
{
    resetStyles();
    resetRulers();
}

StyledString::StyledString(const String& text, std::int32_t position, std::int32_t count)
    : String(text, position, count)
{
    resetStyles();
    resetRulers();
}

StyledString::StyledString(const StyledString& source, std::int32_t position, std::int32_t count)
    : String(source, position, count), styles(), rulers()
{
    copyMaps(source);
}

StyledString& StyledString::operator=(const StyledString& other)
{
    if (this == &other)
        return *this;
    assign(other.cStr());
    copyMaps(other);
    return *this;
}

StyledString::~StyledString() = default;

StyledString* StyledString::clone() const
{
    return new StyledString(*this);
}

void StyledString::copyMaps(const StyledString& other)
{
    // Assigns through the ApplicationMap base, so other's runs replace these entirely.
    static_cast<ApplicationMap<TextStyle>&>(styles) = other.styles;
    static_cast<ApplicationMap<TextRuler>&>(rulers) = other.rulers;
}

std::uint32_t StyledString::characterCount() const
{
    return unsignedOf(getLength());
}

void StyledString::resize(std::int32_t length)
{
    // The byte length is turned into a character cut on the text before it shrinks; a length past
    // the end drops nothing.
    const std::uint32_t cut = firstCharacterFrom(*this, length);
    dropFrom(styles, cut);
    dropFrom(rulers, cut);
    String::resize(length);
}

void StyledString::clear()
{
    resetStyles();
    resetRulers();
    String::clear();
}

void StyledString::assignText(const char* text, std::int32_t length)
{
    resetStyles();
    resetRulers();
    assign(text, length);
}

void StyledString::replace(std::int32_t position, std::int32_t count, const String& source, std::int32_t sourcePosition,
                           std::int32_t sourceCount)
{
    // Built from a plain String, so the replacement brings only default runs, none of source's.
    const StyledString replacement(source.substring(sourcePosition, sourceCount));
    const std::int32_t length = getLength();
    if (position == -1 || position > length) {
        append(replacement);
        return;
    }
    // A count of -1 or one reaching past the end is clamped to the rest; the sum is taken in 64
    // bits so it cannot wrap.
    if (count == -1 || std::int64_t{position} + count > length)
        count = length - position;
    // The tail keeps its runs; resize cuts at position's byte offset and drops runs from there,
    // then replacement and tail follow: 2 characters at 2 of "abcdef" replaced by "XY" give "ab",
    // then "abXY", then "abXYef".
    const StyledString tail = substring(position + count, -1);
    resize(getByteCount(position));
    append(replacement);
    append(tail);
}

void StyledString::append(const StyledString& given)
{
    if (given.isEmpty())
        return;
    // An empty string takes given's text and both maps whole, so its own default runs are dropped.
    if (isEmpty()) {
        if (&given != this) {
            assign(given.cStr());
            copyMaps(given);
        }
        return;
    }
    // Appending itself reads the runs from a copy taken before the text grows.
    std::optional<StyledString> selfCopy;
    const StyledString& other = &given == this ? selfCopy.emplace(given) : given;
    // joined, the old character count, shifts each of other's style starts: "cd" with runs at 0
    // and 1 appended to "ab" adds runs at 2 and 3.
    const std::uint32_t joined = characterCount();
    String::append(static_cast<const String&>(other));
    for (const auto& [start, style] : other.styles)
        styles.set(joined + start, containers::copyItem(static_cast<const TextStyle*>(style)));

    // Rulers follow paragraphs: the first appended paragraph joins the last
    // one here, each later one takes the next ruler of other.
    auto [lineBreak, next] = findLineBreak(*this, static_cast<std::int32_t>(joined) - 1);
    // A negative break or start means no later paragraph, so no ruler is taken.
    if (lineBreak < 0 || next < 0)
        return;
    for (const auto& [start, ruler] : other.rulers) {
        // Rulers starting inside a paragraph already given a ruler are skipped; the sum is taken
        // in 64 bits.
        if (std::uint64_t{joined} + start < unsignedOf(next))
            continue;
        // Each kept ruler is set at next, the current paragraph start, not at its own offset; the
        // search then moves to the following paragraph.
        rulers.set(unsignedOf(next), containers::copyItem(static_cast<const TextRuler*>(ruler)));
        std::tie(lineBreak, next) = findLineBreak(*this, next);
        if (lineBreak < 0 || next < 0)
            return;
    }
}

std::int64_t StyledString::getStyleRunCount() const
{
    return static_cast<std::int64_t>(styles.size());
}

StyledString::StyleRun StyledString::getStyleRun(std::int64_t index) const
{
    return index < 0 ? StyleRun() : styles.getRun(static_cast<std::size_t>(index), characterCount());
}

StyledString::StyleRun StyledString::getStyleRunAt(std::int32_t position) const
{
    return styles.getRunAt(unsignedOf(position), characterCount());
}

std::int64_t StyledString::getRulerRunCount() const
{
    return static_cast<std::int64_t>(rulers.size());
}

StyledString::RulerRun StyledString::getRulerRun(std::int64_t index) const
{
    return index < 0 ? RulerRun() : rulers.getRun(static_cast<std::size_t>(index), characterCount());
}

StyledString::RulerRun StyledString::getRulerRunAt(std::int32_t position) const
{
    return rulers.getRunAt(unsignedOf(position), characterCount());
}

void StyledString::applyStyle(const TextStyle& style, std::int32_t position, std::int32_t count)
{
    styles.apply(style, unsignedOf(position), unsignedOf(count), characterCount());
}

void StyledString::applyRuler(const TextRuler& ruler, std::int32_t position, std::int32_t count)
{
    rulers.apply(ruler, unsignedOf(position), unsignedOf(count), characterCount());
}

void StyledString::resetStyles()
{
    styles.reset(newDefaultStyle);
}

void StyledString::resetRulers()
{
    rulers.reset(newDefaultRuler);
}

StyledString StyledString::substring(std::int32_t position, std::int32_t count) const
{
    // The plain substring gives default runs; copyRange replaces them only when the result holds
    // characters, so an empty result keeps one default style and ruler run.
    StyledString result(String::substring(position, count));
    if (!result.isEmpty()) {
        result.styles.copyRange(styles, unsignedOf(position), unsignedOf(count));
        result.rulers.copyRange(rulers, unsignedOf(position), unsignedOf(count));
    }
    return result;
}

StyledString StyledString::toUpper() const
{
    StyledString result(String::toUpper());
    result.copyMaps(*this);
    return result;
}

StyledString StyledString::toLower() const
{
    StyledString result(String::toLower());
    result.copyMaps(*this);
    return result;
}

}  // namespace orvanta
