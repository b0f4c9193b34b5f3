#pragma once

// A text with its style runs (TextStyle) and paragraph rulers (TextRuler).
// Positions and counts are characters, byte lengths only for resize. Every
// string has at least one style run and one ruler run while it is not empty;
// neighbouring runs with equal values are never merged.

#include "attributes/TextStyle.h"
#include "elements/TextRuler.h"
#include "foundation/Containers.h"
#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

/// A styled text.
class StyledString : public String {
public:
    /// The style runs, owned.
    class StyleMap : public ApplicationMap<TextStyle> {
    public:
        ~StyleMap() override;
    };
    /// The ruler runs, owned.
    class RulerMap : public ApplicationMap<TextRuler> {
    public:
        ~RulerMap() override;
    };
    /// One style run; its value belongs to the string.
    using StyleRun = ApplicationMap<TextStyle>::Run;
    /// One ruler run; its value belongs to the string.
    using RulerRun = ApplicationMap<TextRuler>::Run;

    /// Millimetres of the default style (12 points).
    static constexpr double DefaultStyleSize = 4.2333333333336;

    /// The empty text with one default style and one default ruler run.
    StyledString();
    /// The UTF-8 text within length bytes (-1: to the NUL).
    explicit StyledString(const char* text, std::int32_t length = -1);
    /// count copies of fill.
    StyledString(std::int32_t count, char fill);
    /// The text of a host file-system name.
    explicit StyledString(const IO::Name& name);
    /// count characters of a host text (-1: all).
    StyledString(const GS::UniString& text, std::int32_t count);
    /// The text of String's constructor with the same arguments.
    explicit StyledString(const String& text, std::int32_t position = 0, std::int32_t count = -1);
    /// The text of String's constructor with the same arguments and copies
    /// of source's two run maps, whole.
    StyledString(const StyledString& source, std::int32_t position = 0, std::int32_t count = -1);
    /// Takes other's text and copies of its run maps; assigning itself does nothing.
    StyledString& operator=(const StyledString& other);
    ~StyledString() override;

    /// Answers a heap copy, owned by the caller.
    StyledString* clone() const override;
    /// Drops the runs that start at or beyond length bytes, then cuts the
    /// text to length bytes.
    void resize(std::int32_t length) override;
    /// Empties the text; one style and one ruler run stay, holding the
    /// first ones the string had.
    void clear() override;
    /// Replaces count characters at position (-1: to the end) by the plain
    /// characters of source (sourceCount from sourcePosition), which take the
    /// default style and ruler; a position of -1 or past the end appends.
    void replace(std::int32_t position, std::int32_t count, const String& source, std::int32_t sourcePosition = 0,
                 std::int32_t sourceCount = -1) override;
    using String::append;
    /// Appends other's text with its style runs; its second and later
    /// paragraphs take its rulers in order, its first joins the last
    /// paragraph here and keeps its ruler.
    virtual void append(const StyledString& other);
    /// Resets both run maps, then takes the UTF-8 text within length bytes.
    virtual void assignText(const char* text, std::int32_t length = -1);

    /// Answers the characters.
    const String& getText() const { return *this; }

    /// Answers the number of style runs.
    std::int64_t getStyleRunCount() const;
    /// Answers style run index (its length reaches to the next run or the
    /// end); the empty run for an index outside the runs.
    StyleRun getStyleRun(std::int64_t index) const;
    /// Answers the style run covering position; empty at or past the end.
    StyleRun getStyleRunAt(std::int32_t position) const;
    /// Answers the number of ruler runs.
    std::int64_t getRulerRunCount() const;
    /// Answers ruler run index; the empty run outside the runs.
    RulerRun getRulerRun(std::int64_t index) const;
    /// Answers the ruler run covering position; empty at or past the end.
    RulerRun getRulerRunAt(std::int32_t position) const;

    /// Gives count characters from position (-1: to the end) a copy of
    /// style; the neighbouring runs are cut, never merged. A position at or
    /// past the end changes nothing, except that an empty text's first run
    /// takes the style.
    void applyStyle(const TextStyle& style, std::int32_t position, std::int32_t count = -1);
    /// As applyStyle, for a ruler.
    void applyRuler(const TextRuler& ruler, std::int32_t position, std::int32_t count = -1);
    /// Keeps the first style run's style as the only run.
    void resetStyles();
    /// Keeps the first ruler run's ruler as the only run.
    void resetRulers();

    /// Answers count characters from position (-1: the rest) with the runs
    /// that cover them.
    StyledString substring(std::int32_t position, std::int32_t count = -1) const;
    /// Answers the text in upper case with copies of both run maps.
    StyledString toUpper() const;
    /// Answers the text in lower case with copies of both run maps.
    StyledString toLower() const;

private:
    std::uint32_t characterCount() const;
    void copyMaps(const StyledString& other);

    StyleMap styles;
    RulerMap rulers;
};

}  // namespace orvanta
