#pragma once

// Where a parameter migration takes a value from: a fixed text, a parameter
// of the original element or a calculation, with the rows and columns it
// reads and writes.

#include "foundation/String.h"
#include "persistence/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace migration {

/// The base of the source kinds. Row and column numbers count from 1; 0 is
/// the last one and a negative number counts back from the end.
class Source : public orvanta::XMLAssembly {
public:
    /// How a source fills the target parameter.
    enum class Method : std::int32_t { all = 0, single = 1, row = 2, column = 3, bounded = 4 };

    /// A source of text with method; swap off, every index 1.
    explicit Source(const orvanta::String& text = orvanta::String(), Method method = Method::all);
    Source(const Source& other) = default;
    Source& operator=(const Source&) = delete;
    ~Source() override;

    /// Reads the tags of the fields; the kind's text and its own fields come
    /// from the kind. Null for other tags.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// Answers a new source of the same kind with every field copied.
    virtual std::unique_ptr<Source> clone() const = 0;
    /// Answers whether other is of the same kind with the same text and
    /// method (swap, array flag and indices are not compared).
    virtual bool equals(const Source& other) const;
    /// Answers the text, or with withKind the kind's word, a blank and the
    /// text in double quotes, e.g. Calc "A*2".
    virtual orvanta::String getDescription(bool withKind) const;

    /// Answers 9 children: method, swap, the six indices and the text.
    std::uint64_t getChildCount() const override;
    /// Answers the child at index (none is an attribute); fields holding
    /// their defaults are not written.
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Empties the text; method all, swap off, indices 1.
    void resetValue() override;

    /// Answers the method.
    Method getMethod() const { return method; }
    /// Sets the method.
    void setMethod(Method value) { method = value; }
    /// Answers the text: value, parameter name or calculation by kind.
    const orvanta::String& getText() const { return text; }
    /// Sets the text.
    void setText(const orvanta::String& value) { text = value; }

    /// Whether rows and columns are exchanged between source and target.
    bool isSwapIndex = false;
    /// First source row.
    std::int32_t sourceFromRow = 1;
    /// Last source row.
    std::int32_t sourceToRow = 1;
    /// First source column.
    std::int32_t sourceFromColumn = 1;
    /// Last source column.
    std::int32_t sourceToColumn = 1;
    /// Target row.
    std::int32_t targetRow = 1;
    /// Target column.
    std::int32_t targetColumn = 1;

protected:
    /// Answers the kind's word of the description ("Value", "Parameter", "Calc").
    virtual const char* getKindWord() const = 0;
    /// Answers the tag of the text ("value", "name", "calculation").
    virtual const char* getTextTag() const = 0;

private:
    Method method = Method::all;
    orvanta::String text;
};

}  // namespace migration
