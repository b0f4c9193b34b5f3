/*
 * Converts a styled text to and from a host memo. storeTo writes the characters as a handle with
 * room for a terminating byte, one paragraph record per ruler run (with its line-end offsets and
 * its style runs), and a handle of 16-bit line starts. loadFrom rebuilds the characters and then
 * reapplies each paragraph's ruler and runs to the matching character ranges. getText and storeTo
 * call ensureLoaded with the part's mask first, so the text field is only read once the memo has
 * been read. setText replaces the characters and can carry the old ruler and style runs over by
 * position.
 */
#include "elements/TextMemo.h"

#include "elements/MemoStore.h"
#include "foundation/Memory.h"
#include "foundation/TextUtilities.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace orvanta {

namespace {

// The byte size of one host record, used both to size new arrays and to count the whole records in
// an existing handle or pointer.
constexpr auto paragraphBytes = static_cast<std::int32_t>(sizeof(API::ParagraphRecord));
constexpr auto runBytes = static_cast<std::int32_t>(sizeof(API::TextRunRecord));

// One paragraph's share of a style run: its absolute start, its length and the run's style. The
// shares are collected first so that the run array can be allocated at its final size.
struct Piece {
    std::int32_t start;
    std::int32_t length;
    const TextStyle* style;
};

// Characters start to start + length of a text of textLength characters.
struct Span {
    std::int32_t start;
    std::int32_t length;
};

// The part of the range from start for length characters that lies in the text.
Span clippedSpan(std::int64_t start, std::int64_t length, std::int32_t textLength)
{
    // Example: start -5, length 10, textLength 3 gives begin 0 and end clamp(5, 0, 3) = 3, so the
    // span is {0, 3}. A start of 7 gives begin 3 and end 3, an empty span.
    const std::int64_t begin = std::clamp<std::int64_t>(start, 0, textLength);
    // Clamping the end to no less than begin turns a negative length into an empty span rather
    // than a reversed one.
    const std::int64_t end = std::clamp<std::int64_t>(start + length, begin, textLength);
    return Span{static_cast<std::int32_t>(begin), static_cast<std::int32_t>(end - begin)};
}

}  // namespace

TextMemo::~TextMemo() = default;

bool TextMemo::isPartValid() const
{
    return true;
}

std::uint64_t TextMemo::getMemoMask() const
{
    return MemoMask;
}

const StyledString& TextMemo::getText() const
{
    // The const getter loads lazily through const_cast, then answers the cached field.
    const_cast<TextMemo*>(this)->ensureLoaded(getMemoMask());
    return text;
}

void TextMemo::setText(const StyledString& given, bool keepStyling)
{
    ensureLoaded(getMemoMask());
    // The old text is copied because the assignment below overwrites the field whose runs are read
    // afterwards.
    const StyledString old(text);
    text = given;
    if (!keepStyling)
        return;
    // Only the ruler at position 0 is carried over, and it is applied to the whole new text with a
    // length of -1, as the tail style is below.
    const StyledString::RulerRun ruler = old.getRulerRun(0);
    if (ruler.value != nullptr)
        text.applyRuler(*ruler.value, 0, -1);
    // This is the style used for the tail when the old text has no usable run. Example: old runs
    // of 3 and 4 characters on a new 10-character text style 0..7, and since the sum of 7 is less
    // than 10, the second style is extended from 7 to the end.
    TextStyle working(0, StyledString::DefaultStyleSize);
    std::int64_t sum = 0;
    for (std::int64_t index = 0; index < old.getStyleRunCount(); ++index) {
        const StyledString::StyleRun run = old.getStyleRun(index);
        // Empty and styleless runs are skipped and add nothing to the sum.
        if (run.length == 0 || run.value == nullptr)
            continue;
        working = *run.value;
        text.applyStyle(working, static_cast<std::int32_t>(run.start), static_cast<std::int32_t>(run.length));
        sum += run.length;
    }
    if (sum < text.getLength())
        text.applyStyle(working, static_cast<std::int32_t>(sum), -1);
}

