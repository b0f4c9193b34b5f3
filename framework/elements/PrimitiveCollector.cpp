/*
 * Turns the host's stream of primitive records into Primitive objects appended to a caller's list.
 * A single static CollectorState carries the receiver, the filters and the bracket flags between
 * calls. beginPrimitiveCollection must therefore run before the host calls receivePrimitive, and
 * endPrimitiveCollection after; collectPrimitivesWith wraps that order around one draw call.
 * Bracket records only change the state: a hatch bracket supplies the fill record that closed
 * polygons inside it become hatches of, and primitives in the optional bracket are dropped unless
 * asked for. Host blocks are checked against the record's counts before they are read.
 */
#include "elements/PrimitiveCollector.h"

#include "host/api/PrimitiveRecords.h"
#include "attributes/ElementLink.h"
#include "attributes/PlanPort.h"
#include "elements/PolygonMemo.h"
#include "elements/PrimitiveArc.h"
#include "elements/PrimitiveDistortedHatch.h"
#include "elements/PrimitiveLine.h"
#include "elements/PrimitivePoint.h"
#include "elements/PrimitiveText.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "geometry/CadArc.h"
#include "geometry/PolyPoint.h"

#include <cmath>
#include <cstddef>
#include <exception>

namespace orvanta {

namespace {

// A polyline's first arc below this angle is drawn straight.
constexpr double StraightArcLimit = 0.00001;

struct CollectorState {
    PrimitiveList* receiver = nullptr;
    bool includeOptional = false;
    PrimitiveRecordFilter primitiveFilter;
    PrimitiveResultFilter resultFilter;
    bool inHatchBracket = false;
    bool inOptionalBracket = false;
    bool hasHatchRecord = false;
    API::HatchRecord hatchRecord{};
};

// A function-local static, created on first use. Every call sees the same state, which is why only
// one collection can run at a time.
CollectorState& state()
{
    static CollectorState collector;
    return collector;
}

// Answers how many entries of a kind a host pointer block holds (0 for none).
template <typename Entry>
std::int32_t entriesOf(const void* block)
{
    if (block == nullptr)
        return 0;
    // getPtrSize answers bytes, and integer division drops a partial trailing entry, so a 10-byte
    // block of 8-byte entries holds 1.
    return getPtrSize(static_cast<GSConstPtr>(block)) / static_cast<std::int32_t>(sizeof(Entry));
}

// A handle freed when it leaves scope.
class HandleCopy {
public:
    HandleCopy() = default;
    HandleCopy(const HandleCopy&) = delete;
    HandleCopy& operator=(const HandleCopy&) = delete;
    ~HandleCopy()
    {
        try {
            disposeHandle(handle);
        } catch (...) {  // nothing sensible to do while unwinding
        }
    }
    // Takes a copy of the whole block (none for null).
    void copyFrom(const void* block)
    {
        // The copy spans the block's full size as the host reports it, not the record's counts.
        if (block != nullptr)
            ptrToHandle(static_cast<GSConstPtr>(block), &handle, getPtrSize(static_cast<GSConstPtr>(block)));
    }

