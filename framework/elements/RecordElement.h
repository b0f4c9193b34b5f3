#pragma once

// What the elements holding their whole host record share: the record and
// its two accessors.

#include "host/api/ElementRecords.h"

#include <utility>

namespace orvanta {

/// A new host record as value-initialisation makes it (padding zero), made
/// once: a copy of it is one pass over the record, where a new one is a fill
/// and then its defaults.
inline const API::Element& newHostRecord()
{
    static const API::Element record{};
    return record;
}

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

    /// Names the record an element is made holding a copy of.
    struct CopyOf {
        const API::Element& record;
    };

    /// An element of Base(args...) holding a copy of source, made as the
    /// copy rather than filled first and then overwritten.
    template <class... Args>
    explicit RecordElement(CopyOf source, Args&&... args) : Base(std::forward<Args>(args)...), record(source.record)
    {
    }

    API::Element record;
};

}  // namespace orvanta
