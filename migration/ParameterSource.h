#pragma once

#include "Source.h"

namespace migration {

/// A source naming a parameter of the original element: element
/// "parameterSource", the name under "name", and "isArray" when set.
class ParameterSource : public Source {
public:
    using Source::Source;
    ParameterSource(const ParameterSource& other) = default;

    /// Answers a copy.
    std::unique_ptr<Source> clone() const override;
    /// Answers "parameterSource".
    const char* getTag() const override;
    /// Answers 10 children: the base's and "isArray".
    std::uint64_t getChildCount() const override;
    /// Answers the base's children, then "isArray" (written only when set).
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Resets the base and the array flag.
    void resetValue() override;

    /// Whether the named parameter was an array when chosen; kept, never applied.
    bool isArray = false;

protected:
    /// Answers "Parameter".
    const char* getKindWord() const override;
    /// Answers "name".
    const char* getTextTag() const override;
};

}  // namespace migration
