#pragma once

// The record filter of an export of one configuration.

#include "foundation/Guid.h"

namespace migration {

/// Accepts exactly the record of one Guid of the configuration database T.
template <class T>
class ExportFilter : public T::Filter {
public:
    /// A filter of the record of guid.
    explicit ExportFilter(const orvanta::Guid& guid) : guid(guid) {}

    /// Answers whether entry's Guid is the filter's.
    bool accept(const typename T::Entry& entry, const typename T::Entry&) const override { return entry.first == guid; }

    /// Answers the Guid.
    const orvanta::Guid& getGuid() const { return guid; }

private:
    orvanta::Guid guid;
};

}  // namespace migration
