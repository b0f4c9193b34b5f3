/*
 * Reads one 3D edge either from a host mesh-body edge or from shared stored Data, whichever it
 * holds. The host edge is checked first. Host vertex, polygon and edge numbers count from 1, and
 * each getter shifts them to count from 0. An edge with neither source throws on every read,
 * through stored.
 */
#include "elements/Edge.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Pen.h"
#include "foundation/TracedException.h"
#include "host/modeler/MeshBody.h"

#include <utility>

namespace orvanta {

namespace {

// A stored edge's data; an empty edge has nothing to answer.
const Edge::Data& stored(const std::shared_ptr<Edge::Data>& data)
{
    // This is the empty case: neither a host edge nor data is present, so any getter throws.
    if (!data)
        throw TracedException("bad_access", "Edge::data");
    return *data;
}

}  // namespace

Edge::Edge(std::shared_ptr<Data> data) : data(std::move(data)) {}

Edge::Edge(const ModelerAPI::MeshBody& body, std::int32_t index) : hostEdge(std::make_shared<ModelerAPI::Edge>())
{
    // The caller's index counts from 0; the host counts from 1, so index 0 asks for edge 1.
    body.GetEdge(index + 1, hostEdge.get());
}

std::int32_t Edge::getVertex1() const
{
    // Host numbers are shifted down by one; for example, host vertex 3 reads as 2.
    return hostEdge ? hostEdge->GetVertexIndex1() - 1 : stored(data).vertex1;
}

std::int32_t Edge::getVertex2() const
{
    return hostEdge ? hostEdge->GetVertexIndex2() - 1 : stored(data).vertex2;
}

std::int32_t Edge::getFace1() const
{
    return hostEdge ? hostEdge->GetPolygonIndex1() - 1 : stored(data).face1;
}

std::int32_t Edge::getFace2() const
{
    return hostEdge ? hostEdge->GetPolygonIndex2() - 1 : stored(data).face2;
}

bool Edge::isInvisible() const
{
    return hostEdge ? hostEdge->IsInvisible() : (stored(data).status & Invisible) != 0;
}

bool Edge::isVisibleIfContour() const
{
    return hostEdge ? hostEdge->IsVisibleIfContour() : (stored(data).status & VisibleIfContour) != 0;
}

std::int32_t Edge::getStatus() const
{
    if (!hostEdge)
        return stored(data).status;
    // The status is built from the host flags the same way stored bits are laid out. For example,
    // an edge that is invisible and visible-if-contour gives 2 + 1 = 3.
    return (hostEdge->IsVisibleIfContour() ? VisibleIfContour : 0) + (hostEdge->IsInvisible() ? Invisible : 0);
}

Pen Edge::getPen() const
{
    std::int32_t index = 0;
    if (hostEdge) {
        ModelerAPI::AttributeIndex colour;
        hostEdge->GetColor(colour);
        index = colour.GetIndex();
    } else {
        index = stored(data).colour;
    }
    // The colour index is narrowed to 16 bits to make the pen link.
    return Pen(AttributeLink(static_cast<std::int16_t>(index), AttributeType::Pen));
}

}  // namespace orvanta