    GSHandle handle = nullptr;
};

std::int32_t lineTypeOf(const API::PolyPrimitive& record)
{
    // Narrowed to 16 unsigned bits before widening, so a value of 65536 becomes 0.
    return static_cast<std::uint16_t>(record.lineType);
}

std::shared_ptr<Primitive> makeText(const API::PrimitiveRecord& record, const void* first, const void* second)
{
    String text;
    // A wide string in second is preferred over the narrow one in first; with neither, the text is
    // empty.
    if (second != nullptr)
        text = String(static_cast<const GS::uchar_t*>(second));
    else if (first != nullptr)
        text = String(static_cast<const char*>(first));
    return std::make_shared<PrimitiveText>(record.text, text);
}

std::shared_ptr<Primitive> makePolyline(const API::PolyPrimitive& record, const void* first, const void* third)
{
    const std::int32_t count = record.polygon.nCoords;
    // The coordinates count from 1; entry 0 is not read. Blocks shorter than
    // the record's counts are refused rather than read past.
    if (first == nullptr || count <= 0 || entriesOf<API_Coord>(first) < count + 1)
        return nullptr;
    const auto* coords = static_cast<const API_Coord*>(first);
    // Without an arc block the arc count is taken as 0, whatever the record says.
    const std::int32_t arcCount = third == nullptr ? 0 : record.polygon.nArcs;
    if (arcCount < 0 || entriesOf<API::PolyArc>(third) < arcCount)
        return nullptr;
    const auto* arcs = static_cast<const API::PolyArc*>(third);

    // One coordinate makes a point and two a line, unless the first arc entry bends by at least
    // StraightArcLimit, which makes an arc between both points.
    if (count == 1)
        return std::make_shared<PrimitivePoint>(CadPoint(coords[1], 0.0));
    if (count == 2) {
        if (arcCount == 0 || std::fabs(arcs[0].arcAngle) < StraightArcLimit)
            return std::make_shared<PrimitiveLine>(CadPoint(coords[1], 0.0), CadPoint(coords[2], 0.0));
        const CadArc arc(CadPoint(coords[1], 0.0), PolyPoint(coords[2], arcs[0].arcAngle, 0));
        return std::make_shared<PrimitiveArc>(arc, record.head.sourceTag, record.head.pen, lineTypeOf(record));
    }
    CadPolygon polygon(count, 0, true);
    // Each vertex carries the sweep of the arc ending at it: the arc whose begIndex is the
    // previous vertex and whose endIndex is this one. For example, begIndex 2 and endIndex 3 bend
    // the segment into vertex 3. The first vertex never has one, and the first match wins.
    for (std::int32_t i = 1; i <= count; ++i) {
        double sweep = 0.0;
        if (i > 1)
            for (std::int32_t a = 0; a < arcCount; ++a)
                if (arcs[a].begIndex + 1 == i && arcs[a].endIndex == i) {
                    sweep = arcs[a].arcAngle;
                    break;
                }
        polygon.addVertex(new PolyPoint(coords[i], sweep, 0));
    }
    return std::make_shared<PrimitivePolygon>(record, polygon, PrimitivePolygon::FillForm::FromRecord);
}

std::shared_ptr<Primitive> makeTriangle(const API::PolyPrimitive& record)
{
    CadPolygon polygon(3, 0, true);
    for (const API_Coord& corner : record.corners)
        polygon.addVertex(new PolyPoint(corner, 0.0, 0));
    return std::make_shared<PrimitivePolygon>(record, polygon, PrimitivePolygon::FillForm::FromRecord);
}

std::shared_ptr<Primitive> makeFilledPolygon(const API::PolyPrimitive& record, const void* first, const void* second,
                                             const void* third, const CollectorState& collector)
{
    // Coordinates and contour ends are both required; arcs may be missing.
    if (first == nullptr || second == nullptr)
        return nullptr;
    // The blocks are copied into handles because buildPolygon reads handles. HandleCopy frees each
    // one on every return path, exceptions included.
    HandleCopy coords;
    HandleCopy ends;
    HandleCopy arcs;
    coords.copyFrom(first);
    ends.copyFrom(second);
    arcs.copyFrom(third);
    std::unique_ptr<CadPolygon> polygon;
    {
        PolygonConstructor constructor;
        polygon.reset(buildPolygon(constructor, record.polygon, coords.handle, ends.handle, arcs.handle));
    }
    if (!polygon || polygon->getVertexCount() <= 1)
        return nullptr;
    // Only a closed polygon inside a hatch bracket that came with a fill record becomes a hatch,
    // distorted when that record's distortion is non-zero. Anything else falls through to the line
    // or polygon cases.
    if (polygon->isClosed() && collector.inHatchBracket && collector.hasHatchRecord) {
        if (collector.hatchRecord.distortion != 0)
            return std::make_shared<PrimitiveDistortedHatch>(record, collector.hatchRecord, *polygon);
        return std::make_shared<PrimitiveHatch>(record, collector.hatchRecord, *polygon);
    }
    if (polygon->getVertexCount() == 2)
        return std::make_shared<PrimitiveLine>((*polygon)[0], (*polygon)[1], record.head.sourceTag, record.head.pen,
                                               lineTypeOf(record));
    return std::make_shared<PrimitivePolygon>(record, *polygon, PrimitivePolygon::FillForm::FromRecord);
}

// Makes the primitive of record, or follows a bracket code; null when
// nothing is made.
std::shared_ptr<Primitive> makePrimitive(const API::PrimitiveRecord& record, const void* first, const void* second,
                                         const void* third, CollectorState& collector)
{
    // Records of an unknown kind, and bracket records, make nothing.
    switch (record.head.kind) {
    case API::PrimitivePointCode:
        return std::make_shared<PrimitivePoint>(record.point);
    case API::PrimitiveLineCode:
        return std::make_shared<PrimitiveLine>(record.line);
    case API::PrimitiveArcCode:
        return std::make_shared<PrimitiveArc>(record.arc);
    case API::PrimitiveTextCode:
        return makeText(record, first, second);
    case API::PrimitivePolylineCode:
        return makePolyline(record.poly, first, third);
    case API::PrimitiveTriangleCode:
        return makeTriangle(record.poly);
    case API::PrimitivePolygonCode:
        return makeFilledPolygon(record.poly, first, second, third, collector);
    case API::HatchBracketBeginCode:
        collector.inHatchBracket = true;
        // A block too short for a fill record counts as none.
        collector.hasHatchRecord = entriesOf<API::HatchRecord>(first) >= 1;
        // The fill record is copied, so it stays usable after the host's block is gone, until the
        // end code clears it.
        collector.hatchRecord =
            collector.hasHatchRecord ? *static_cast<const API::HatchRecord*>(first) : API::HatchRecord{};
        return nullptr;
    case API::HatchBracketEndCode:
        collector.inHatchBracket = false;
        collector.hasHatchRecord = false;
        return nullptr;
    case API::OptionalBracketBeginCode:
        collector.inOptionalBracket = true;
        return nullptr;
    case API::OptionalBracketEndCode:
        collector.inOptionalBracket = false;
        return nullptr;
    default:
        return nullptr;
    }
}

}  // namespace

void beginPrimitiveCollection(PrimitiveList& receiver, bool includeOptional, PrimitiveRecordFilter primitiveFilter,
                              PrimitiveResultFilter resultFilter)
{
    CollectorState& collector = state();
    collector.receiver = &receiver;
    collector.includeOptional = includeOptional;
    collector.primitiveFilter = std::move(primitiveFilter);
    collector.resultFilter = std::move(resultFilter);
    // Every bracket flag is reset, because endPrimitiveCollection leaves them and they would
    // otherwise carry over from an earlier collection.
    collector.inHatchBracket = false;
    collector.inOptionalBracket = false;
    collector.hasHatchRecord = false;
    collector.hatchRecord = API::HatchRecord{};
}

std::int32_t receivePrimitive(const API::PrimitiveRecord* record, const void* first, const void* second,
                              const void* third)
{
    CollectorState& collector = state();
    // Without a receiver the record is not looked at at all.
    if (collector.receiver == nullptr)
        return NoPrimitiveReceiver;
    // The record filter runs before making, so a bracket record it refuses leaves the bracket
    // state unchanged. It runs again on the same record once a primitive is made.
    if (record == nullptr || (collector.primitiveFilter && !collector.primitiveFilter(*record)))
        return 0;
    std::shared_ptr<Primitive> made = makePrimitive(*record, first, second, third, collector);
    if (!made || (collector.primitiveFilter && !collector.primitiveFilter(*record)))
        return 0;
    // Checked after makePrimitive, so the optional end code itself is still followed.
    if (collector.inOptionalBracket && !collector.includeOptional)
        return 0;
    if (collector.resultFilter && !collector.resultFilter(*made))
        return 0;
    // The flags record where the primitive sat when it came in: setInFillLines takes the optional
    // bracket, and setInHatch the hatch bracket.
    made->setInFillLines(collector.inOptionalBracket);
    made->setInHatch(collector.inHatchBracket);
    collector.receiver->push_back(std::move(made));
    // Answers 0 for every record, taken or dropped.
    return 0;
}

void endPrimitiveCollection()
{
    state().receiver = nullptr;
}

bool collectPrimitivesWith(PrimitiveList& receiver, bool includeOptional, const std::function<std::int32_t()>& draw)
{
    beginPrimitiveCollection(receiver, includeOptional);
    bool succeeded = false;
    // Any exception from draw is swallowed so that endPrimitiveCollection still runs. Otherwise
    // the receiver pointer would stay set after the caller's list is gone.
    try {
        succeeded = draw() == 0;
    } catch (...) {
        succeeded = false;
    }
    endPrimitiveCollection();
    return succeeded;
}

bool collectElementPrimitives(const ElementLink& link, PrimitiveList& receiver, bool includeOptional)
{
    // Without a plan port nothing is made current, and the request is made either way.
    if (PlanPort* plan = Host::get().getPlanPort(); plan != nullptr)
        plan->makeCurrent();
    API::ElementPrimitiveRequest request;
    request.header = link.getElemHead();
    // The host calls receivePrimitive once per record while the request runs. The lambda captures
    // request by reference, which holds because collectPrimitivesWith calls it before returning.
    request.callback = &receivePrimitive;
    return collectPrimitivesWith(receiver, includeOptional,
                                 [&request] { return Host::call<Requests::DrawElementPrimitives>(&request); });
}

}  // namespace orvanta
