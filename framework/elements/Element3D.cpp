/*
 * Holds the bodies of one element, which come from one of three sources: an element of a host 3D
 * model, body data read from the host's 3D component store, or a vector of bodies handed in by the
 * caller. Each constructor fills exactly one source. getBodyCount and getBody check the sources in
 * a fixed order, and every other query goes through those two, so callers never see which source
 * is in use. The AllBodies counts, getBounds and intersectEdges walk the bodies from last to
 * first. Finishes come from getFinishLookup, which falls back through the model, the link's
 * project and then the current project.
 */
#include "elements/Element3D.h"

#include "host/api/Model3DRecords.h"
#include "attributes/PlanPort.h"
#include "elements/DrawingPort.h"
#include "elements/FinishLookup.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "geometry/Cube.h"
#include "geometry/Line.h"
#include "host/modeler/Element.h"
#include "host/modeler/Model.h"

#include <utility>

namespace orvanta {

namespace {

// The sum of count over every body, last first.
template <class Count>
std::int32_t sumOverBodies(const Element3D& model, Count count)
{
    // An empty model skips the loop and sums to 0.
    std::int32_t sum = 0;
    for (std::int32_t body = model.getBodyCount() - 1; body >= 0; --body)
        sum += count(model.getBody(body));
    return sum;
}

}  // namespace

Element3D::Element3D(const ElementLink& link, PlanPort* plan)
    : Element3DLink(link, nullptr, NoIndex), bodies(std::make_shared<BodyDataList>())
{
    // A null plan falls back to the host's plan port; if that is null too, nothing is made current
    // and whatever database the host has current is used.
    if (plan == nullptr)
        plan = Host::get().getPlanPort();
    if (plan != nullptr)
        plan->makeCurrent();
    // This runs after makeCurrent, so the 3D info request reads from the chosen database.
    API::ElementHeader header = getElemHead();
    API::ElemInfo3D info;
    // On a host error the list stays empty but not null, so getBodyCount answers 0 rather than
    // failing.
    if (Host::call<Requests::Get3DInfo>(&header, &info) != API::NoError)
        return;
    if (info.lastBody < info.firstBody)
        return;
    // For example, firstBody 3 and lastBody 5 reserve 3 slots; empty bodies are skipped below, so
    // fewer slots may be used.
    bodies->items.reserve(static_cast<std::size_t>(info.lastBody) - static_cast<std::size_t>(info.firstBody) + 1);
    for (std::int32_t body = info.firstBody; body <= info.lastBody; ++body) {
        auto data = std::make_shared<Body::Data>(body);
        // Dropping empty bodies keeps the stored indices dense from 0, so they differ from host
        // body numbers: with host bodies 3 to 5 and body 4 empty, bodies 3 and 5 become indices 0
        // and 1.
        if (!data->isEmpty())
            bodies->items.push_back(std::move(data));
    }
    // This runs only after every body is stored.
    linkFaces();
}

Element3D::Element3D(const Element3DLink& link, const ModelerAPI::Model& model)
    : Element3DLink(link), hostElement(std::make_shared<ModelerAPI::Element>())
{
    // The host index is one above the link's model index; the link's Guid is then replaced by the
    // host element's.
    model.GetElement(getModelIndex() + 1, hostElement.get());
    setGuid(Host::toGuid(hostElement->GetElemGuid()));
}

// A null vector is replaced by an empty one, so sharedBodies is never null here and the body count
// is 0.
Element3D::Element3D(std::shared_ptr<std::vector<Body>> given)
    : Element3DLink(NoIndex, nullptr), sharedBodies(given ? std::move(given) : std::make_shared<std::vector<Body>>())
{
}

void Element3D::linkFaces()
{
    for (auto body = bodies->items.rbegin(); body != bodies->items.rend(); ++body)
        (*body)->linkFaces();
}

std::int32_t Element3D::getBodyCount() const
{
    // A host element takes precedence, then given bodies, then stored ones.
    if (hostElement)
        return hostElement->GetMeshBodyCount();
    if (sharedBodies)
        return static_cast<std::int32_t>(sharedBodies->size());
    return bodies ? static_cast<std::int32_t>(bodies->items.size()) : 0;
}

Body Element3D::getBody(std::int32_t index) const
{
    // The index is not range-checked here; a new Body is built over the host element on each call.
    if (hostElement)
        return Body(*hostElement, index, getFinishLookup());
    if (sharedBodies) {
        if (index < 0 || static_cast<std::size_t>(index) >= sharedBodies->size())
            throw TracedException("out_of_range", "Element3D::body-A");
        // Answers a copy of the given Body held in the vector.
        return (*sharedBodies)[static_cast<std::size_t>(index)];
    }
    if (!bodies || index < 0 || static_cast<std::size_t>(index) >= bodies->items.size())
        throw TracedException("out_of_range", "Element3D::body-B");
    // The returned Body wraps the shared stored data rather than copying it.
    return Body(bodies->items[static_cast<std::size_t>(index)], getFinishLookup());
}

std::int32_t Element3D::getVertexCount(std::int32_t body) const
{
    // AllBodies is INT_MAX, which is never a real body index.
    if (body == AllBodies)
        return sumOverBodies(*this, [](const Body& each) { return each.getVertexCount(); });
    return getBody(body).getVertexCount();
}

std::int32_t Element3D::getEdgeCount(std::int32_t body) const
{
    if (body == AllBodies)
        return sumOverBodies(*this, [](const Body& each) { return each.getEdgeCount(); });
    return getBody(body).getEdgeCount();
}

std::int32_t Element3D::getFaceCount(std::int32_t body) const
{
    if (body == AllBodies)
        return sumOverBodies(*this, [](const Body& each) { return each.getFaceCount(); });
    return getBody(body).getFaceCount();
}

CadPoint Element3D::getVertex(std::int32_t body, std::int32_t vertex) const
{
    return getBody(body).getVertex(vertex);
}

Edge Element3D::getEdge(std::int32_t body, std::int32_t edge) const
{
    return getBody(body).getEdge(edge);
}

Face Element3D::getFace(std::int32_t body, std::int32_t face) const
{
    return getBody(body).getFace(face);
}

Line Element3D::getEdgeLine(std::int32_t body, std::int32_t edge) const
{
    return getBody(body).getEdgeLine(edge);
}

Line Element3D::getEdgeLine(std::int32_t body, const Edge& edge) const
{
    return getBody(body).getEdgeLine(edge);
}

std::unique_ptr<Cube> Element3D::getBounds() const
{
    std::unique_ptr<Cube> bounds;
    // Bodies without bounds are skipped; the first box found is taken over, and later ones widen
    // it.
    for (std::int32_t body = getBodyCount() - 1; body >= 0; --body) {
        std::unique_ptr<Cube> more = getBody(body).getBounds();
        if (!more)
            continue;
        if (!bounds)
            bounds = std::move(more);
        else
            bounds->extend(*more);
    }
    // Normalising happens once, after every body has been merged.
    if (bounds)
        bounds->normalise();
    return bounds;
}

const FinishLookup* Element3D::getFinishLookup() const
{
    // The model's own lookup wins, then the project of the link's database, then the host's
    // current project.
    if (const FinishLookup* own = FinishLookup::of(getModel()))
        return own;
    if (const DrawingPort* database = DrawingPort::of(getDatabase()); database != nullptr) {
        if (const FinishLookup* project = FinishLookup::of(database->getProject()))
            return project;
    }
    return FinishLookup::of(Host::get().getProject());
}

std::int32_t Element3D::intersectEdges(const Plane& plane, List<InterPoint>& collector, double tolerance) const
{
    std::int32_t kept = 0;
    for (std::int32_t body = getBodyCount() - 1; body >= 0; --body) {
        // Filter 0 must exist; its index is set before each body so the crossings the collector
        // keeps can be tagged with their body.
        collector.getFilter(0).index = body;
        kept += getBody(body).intersectEdges(plane, collector, tolerance);
    }
    return kept;
}

std::int32_t Element3D::collectPlaneFaces(const Plane& plane, PolyList& polygons, bool level, double tolerance) const
{
    // Polygons are appended to the same list, last body first; answers the summed counts.
    return sumOverBodies(*this,
                         [&](const Body& each) { return each.collectPlaneFaces(plane, polygons, level, tolerance); });
}

}  // namespace orvanta
