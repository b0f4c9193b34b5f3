#pragma once

// One gable of an element: a cutting plane the host keeps in the element
// memo. The framework does not interpret it; it keeps the host's record
// verbatim and writes it back unchanged.

#include "host/api/ElementRecords.h"

namespace orvanta {

/// An opaque copy of one host gable record.
class Gable {
public:
    /// A gable of zero bytes.
    Gable() = default;
    /// A gable holding a copy of record.
    explicit Gable(const API::GableRecord& record);
    Gable(const Gable& other) = default;
    Gable& operator=(const Gable& other) = default;
    virtual ~Gable();

    /// Answers a heap copy of the gable, owned by the caller.
    virtual Gable* clone() const;

    /// Answers the record.
    const API::GableRecord& getRecord() const { return record; }
    /// Answers the record for writing.
    API::GableRecord& editRecord() { return record; }
    /// Fills the record with zeros.
    void clearRecord();

private:
    API::GableRecord record{};
};

}  // namespace orvanta
