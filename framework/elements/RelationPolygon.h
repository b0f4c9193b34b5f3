#pragma once

// The plan polygon that the host's relation query answers for walls, beams
// and beam segments: its handles are lent to a polygon memo part, which reads
// itself from them, and are disposed afterwards.

#include "host/api/PolygonRecords.h"
#include "host/gsroot/MemoryManager.h"

namespace orvanta {

class Guid;
class MemoStore;
class PolygonMemo;

/// Reads relation polygons into polygon memo parts.
class RelationPolygon {
public:
    /// Lends coords, pends and parcs to a memo that part reads itself from,
    /// then disposes them (the three become null). Answers whether part read
    /// itself; it is marked loaded then.
    static bool read(PolygonMemo& part, GSHandle& coords, GSHandle& pends, GSHandle& parcs);
    /// Asks the host for the relation record of a beam or beam segment
    /// (guid, host type) and reads its polygon into part; kept takes the
    /// record's polygon header and reading is set while part reads. False on
    /// a host error.
    static bool readBeamRelation(PolygonMemo& part, const Guid& guid, std::int32_t type, API::PolygonHeader& kept,
                                 bool& reading);
    /// Answers the counts of kept, but never more than the arrays of store
    /// hold, so that no read goes past them.
    static API::PolygonHeader within(const API::PolygonHeader& kept, MemoStore& store);
    /// Answers the counts that the arrays of store hold.
    static API::PolygonHeader countsOf(MemoStore& store);
};

}  // namespace orvanta
