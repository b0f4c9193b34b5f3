#pragma once

// What the elements holding their whole host record share: the record and
// its two accessors.

#include "host/api/ElementRecords.h"

namespace orvanta {

/// An element class extending Base (Element or an element class between)
/// that holds its host record.
template <class Base>
class RecordElement : public Base {
public:
    /// Answers the record.
    const API::Element& getHostRecord() const override { return record; }
    /// Answers the record for writing.
    API::Element& editHostRecord() override { return record; }

protected:
    using Base::Base;

    API::Element record;
};

}  // namespace orvanta
