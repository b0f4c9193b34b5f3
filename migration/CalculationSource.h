#pragma once

#include "Source.h"

namespace migration {

/// A source of a calculation over the original element's parameters and properties: element "calculationSource", its text under "calculation".
class CalculationSource : public Source {
public:
    using Source::Source;
    CalculationSource(const CalculationSource& other) = default;

    /// Answers a copy.
    std::unique_ptr<Source> clone() const override;
    /// Answers "calculationSource".
    const char* getTag() const override;

protected:
    /// Answers "Calc".
    const char* getKindWord() const override;
    /// Answers "calculation".
    const char* getTextTag() const override;
};

}  // namespace migration