bool TextMemo::storeTo(MemoStore& store) const
{
    const_cast<TextMemo*>(this)->ensureLoaded(getMemoMask());
    // A text whose runs were cut away is stored in the default style and
    // ruler rather than refused: the host needs paragraphs to show it.
    StyledString styled(text);
    if (styled.getStyleRunCount() == 0)
        styled.resetStyles();
    if (styled.getRulerRunCount() == 0)
        styled.resetRulers();
    const String& characters = styled.getText();
    // An empty text returns before any slot is touched, so the store keeps whatever it held.
    if (characters.isEmpty())
        return false;
    const std::int32_t bytes = characters.getByteCount();
    GSHandle* content = store.textContentSlot();
    disposeHandle(*content);
    *content = allocateHandle(bytes + 1);
    characters.copyTo(**content);

    const auto rulerRuns = static_cast<std::int32_t>(styled.getRulerRunCount());

    GSHandle* paragraphSlot = store.paragraphsSlot();
    disposeHandle(*paragraphSlot);
    *paragraphSlot = allocateHandle(rulerRuns * paragraphBytes);
    // The array is zero-filled, so any record the loop doesn't reach keeps null eolPos, run and
    // tabs pointers.
    clearMemory(**paragraphSlot, rulerRuns * paragraphBytes);
    // The handle stays locked while the paragraphs pointer is in use. Every path out of the loop
    // reaches the unlock at the end.
    lockHandle(*paragraphSlot);
    auto* paragraphs = reinterpret_cast<API::ParagraphRecord*>(**paragraphSlot);
    bool result = true;
    for (std::int32_t r = 0; r < rulerRuns && result; ++r) {
        const StyledString::RulerRun ruler = styled.getRulerRun(r);
        if (ruler.value == nullptr) {
            result = false;
            break;
        }
        API::ParagraphRecord& paragraph = paragraphs[r];
        const auto s = static_cast<std::int32_t>(ruler.start);
        const auto n = static_cast<std::int32_t>(ruler.length);
        ruler.value->writeTo(paragraph);
        paragraph.from = s;
        // The range leaves out the paragraph's trailing line breaks.
        const std::int32_t last = characters.findLastNotOf("\r\n", s + n - 1);
        // Example: a paragraph at s 10 with n 6 holding "abcd\r\n" has its last non-break at 13,
        // so the range is 4. A paragraph made only of breaks keeps its full n.
        paragraph.range = last >= s ? last - s + 1 : n;

        std::vector<LineRange> lines;
        splitLines(characters, lines, s, s + n);
        if (!lines.empty()) {
            paragraph.eolPos = allocatePtr(static_cast<std::int32_t>(lines.size() * sizeof(std::int32_t)));
            auto* ends = reinterpret_cast<std::int32_t*>(paragraph.eolPos);
            for (std::size_t l = 0; l < lines.size(); ++l)
                ends[l] = lines[l].first - s + lines[l].second - (lines[l].second != 0 ? 1 : 0);
        }

        std::vector<Piece> pieces;
        // Each step takes the style run at p, clips its start to p and its end to the paragraph
        // end, and continues from that end. Example: paragraph 10..16 with runs 8..12 and 12..20
        // gives the pieces {10, 2} and {12, 4}.
        for (std::int32_t p = s; p < s + n;) {
            const StyledString::StyleRun run = styled.getStyleRunAt(p);
            if (run.value == nullptr) {
                result = false;
                break;
            }
            const auto runStart = static_cast<std::int32_t>(run.start);
            const std::int32_t start = std::max(p, runStart);
            p = std::min(runStart + static_cast<std::int32_t>(run.length), s + n);
            pieces.push_back(Piece{start, p - start, run.value});
        }
        // A paragraph with n 0 collects no pieces, so an empty ruler run also ends the store with
        // false.
        if (!result || pieces.empty()) {
            result = false;
            break;
        }
        paragraph.run = allocatePtr(static_cast<std::int32_t>(pieces.size()) * runBytes);
        auto* runs = reinterpret_cast<API::TextRunRecord*>(paragraph.run);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const std::int32_t relative = pieces[k].start - s;
            // The last run ends with the range; one that starts among the
            // trailing line breaks is left empty rather than given a
            // negative length.
            const std::int32_t length =
                k + 1 == pieces.size() ? std::max(0, paragraph.range - relative) : pieces[k].length;
            pieces[k].style->writeRun(runs[k], relative, length);
        }
    }

    std::vector<LineRange> lines;
    // The line starts are taken over the whole text, independent of the paragraphs.
    splitLines(characters, lines, 0, -1);
    GSHandle* startsSlot = store.textLineStartsSlot();
    disposeHandle(*startsSlot);
    *startsSlot = allocateHandle(static_cast<std::int32_t>(lines.size() * sizeof(std::uint16_t)));
    auto* starts = reinterpret_cast<std::uint16_t*>(**startsSlot);
    for (std::size_t l = 0; l < lines.size(); ++l)
        starts[l] = static_cast<std::uint16_t>(lines[l].first & 0xFFFF);

    unlockHandle(*paragraphSlot);
    // A failed paragraph still leaves the text, the paragraphs before it and the line starts
    // written.
    return result;
}

