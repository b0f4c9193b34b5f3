/*
 * Holds one host gable record by value: it copies, clones and zeroes the record without reading
 * its fields.
 */
#include "elements/Gable.h"

namespace orvanta {

Gable::Gable(const API::GableRecord& source) : record(source) {}

Gable::~Gable() = default;

Gable* Gable::clone() const
{
    return new Gable(*this);
}

void Gable::clearRecord()
{
    record = API::GableRecord{};
}

}  // namespace orvanta
