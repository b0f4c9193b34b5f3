/*
 * Converts a roof segment set between its host record and this class. The constructor copies the
 * six values, then each segment, out of the record's segment block. toHost builds a new record
 * whose segment block comes from newHostArray.
 */
#include "elements/PivotSegmentSet.h"

#include "elements/HostArray.h"

namespace orvanta {

PivotSegmentSet::PivotSegmentSet(const API::RoofSegmentSetRecord& record)
    : value0(record.value0), value40(record.value40), value48(record.value48), value24(record.value24),
      value28(record.value28), value32(record.value32)
{
    for (const API::RoofSegmentRecord& segment :
         hostArray<API::RoofSegmentRecord>(record.segments, record.segmentCount))
        segments.emplace_back(segment);
}

API::RoofSegmentSetRecord PivotSegmentSet::toHost() const
{
    API::RoofSegmentSetRecord record;
    record.value0 = value0;
    record.value40 = value40;
    record.value48 = value48;
    record.value24 = value24;
    record.value28 = value28;
    record.value32 = value32;
    // The segments are first collected in a local vector, so the host block is made in one call
    // with the final count.
    std::vector<API::RoofSegmentRecord> written;
    written.reserve(segments.size());
    for (const RoofSegment& segment : segments)
        written.push_back(segment.toHost());
    record.segments = newHostArray(written);
    record.segmentCount = static_cast<std::int32_t>(written.size());
    return record;
}

}  // namespace orvanta
