#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <boost/graph/adjacency_list.hpp>
#include <boost/variant.hpp>

#include "foundation/Guid.h"

namespace orvanta {

class Classification;
class ClassificationName;
class ClassificationSystem;

/// Vertex property tags of the classification tree: the Guid of the system or
/// item, its record, and a visibility flag.
enum classificationTree_uniqueID_t { classificationTree_uniqueID };
enum classificationTree_record_t { classificationTree_record };
enum classificationTree_visibility_t { classificationTree_visibility };

}  // namespace orvanta

namespace boost {
template <>
struct property_kind<orvanta::classificationTree_uniqueID_t> {
    using type = vertex_property_tag;
};
template <>
struct property_kind<orvanta::classificationTree_record_t> {
    using type = vertex_property_tag;
};
template <>
struct property_kind<orvanta::classificationTree_visibility_t> {
    using type = vertex_property_tag;
};
}  // namespace boost

namespace orvanta {

/// The record of a tree vertex: a system (alternative 0) or an item (alternative 1).
using ClassificationRecord = boost::variant<std::shared_ptr<ClassificationSystem>, std::shared_ptr<Classification>>;

/// The vertex properties of the classification tree, in order.
using ClassificationVertexProperties =
    boost::property<classificationTree_uniqueID_t, Guid,
                    boost::property<classificationTree_record_t, ClassificationRecord,
                                    boost::property<classificationTree_visibility_t, bool>>>;

/// The graph under the classification tree: vertices and out-edges in vectors,
/// bidirectional, edges in a list.
using ClassificationGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::bidirectionalS, ClassificationVertexProperties,
                          boost::no_property, boost::no_property, boost::listS>;

/// Every classification system of the project with its items, as a graph
/// under one root vertex (index 0, null Guid): systems under the root, root
/// items under their system, children under their parent; edges run from
/// parent to child. Lookups by Guid scan the vertices in index order.
class ClassificationTree : public ClassificationGraph {
public:
    /// Answered for a vertex that is not there.
    static constexpr std::int64_t noVertex = -1;

    /// A tree holding only the root vertex.
    ClassificationTree();
    virtual ~ClassificationTree() = default;

    /// Answers the tree of the host's systems and items, in depth-first
    /// pre-order; empty when the host cannot list the systems. The systems
    /// and items are the tree's own; items take their system from the
    /// project's classification database.
    static std::shared_ptr<ClassificationTree> build();

    /// Answers the root vertex's index.
    std::int64_t getRoot() const { return root; }
    /// Appends a vertex (not visible) under parent (noVertex: none) and
    /// answers its index; throws TracedException ("out_of_range") for a
    /// parent that is not there.
    std::int64_t addVertex(std::int64_t parent, const Guid& guid, const ClassificationRecord& record);
    /// Adds the host's children of the item at vertex under it, and theirs,
    /// depth first in the host's order; a child list the host refuses is left out.
    void addChildren(std::int64_t vertex);
    /// Answers the first vertex with guid, or noVertex.
    std::int64_t findVertex(const Guid& guid) const;
    /// Answers the source of the vertex's first incoming edge, or noVertex;
    /// throws TracedException ("out_of_range") for a vertex that is not there.
    std::int64_t getParent(std::int64_t vertex) const;
    /// Answers a copy of the record of the vertex with guid; an empty system
    /// record when there is none.
    ClassificationRecord getRecord(const Guid& guid) const;
    /// Answers the Guid of the system above (or at) the vertex with guid; null
    /// when guid is not in the tree or its chain does not reach the root.
    Guid getSystemGuid(const Guid& guid) const;
    /// Answers the Guid of the first item whose name equals name's text (the
    /// system part is not compared); null when none.
    Guid findGuid(const ClassificationName& name) const;
    /// Removes the vertex with its edges; the indices above it move down by
    /// one. Throws TracedException ("out_of_range") for a vertex that is not there.
    void removeVertex(std::int64_t vertex);
    /// Answers the Guid and a copy of the record of the vertex; throws
    /// TracedException ("out_of_range") for a vertex that is not there.
    virtual std::pair<Guid, ClassificationRecord> getVertexRecord(std::int64_t vertex) const;

private:
    void checkVertex(std::int64_t vertex, const char* operation) const;

    std::int64_t root = 0;
};

}  // namespace orvanta
