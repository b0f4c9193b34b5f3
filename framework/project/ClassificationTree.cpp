/*
 * Builds and queries a graph of the host's classification systems and items on a Boost
 * adjacency_list with vecS vertices, where a vertex's index is also its descriptor. build gives
 * each system a vertex under the root and each root item a vertex under its system, and
 * addChildren then recurses through the host's child lists. Edges run from parent to child, so a
 * vertex's parent is the source of its in-edge, which the bidirectional graph keeps. Lookups by
 * Guid or name scan the indices from 0, so the lowest matching vertex wins.
 */
#include "project/ClassificationTree.h"

#include "host/api/PropertyRecords.h"
#include "elements/Classification.h"
#include "elements/ClassificationName.h"
#include "elements/ClassificationSystem.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"

namespace orvanta {

ClassificationTree::ClassificationTree()
{
    // With noVertex as parent no edge is added; this first vertex takes index 0 and holds a null
    // Guid and an empty system record.
    root = addVertex(noVertex, Guid(), ClassificationRecord(std::shared_ptr<ClassificationSystem>()));
}

std::shared_ptr<ClassificationTree> ClassificationTree::build()
{
    API::ClassificationSystemList systems;
    // Only a refused system list fails the build. A refused root-item list drops that system's
    // items but keeps the system's vertex.
    if (Host::call<Requests::ListClassificationSystems>(&systems) != 0) {
        return nullptr;
    }
    auto tree = std::make_shared<ClassificationTree>();
    for (const auto& systemRecord : systems.systems) {
        const std::int64_t systemVertex = tree->addVertex(tree->root, Host::toGuid(systemRecord.guid),
                                                          std::make_shared<ClassificationSystem>(systemRecord));
        API::ClassificationItemList roots;
        roots.owner = systemRecord.guid;
        if (Host::call<Requests::GetClassificationRootItems>(&roots) != 0) {
            continue;
        }
        for (const auto& itemRecord : roots.items) {
            tree->addChildren(tree->addVertex(systemVertex, Host::toGuid(itemRecord.guid),
                                              std::make_shared<Classification>(itemRecord)));
        }
    }
    return tree;
}

void ClassificationTree::checkVertex(std::int64_t vertex, const char* operation) const
{
    // Negative indices, noVertex included, are rejected before the unsigned comparison; with 3
    // vertices, indices 0 to 2 pass and 3 throws.
    if (vertex < 0 || static_cast<std::uint64_t>(vertex) >= boost::num_vertices(*this)) {
        throw TracedException("out_of_range", String("ClassificationTree::") + operation);
    }
}

std::int64_t ClassificationTree::addVertex(std::int64_t parent, const Guid& guid, const ClassificationRecord& record)
{
    if (parent != noVertex) {
        checkVertex(parent, "addVertex");
    }
    // Each new vertex starts with its visibility flag false and takes the next index, one past the
    // last.
    const auto added = boost::add_vertex(ClassificationVertexProperties(guid, {record, false}), *this);
    if (parent != noVertex) {
        boost::add_edge(static_cast<vertex_descriptor>(parent), added, *this);
    }
    return static_cast<std::int64_t>(added);
}

void ClassificationTree::addChildren(std::int64_t vertex)
{
    checkVertex(vertex, "addChildren");
    API::ClassificationItemList children;
    // The vertex's own Guid names the owner whose children are requested.
    children.owner = Host::toGuidRecord(boost::get(classificationTree_uniqueID, *this, vertex));
    if (Host::call<Requests::GetClassificationChildren>(&children) != 0) {
        return;
    }
    for (const auto& childRecord : children.items) {
        addChildren(addVertex(vertex, Host::toGuid(childRecord.guid), std::make_shared<Classification>(childRecord)));
    }
}

std::int64_t ClassificationTree::findVertex(const Guid& guid) const
{
    const auto count = boost::num_vertices(*this);
    for (vertex_descriptor vertex = 0; vertex < count; ++vertex) {
        if (boost::get(classificationTree_uniqueID, *this, vertex) == guid) {
            return static_cast<std::int64_t>(vertex);
        }
    }
    return noVertex;
}

std::int64_t ClassificationTree::getParent(std::int64_t vertex) const
{
    checkVertex(vertex, "getParent");
    const auto [first, last] = boost::in_edges(static_cast<vertex_descriptor>(vertex), *this);
    // addVertex gives a vertex at most one in-edge, so the first in-edge leads to the parent. The
    // root and any vertex added without a parent answer noVertex.
    return first != last ? static_cast<std::int64_t>(boost::source(*first, *this)) : noVertex;
}

ClassificationRecord ClassificationTree::getRecord(const Guid& guid) const
{
    const std::int64_t vertex = findVertex(guid);
    if (vertex == noVertex) {
        // The empty system pointer converts into the variant's first alternative.
        return std::shared_ptr<ClassificationSystem>();
    }
    return boost::get(classificationTree_record, *this, vertex);
}

Guid ClassificationTree::getSystemGuid(const Guid& guid) const
{
    std::int64_t vertex = findVertex(guid);
    // Bounded by the vertex count: a chain longer than that cannot reach the root.
    for (std::uint64_t steps = 0; vertex != noVertex && steps < boost::num_vertices(*this); ++steps) {
        const std::int64_t parent = getParent(vertex);
        if (parent == noVertex) {
            break;
        }
        if (parent == root) {
            return boost::get(classificationTree_uniqueID, *this, vertex);
        }
        vertex = parent;
    }
    return Guid();
}

Guid ClassificationTree::findGuid(const ClassificationName& name) const
{
    const auto count = boost::num_vertices(*this);
    for (vertex_descriptor vertex = 0; vertex < count; ++vertex) {
        const ClassificationRecord& record = boost::get(classificationTree_record, *this, vertex);
        // Taking the item alternative through a pointer to the variant yields null for system
        // records, so systems and the root are skipped, as are empty item pointers.
        if (const auto* item = boost::get<std::shared_ptr<Classification>>(&record);
            item != nullptr && *item && (*item)->getName() == name) {
            return boost::get(classificationTree_uniqueID, *this, vertex);
        }
    }
    return Guid();
}

void ClassificationTree::removeVertex(std::int64_t vertex)
{
    checkVertex(vertex, "removeVertex");
    const auto descriptor = static_cast<vertex_descriptor>(vertex);
    // clear_vertex removes the vertex's edges before remove_vertex drops it; with vecS storage,
    // every vertex above it then moves down one index.
    boost::clear_vertex(descriptor, *this);
    boost::remove_vertex(descriptor, *this);
    // The root index follows that shift: with the root at 2, removing vertex 1 moves the root to
    // 1, and removing the root itself leaves noVertex.
    if (vertex < root) {
        --root;
    } else if (vertex == root) {
        root = noVertex;
    }
}

std::pair<Guid, ClassificationRecord> ClassificationTree::getVertexRecord(std::int64_t vertex) const
{
    checkVertex(vertex, "getVertexRecord");
    return {boost::get(classificationTree_uniqueID, *this, vertex),
            boost::get(classificationTree_record, *this, vertex)};
}

}  // namespace orvanta
