#pragma once

// A text with its style runs (TextStyle) and paragraph rulers (TextRuler).
// Positions and lengths count characters.

#include "attributes/TextStyle.h"
#include "elements/TextRuler.h"
#include "foundation/String.h"

#include <cstdint>
#include <map>
#include <optional>

namespace orvanta {

/// A styled text.
class StyledString {
public:
    /// One run: start, length and its value (null: none).
    template <class T>
    struct Run {
        std::int32_t start = 0;
        std::int32_t length = 0;
        const T* value = nullptr;
    };
    using StyleRun = Run<TextStyle>;
    using RulerRun = Run<TextRuler>;

    /// The empty text.
    StyledString() = default;
    /// The UTF-8 text without styles or rulers.
    explicit StyledString(const String& text);

    /// Answers the characters.
    const String& getText() const { return text; }
    /// Answers the number of characters.
    std::int32_t getLength() const;
    /// Empties the text and both maps.
    void clear();

    /// Applies style from position for count characters (-1: to the end);
    /// the text's length bounds the range.
    void applyStyle(const TextStyle& style, std::int32_t position, std::int32_t count = -1);
    /// Applies ruler from position for count characters (-1: to the end).
    void applyRuler(const TextRuler& ruler, std::int32_t position, std::int32_t count = -1);

    /// Answers the number of style runs.
    std::int32_t getStyleRunCount() const;
    /// Answers style run index (to the next run or the end); empty past the end.
    StyleRun getStyleRun(std::int32_t index) const;
    /// Answers the style run covering position; no style when none does.
    StyleRun getStyleRunAt(std::int32_t position) const;
    /// Answers the number of ruler runs.
    std::int32_t getRulerRunCount() const;
    /// Answers ruler run index; empty past the end.
    RulerRun getRulerRun(std::int32_t index) const;

private:
    template <class T>
    using RunMap = std::map<std::int32_t, std::optional<T>>;

    template <class T>
    void apply(RunMap<T>& runs, const T& value, std::int32_t position, std::int32_t count);
    template <class T>
    Run<T> runAt(const RunMap<T>& runs, std::int32_t index) const;

    String text;
    RunMap<TextStyle> styles;
    RunMap<TextRuler> rulers;
};

}  // namespace orvanta