bool TextMemo::loadFrom(MemoStore& store)
{
    // The part is marked unloaded and cleared first, so an early return leaves an empty, unloaded
    // text.
    setLoaded(false);
    text.clear();
    GSHandle content = store.textContent();
    const std::int32_t bytes = content != nullptr ? getHandleSize(content) : 0;
    if (bytes == 0)
        return false;
    // The text ends at its NUL, or with the handle when the NUL is missing.
    const char* data = *content;
    // Example: 6 bytes "abc\0xy" give a length of 3. Without a NUL, all 6 bytes are taken.
    const auto length = static_cast<std::int32_t>(std::find(data, data + bytes, '\0') - data);
    text = StyledString(String(data, length));
    GSHandle handle = store.paragraphs();
    if (handle == nullptr)
        return true;

    lockHandle(handle);
    auto* paragraphs = reinterpret_cast<API::ParagraphRecord*>(*handle);
    // Integer division ignores a trailing partial record.
    const std::int32_t count = getHandleSize(handle) / paragraphBytes;
    const std::int32_t textLength = text.getLength();
    for (std::int32_t i = 0; i < count; ++i) {
        API::ParagraphRecord& paragraph = paragraphs[i];
        // Offsets are added in 64 bits: the memo's values may be anywhere in
        // 32 and their sums overflow.
        const std::int64_t from = paragraph.from;
        // Each paragraph reaches to the next record's start, and the last one reaches to the end
        // of the text. Example: starts 0 and 5 in a 12-character text give ranges of 5 and 7.
        const std::int64_t next = i + 1 < count ? paragraphs[i + 1].from : textLength;
        // A malformed order of records gives an empty range, never one
        // that would reach to the end of the text.
        const std::int64_t range = std::max<std::int64_t>(0, next - from);
        // The computed range is written back into the memo's own record, capped at the largest
        // 32-bit value.
        paragraph.range =
            static_cast<std::int32_t>(std::min<std::int64_t>(range, std::numeric_limits<std::int32_t>::max()));
        const Span paragraphSpan = clippedSpan(from, range, textLength);
        text.applyRuler(TextRuler(paragraph), paragraphSpan.start, paragraphSpan.length);
        // A record without runs sets only the ruler.
        if (paragraph.run == nullptr)
            continue;
        const auto* runs = reinterpret_cast<const API::TextRunRecord*>(paragraph.run);
        const std::int32_t runCount = getPtrSize(paragraph.run) / runBytes;
        for (std::int32_t j = 0; j < runCount; ++j) {
            const std::int64_t start = runs[j].start;
            // The last run reaches to the end of the paragraph whatever its stored length says.
            // Example: range 7 and a last start of 4 give a length of 3.
            const std::int64_t length = j + 1 == runCount ? range - start : runs[j].length;
            const Span runSpan = clippedSpan(from + start, std::max<std::int64_t>(0, length), textLength);
            text.applyStyle(TextStyle(runs[j]), runSpan.start, runSpan.length);
        }
    }
    // The part is marked loaded only after every paragraph has been applied.
    setLoaded(true);
    unlockHandle(handle);
    return true;
}

}  // namespace orvanta
