#pragma once

#include "Source.h"

#include "foundation/Containers.h"
#include "persistence/XMLArray.h"

namespace migration {

/// The sources of a parameter migration in the order they were added, owned;
/// a copy holds clones. Shipped as "sources", one element per source.
class SourceList : public orvanta::Vector<Source>, public orvanta::XMLArray {
public:
    SourceList() = default;
    /// Clones every source of other.
    SourceList(const SourceList& other) = default;
    SourceList& operator=(const SourceList& other) = default;

    /// Appends a new empty source for "valueSource", "parameterSource" or
    /// "calculationSource" and answers it to read into; null for other tags.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// Answers the number of sources.
    std::uint64_t getChildCount() const override;
    /// Answers the source at index as its kind's element.
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers "sources".
    const char* getTag() const override;
    /// Deletes every source.
    void resetValue() override;
    /// Deletes every source.
    void clear() override;
};

}  // namespace migration
