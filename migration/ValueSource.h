#pragma once

#include "Source.h"

namespace migration {

/// A source of a fixed text: element "valueSource", its text under "value".
class ValueSource : public Source {
public:
    using Source::Source;
    ValueSource(const ValueSource& other) = default;

    /// Answers a copy.
    std::unique_ptr<Source> clone() const override;
    /// Answers "valueSource".
    const char* getTag() const override;

protected:
    /// Answers "Value".
    const char* getKindWord() const override;
    /// Answers "value".
    const char* getTextTag() const override;
};

}  // namespace migration
