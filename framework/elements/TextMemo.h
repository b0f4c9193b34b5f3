#pragma once

// The text of a text or label element as a memo part: the characters with
// their style runs and paragraph rulers, converted to and from the host
// memo's textContent, paragraphs and textLineStarts.

#include "elements/Memo.h"
#include "elements/StyledString.h"

#include <cstdint>

namespace orvanta {

/// The text memo part.
class TextMemo : public Memo {
public:
    /// The host memo mask bits of the part.
    static constexpr std::uint64_t MemoMask = 384;

    /// An empty text, not loaded.
    TextMemo() = default;
    /// Copies the loaded state and the whole styled text.
    TextMemo(const TextMemo& other) = default;
    TextMemo& operator=(const TextMemo& other) = default;
    ~TextMemo() override;

    /// Always true.
    bool isPartValid() const override;
    /// Writes the text, its paragraphs and line starts; false (nothing
    /// written) for an empty text, false after the paragraphs so far for a
    /// paragraph without ruler or a position without style. A text whose
    /// runs were cut away takes the default 12-point style or ruler.
    bool storeTo(MemoStore& store) const override;
    /// Reads the text and, when present, its paragraphs; false (empty text)
    /// without text. Only a memo with paragraphs marks the part loaded.
    bool loadFrom(MemoStore& store) override;

    /// Answers the part's host memo mask, 384.
    virtual std::uint64_t getMemoMask() const;

    /// Loads the part when needed and answers the text.
    const StyledString& getText() const;
    /// Replaces the text; with keepStyling the old ruler and styles are
    /// applied to the new characters (the last style, or a default 12-point
    /// one, reaching to the end).
    void setText(const StyledString& text, bool keepStyling);

protected:
    /// The styled text.
    StyledString text;
};

}  // namespace orvanta
