// Feeds arbitrary bytes to the polygon memo reader as a host memo: the
// polygon header's counts and the coords, pends, parcs, vertexIDs and
// meshPolyZ handles, each of any size or missing. A polygon that was read
// and is valid is written back and must read again. Any input must leave the
// process running and give back every block of host memory it took.
//
// Input: nCoords, nSubPolys and nArcs (four bytes each), a byte whose bit 0
// reads an open chain, then the five handles as fields (FuzzInput::takeField)
// in that order.

#include "host/api/ElementRecords.h"
#include "elements/ElementMemoStore.h"
#include "elements/PolygonMemo.h"

#include "FuzzTarget.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// Inputs beyond this add nothing but time.
constexpr std::size_t maxInput = 1 << 20;

// An open chain, as polylines store it.
class OpenPolygon : public PolygonConstructor {
public:
    bool isClosed() const override { return false; }
};

// Reads the memo through reader; when it is sound and valid, writes it back
// and reads it again through again.
void readAndRewrite(PolygonConstructor& reader, PolygonConstructor& again, ElementMemoStore& store)
{
    if (!reader.loadFrom(store) || !reader.isPartValid())
        return;
    ElementMemoStore written;
    if (!reader.storeTo(written))
        return;
    again.getHostHeader(written) = reader.getStoredHeader(written);
    if (!again.loadFrom(written))
        std::abort();
}

void readPolygon(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    API::PolygonHeader header{};
    header.nCoords = input.takeInt32();
    header.nSubPolys = input.takeInt32();
    header.nArcs = input.takeInt32();
    const bool open = (input.takeRecord(1)[0] & 1) != 0;
    auto* memo = new API::ElementMemo();
    for (GSHandle* slot : {&memo->coords, &memo->pends, &memo->parcs, &memo->vertexIDs, &memo->meshPolyZ}) {
        bool absent = false;
        const std::string bytes = input.takeField(absent);
        *slot = fuzzHandleOf(bytes, absent);
    }
    ElementMemoStore store(memo);
    if (open) {
        OpenPolygon reader, again;
        reader.getHostHeader(store) = header;
        readAndRewrite(reader, again, store);
    } else {
        PolygonConstructor reader, again;
        reader.getHostHeader(store) = header;
        readAndRewrite(reader, again, store);
    }
}

// A closed memo of the given counts and handles, without vertex ids or heights.
std::string closedMemo(const API::PolygonHeader& header, const std::vector<API_Coord>& coords,
                       const std::vector<std::int32_t>& pends, const std::vector<API::PolyArc>& arcs)
{
    const std::string absent = fuzzInt32(-1);
    return fuzzInt32(header.nCoords) + fuzzInt32(header.nSubPolys) + fuzzInt32(header.nArcs) + std::string(1, '\0') +
           fuzzField(fuzzBytesOf(coords.data(), coords.size())) + fuzzField(fuzzBytesOf(pends.data(), pends.size())) +
           fuzzField(fuzzBytesOf(arcs.data(), arcs.size())) + absent + absent;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size <= maxInput)
        expectNoHostMemoryLost(readPolygon, data, size);
    return 0;
}

// Counts at the 32-bit limits and a contour of many arcs.
std::vector<std::string> fuzzStressInputs()
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const std::vector<API_Coord> triangle{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}};
    std::vector<std::string> inputs{
        closedMemo({4, 1, 0}, triangle, {0, most}, {}),
        closedMemo({4, 1, 0}, triangle, {0, least}, {}),
        closedMemo({4, 1, 0}, triangle, {least, 4}, {}),
        closedMemo({4, most, 0}, triangle, {0, 4}, {}),
        closedMemo({most, most, most}, triangle, {0, 4}, {{1, 2, 0.5}}),
        closedMemo({4, 1, 1}, triangle, {0, 4}, {{1, most, 0.5}}),
    };
    // Every edge of a long outline an arc.
    constexpr std::int32_t count = 20000;
    std::vector<API_Coord> outline{{0, 0}};
    std::vector<API::PolyArc> arcs;
    for (std::int32_t index = 0; index <= count; ++index) {
        const double angle = 6.283185307179586 * (index % count) / count;
        outline.push_back({std::cos(angle), std::sin(angle)});
        if (index > 0)
            arcs.push_back({index, index + 1, 0.01});
    }
    inputs.push_back(closedMemo({count + 1, 1, count}, outline, {0, count + 1}, arcs));
    return inputs;
}
