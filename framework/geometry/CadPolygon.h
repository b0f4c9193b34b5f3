#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/Containers.h"
#include "geometry/InterPoint.h"
#include "geometry/PolyPoint.h"

namespace orvanta {

class CadArc;
class Cube;
class EdgeIndex;
class Line;
class LinearEquation;
class Matrix3x3;
class Matrix4x4;
class Plane;
class PolyEdge;
class PolyList;
class PolyVector;
class VertexPositionIndex;

/// The plan polygon: one outline (closed polygon or open polyline) of straight and
/// circular edges plus any number of holes. The vector items are the outline's
/// vertices; the edge with index i runs from vertex i-1 to vertex i and takes its arc
/// angle from vertex i. Contour number 0 is the outline, k is hole k-1.
class CadPolygon : public Vector<PolyPoint> {
public:
    /// Answer of the vertex searches when nothing is found.
    static constexpr int32_t notFound = 0x7FFFFFFF;
    /// Position argument of addVertex that appends.
    static constexpr int32_t append = 0x7FFFFFFF;

    /// Point position codes of getPointPosition.
    enum PointPosition : int32_t { outside = 1, onBoundary = 4, inside = 16 };
    /// Orientation codes of getOrientation and setOrientation.
    enum Orientation : int32_t { invalid = 0, clockwise = 1, counterClockwise = 2 };

    /// An empty polygon with room for the given numbers of vertices and holes (a hole
    /// vector is made only for a hole room above 0). A negative vertex room throws the
    /// container's length error.
    explicit CadPolygon(int32_t vertexRoom = 0, int32_t holeRoom = 0, bool closed = true);
    /// The closed rectangle of the box's plan extent at the box's lower z, turned about
    /// the z axis through the origin by the angle.
    CadPolygon(const Cube& box, double angle);
    /// Deep copy: vertices cloned, holes cloned.
    CadPolygon(const CadPolygon& other);
    /// Deep copy; self-assignment does nothing.
    CadPolygon& operator=(const CadPolygon& other);
    /// Deletes the holes, then the vertices.
    ~CadPolygon() override;

    /// A new plain CadPolygon copied from this one; the caller owns it.
    virtual CadPolygon* clone() const;

    /// A copy moved by the point.
    virtual CadPolygon operator+(const CadPoint& offset) const;
    /// Moves every vertex of the outline and the holes by the point.
    virtual CadPolygon& operator+=(const CadPoint& offset);
    /// A copy moved back by the point.
    virtual CadPolygon operator-(const CadPoint& offset) const;
    /// Moves every vertex back by the point.
    virtual CadPolygon& operator-=(const CadPoint& offset);
    /// A transformed copy (arc angles follow a mirroring matrix).
    virtual CadPolygon operator*(const Matrix4x4& matrix) const;
    /// A transformed copy (arc angles follow a mirroring matrix).
    virtual CadPolygon operator*(const Matrix3x3& matrix) const;
    /// A copy scaled about the origin.
    virtual CadPolygon operator*(double factor) const;
    /// Transforms every vertex; arc angles are negated when the matrix mirrors.
    virtual CadPolygon& operator*=(const Matrix4x4& matrix);
    /// Transforms every vertex; arc angles are negated when the matrix mirrors.
    virtual CadPolygon& operator*=(const Matrix3x3& matrix);
    /// Scales every vertex about the origin.
    virtual CadPolygon& operator*=(double factor);
    /// A copy with every coordinate divided by the divisor.
    virtual CadPolygon operator/(double divisor) const;
    /// Divides every coordinate by the divisor.
    virtual CadPolygon& operator/=(double divisor);

    /// The number of outline vertices.
    virtual int32_t getVertexCount() const;
    /// The last tag handed out by nextTag.
    virtual uint32_t getTagCounter() const;
    /// The number of holes.
    virtual int32_t getHoleCount() const;
    /// The hole at the index; throws TracedException "out_of_range" for a bad index.
    virtual CadPolygon& getHole(int32_t index) const;
    /// The hole vector, or null.
    virtual PolyVector* getHoles() const;
    /// The plan bounds of the outline (arcs included), or null without vertices.
    virtual std::unique_ptr<Cube> getBounds() const;
    /// The sum of the outline's edge lengths in plan.
    virtual double getPlanPerimeter() const;
    /// The sum of the outline's edge lengths in 3D.
    virtual double getPerimeter() const;
    /// Writes the point at the path length along the outline into the vertex; answers
    /// the index of the vertex that starts the edge holding it.
    virtual int32_t getPointAtLength(double length, PolyPoint& vertex) const;
    /// The area (arcs included), optionally with the holes subtracted and signed
    /// (positive for counter-clockwise order); 0 for an invalid polygon.
    virtual double getArea(bool subtractHoles = true, bool isSigned = false) const;
    /// The index of the outline vertex with the tag (the highest index wins); holes are
    /// searched too when a contour out is given. Answers notFound when none.
    virtual int32_t findVertexByTag(int32_t tag, int32_t* contour = nullptr) const;
    /// The index of the outline vertex at the point in plan (the lowest index wins);
    /// holes are searched too when a contour out is given. Answers notFound when none.
    virtual int32_t findVertexAt(const CadPoint& point, int32_t* contour = nullptr, double tolerance = 1e-5) const;
    /// The polygon itself for 0, else hole number - 1; throws like getHole.
    virtual CadPolygon& getContour(int32_t contour);
    /// The polygon itself for 0, else hole number - 1; throws like getHole.
    virtual const CadPolygon& getContour(int32_t contour) const;
    /// The position of the vertex at the wrapped index, or end() without vertices.
    virtual iterator vertexIterator(int32_t index);
    /// The position of the vertex at the wrapped index, or end() without vertices.
    virtual const_iterator vertexIterator(int32_t index) const;
    /// The index modulo the vertex count, in [0, count); 0 without vertices.
    virtual int32_t wrapIndex(int32_t index) const;
    /// Whether the polygon is held as a hole.
    virtual bool isHole() const;
    /// Whether the last vertex connects back to the first.
    virtual bool isClosed() const;
    /// Whether the polygon has enough vertices (and, when asked, does not cross itself).
    virtual bool isValid(bool testSelfIntersection = true, double tolerance = 1e-5) const;
    /// Increments the tag counter and answers it.
    virtual uint32_t nextTag();
    /// Sets the tag counter.
    virtual void setTagCounter(uint32_t value);
    /// Sets the hole flag.
    virtual void setHole(bool hole);
    /// Sets the closed flag.
    virtual void setClosed(bool closed);
    /// Takes ownership of the polygon (a new empty one when null), makes it a hole
    /// (hole flag set, own holes and vertex tags dropped) and appends it; answers it.
    virtual CadPolygon* addHole(CadPolygon* hole = nullptr);
    /// Replaces the hole vector by the given one (owned from now on).
    virtual void setHoles(PolyVector* holes);
    /// Deletes the hole at the index; throws TracedException "out_of_range".
    virtual void removeHole(int32_t index);
    /// Removes the hole at the index and hands it to the caller; throws "out_of_range".
    virtual CadPolygon* releaseHole(int32_t index);
    /// Takes ownership of the vertex and inserts it before the wrapped position, or
    /// appends it for the position append. When an outline vertex lies at its plan
    /// position already the vertex is deleted and the answer is false.
    virtual bool addVertex(PolyPoint* vertex, int32_t position = append);
    /// Hands the hole vector (or null) to the caller.
    virtual PolyVector* releaseHoles();
    /// Reverses the contours whose orientation differs from the wanted code.
    virtual void setOrientation(int32_t orientation, bool includeHoles = true, bool holesOpposite = true);
    /// Reverses the vertex order; every edge keeps its geometry.
    virtual void reverse();
    /// Deletes every vertex and hole, then sets the flags.
    virtual void reset(bool closed = true, bool hole = false);
    /// Removes repeated outline vertices and, when asked, vertices between edges that
    /// continue one another; answers the vertex count afterwards.
    virtual int32_t simplify(bool mergeContinuingEdges, double tolerance = 1e-5);
    /// Gives every vertex of outline and holes a unique non-zero tag (every vertex a new
    /// one when all is set).
    virtual void renumberTags(bool all = false);
    /// Replaces the outline's arc edges by chords (chord tolerance 0.002).
    virtual void facetArcs();
    /// Sets z of every vertex of outline and holes.
    virtual void setElevation(double z);
    /// Lifts every vertex onto the plane (a vertical plane changes nothing).
    virtual void projectOntoPlane(const Plane& plane);
    /// Vertex-by-vertex equality in 3D (holes included).
    virtual bool isEqual(const CadPolygon& other, double tolerance = 1e-5) const;
    /// The point of the edges nearest in 3D, with its place in the first reference.
    virtual InterPoint getClosestPoint(const CadPoint& point, bool includeHoles = true, double tolerance = 1e-5) const;
    /// Removes vertices equal in 3D to the vertex before them; answers whether any went.
    virtual bool removeDuplicateVertices(double tolerance = 1e-5);
    /// Vertex-by-vertex equality in plan (holes included).
    virtual bool isEqual2D(const CadPolygon& other, double tolerance = 1e-5) const;
    /// The point of the edges nearest in plan, with its place in the first reference.
    virtual InterPoint getClosestPoint2D(const CadPoint& point, bool includeHoles = true,
                                         double tolerance = 1e-5) const;
    /// Removes vertices equal in plan to the vertex before them; answers whether any went.
    virtual bool removeDuplicateVertices2D(double tolerance = 1e-5);
    /// Whether the outline runs on smoothly through the vertex.
    virtual bool isSmoothAt(int32_t index, double tolerance = 1e-5) const;
    /// 1 outside, 4 on the boundary, 16 inside (holes count as outside).
    virtual int32_t getPointPosition(const CadPoint& point, double tolerance = 1e-5) const;
    /// Crossings of the boundaries of both polygons; answers how many were added.
    virtual int32_t intersect(const CadPolygon& other, List<InterPoint>& found, double tolerance = 1e-5) const;
    /// The crossings of intersect found by trying every edge against every other: the
    /// plain search that the indexed one matches point for point and in order.
    virtual int32_t intersectEveryEdge(const CadPolygon& other, List<InterPoint>& found, double tolerance = 1e-5) const;
    /// Crossings with the edge; answers how many were added.
    virtual int32_t intersect(const PolyEdge& edge, List<InterPoint>& found, double tolerance = 1e-5) const;
    /// Crossings with the arc in plan; answers how many were added.
    virtual int32_t intersect(const CadArc& arc, List<InterPoint>& found, double tolerance = 1e-5) const;
    /// Crossings with the line in plan; answers how many were added.
    virtual int32_t intersect(const Line& line, List<InterPoint>& found, double tolerance = 1e-5) const;
    /// Appends the pieces inside the other polygon to the intersection list and those
    /// outside it to the difference list (either may be null).
    virtual void intersectAndSubtract(const CadPolygon& other, PolyList* intersection, PolyList* difference,
                                      double tolerance = 1e-5) const;
    /// Appends the pieces right of the line (side 16) and left of it (side 1).
    virtual void split(const LinearEquation& line, PolyList* right, PolyList* left, double tolerance = 1e-5) const;
    /// Appends the simple pieces of a self-crossing polygon; answers how many were
    /// appended (0 for a polygon that is simple already).
    virtual int32_t decompose(PolyList& pieces, double tolerance = 1e-5) const;
    /// Whether some part of the line runs strictly inside the polygon.
    virtual bool crossesInterior(const Line& line, double tolerance = 1e-5) const;
    /// Whether the other polygon lies within this one (touching allowed).
    virtual bool containsPolygon(const CadPolygon& other, double tolerance = 1e-5) const;
    /// Whether the point lies inside or on the boundary.
    virtual bool containsPoint(const CadPoint& point, double tolerance = 1e-5) const;
    /// Whether the two polygons share some area, or coincide.
    virtual bool overlaps(const CadPolygon& other, double tolerance = 1e-5) const;
    /// 0 invalid, 1 clockwise, 2 counter-clockwise.
    virtual int32_t getOrientation() const;

    // Every access to the vertex storage below can hand out a vertex to change, so each
    // marks the position index behind addVertex stale.

    /// The first vertex position.
    iterator begin()
    {
        verticesChanged();
        return Vector<PolyPoint>::begin();
    }
    /// The first vertex position.
    const_iterator begin() const
    {
        verticesChanged();
        return Vector<PolyPoint>::begin();
    }
    /// The position after the last vertex.
    iterator end()
    {
        verticesChanged();
        return Vector<PolyPoint>::end();
    }
    /// The position after the last vertex.
    const_iterator end() const
    {
        verticesChanged();
        return Vector<PolyPoint>::end();
    }
    /// The first vertex position.
    const_iterator cbegin() const { return begin(); }
    /// The position after the last vertex.
    const_iterator cend() const { return end(); }
    /// The last vertex position, walking backwards.
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    /// The last vertex position, walking backwards.
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    /// The position before the first vertex, walking backwards.
    reverse_iterator rend() { return reverse_iterator(begin()); }
    /// The position before the first vertex, walking backwards.
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    /// The last vertex position, walking backwards.
    const_reverse_iterator crbegin() const { return rbegin(); }
    /// The position before the first vertex, walking backwards.
    const_reverse_iterator crend() const { return rend(); }
    /// The vertex entry at the index; throws std::out_of_range.
    PolyPoint*& at(size_type index)
    {
        verticesChanged();
        return Vector<PolyPoint>::at(index);
    }
    /// The vertex entry at the index; throws std::out_of_range.
    PolyPoint* const& at(size_type index) const
    {
        verticesChanged();
        return Vector<PolyPoint>::at(index);
    }
    /// The first vertex entry (the polygon must have vertices).
    PolyPoint*& front() { return *begin(); }
    /// The first vertex entry (the polygon must have vertices).
    PolyPoint* const& front() const { return *begin(); }
    /// The last vertex entry (the polygon must have vertices).
    PolyPoint*& back() { return *(end() - 1); }
    /// The last vertex entry (the polygon must have vertices).
    PolyPoint* const& back() const { return *(end() - 1); }
    /// The vertex entries.
    PolyPoint** data()
    {
        verticesChanged();
        return Vector<PolyPoint>::data();
    }
    /// The vertex entries.
    PolyPoint* const* data() const
    {
        verticesChanged();
        return Vector<PolyPoint>::data();
    }
    /// Appends the vertex entry (owned from now on; no duplicate check).
    template <class... Args>
    void push_back(Args&&... args)
    {
        verticesChanged();
        Vector<PolyPoint>::push_back(std::forward<Args>(args)...);
    }
    /// Appends a vertex entry made from the arguments.
    template <class... Args>
    decltype(auto) emplace_back(Args&&... args)
    {
        verticesChanged();
        return Vector<PolyPoint>::emplace_back(std::forward<Args>(args)...);
    }
    /// Inserts vertex entries as std::vector does (owned from now on; no duplicate check).
    template <class... Args>
    iterator insert(Args&&... args)
    {
        verticesChanged();
        return Vector<PolyPoint>::insert(std::forward<Args>(args)...);
    }
    /// Inserts a vertex entry made from the arguments before the position.
    template <class... Args>
    iterator emplace(const_iterator position, Args&&... args)
    {
        verticesChanged();
        return Vector<PolyPoint>::emplace(position, std::forward<Args>(args)...);
    }
    /// Deletes the vertices in the range, or at the position, and removes them.
    template <class... Args>
    iterator erase(Args&&... args)
    {
        verticesChanged();
        return Vector<PolyPoint>::erase(std::forward<Args>(args)...);
    }
    /// Removes the vertex entry at the position and hands the vertex to the caller.
    PolyPoint* release(const_iterator position)
    {
        verticesChanged();
        return Vector<PolyPoint>::release(position);
    }
    /// Replaces the vertex entries as std::vector does (the old ones are not deleted).
    template <class... Args>
    void assign(Args&&... args)
    {
        verticesChanged();
        Vector<PolyPoint>::assign(std::forward<Args>(args)...);
    }
    /// Deletes the last vertex and removes it.
    void pop_back()
    {
        verticesChanged();
        Vector<PolyPoint>::pop_back();
    }
    /// Deletes every vertex (the holes stay).
    void clear()
    {
        verticesChanged();
        Vector<PolyPoint>::clear();
    }
    /// Deletes every vertex (the holes stay), keeping the capacity.
    void clearItems() { clear(); }
    /// Deletes the vertex at the index and removes it.
    void eraseAt(size_type index)
    {
        verticesChanged();
        Vector<PolyPoint>::eraseAt(index);
    }
    /// Shrinks to count vertices, deleting those cut off, or grows with null entries.
    void resize(size_type count)
    {
        verticesChanged();
        Vector<PolyPoint>::resize(count);
    }
    /// Swaps the vertex entries with the other polygon's (flags and holes stay).
    void swap(CadPolygon& other)
    {
        verticesChanged();
        other.verticesChanged();
        Vector<PolyPoint>::swap(other);
    }
    /// Marks the position index behind addVertex stale: code that changes vertices past
    /// the accessors above (through the base container) calls it.
    void verticesChanged() const { positionIndexStale_.store(true, std::memory_order_relaxed); }

    /// The vertex at the wrapped index (the polygon must have vertices).
    PolyPoint& operator[](int32_t index);
    /// The vertex at the wrapped index (the polygon must have vertices).
    const PolyPoint& operator[](int32_t index) const;
    /// Outline vertices plus, unless outline only is asked or this is a hole, those of
    /// every hole.
    int32_t getTotalVertexCount(bool outlineOnly = false) const;
    /// The number of vertices carrying an arc, in the outline and unless outline only is
    /// asked in every hole.
    int32_t countArcVertices(bool outlineOnly = false) const;
    /// The inside angle at the vertex, in [0, 2 pi).
    double getInteriorAngle(int32_t index) const;
    /// Puts a point lying on the outline into it as a vertex; answers the new tag, the
    /// tag of the vertex already there, or 0 when the point lies on no edge.
    int32_t insertVertex(int32_t tagHint, const CadPoint& point, double tolerance = 1e-5);
    /// Clips this polygon (with holes) by the other's outline. Changes both operands.
    void clip(CadPolygon& other, PolyList* intersection, PolyList* difference, double tolerance = 1e-5);
    /// Puts the crossings of both boundaries into both polygons as vertices and keeps in
    /// the collector only the real crossings; answers whether the outlines meet.
    bool prepareCrossings(CadPolygon& other, List<InterPoint>& crossings, double tolerance = 1e-5);
    /// Takes the polygons of the list that this one contains as holes.
    void adoptContainedHoles(PolyList& holes, double tolerance = 1e-5);
    /// Cuts one loop off at a self-intersection; answers whether anything was appended.
    bool splitAtSelfIntersection(PolyList& pieces, double tolerance = 1e-5) const;
    /// Whether a crossing of the line at a vertex only touches the line and is to be
    /// dropped (the crossing's first reference holds the vertex tag and the contour).
    bool isFalseCrossing(const LinearEquation& line, const InterPoint& crossing, double tolerance = 1e-5) const;
    /// Whether the contour meets the line at the vertex without crossing it.
    bool isTouchingAt(int32_t vertex, const LinearEquation& line, double tolerance = 1e-5) const;

    /// The vertex-id counter (the tag counter, as the element model names it).
    uint32_t getLastVertexId() const { return getTagCounter(); }
    /// Sets the vertex-id counter.
    void setLastVertexId(uint32_t value) { setTagCounter(value); }
    /// Gives vertices without an id, or with a repeated one, a new id (every vertex
    /// when all is set); see renumberTags.
    void assignVertexIds(bool all) { renumberTags(all); }
    /// Moves every vertex of the outline and the holes by the point.
    void translate(const CadPoint& offset) { *this += offset; }
    /// 1 outside, 4 on the boundary, 16 inside; see getPointPosition.
    int32_t locate(const CadPoint& point, double tolerance = 1e-5) const { return getPointPosition(point, tolerance); }
    /// Puts a point lying on the outline into it as a vertex and answers its tag (that
    /// of the vertex already there, or 0 when the point lies on no edge).
    int32_t insertPoint(const CadPoint& point, double tolerance = 1e-5) { return insertVertex(0, point, tolerance); }
    /// The index of the vertex at the point in plan, the outline first, then the holes
    /// from the last; the contour out gets 0 for the outline and the hole number + 1
    /// otherwise. Answers notFound when none.
    int32_t findVertex(const CadPoint& point, int32_t* contour, double tolerance = 1e-5) const;

    /// Whether the first polygon's boundary runs into the second (16) or out of it (1)
    /// after the crossing; 0 when it cannot tell.
    static int32_t getSideAfterCrossing(const InterPoint& crossing, const CadPolygon& first, const CadPolygon& second,
                                        double tolerance = 1e-5);
    /// Appends contour vertices from after the start index onwards to the piece until
    /// the piece closes (answers true) or a crossing of the collector is reached
    /// (answers false and writes the crossing).
    static bool walkContour(const CadPolygon& contour, int32_t start, int32_t direction, CadPolygon& piece,
                            List<InterPoint>& crossings, double tolerance, InterPoint*& reached);
    /// The midpoint of the edge arriving at (direction -1) or leaving (+1) the vertex.
    static void getEdgeMidpoint(CadPoint& midpoint, const CadPolygon& polygon, int32_t index, int32_t direction);
    /// The remainder of value by modulus, 0 when within the tolerance of 0 or of the
    /// modulus.
    static double tolerantFmod(double value, double modulus, double tolerance = 1e-5);

private:
    // Sorts crossings by x, then by y, values within the tolerance counting as equal;
    // equal crossings keep their order.
    static void sortInPlan(List<InterPoint>& crossings, double tolerance);
    // Appends the polygon to the list, or deletes it when there is no list.
    static void deliver(std::unique_ptr<CadPolygon> polygon, PolyList* list);

    void transformMirrored(const Matrix4x4* matrix4, const Matrix3x3* matrix3);
    int32_t intersectEdges(const Line* line, const CadArc* arc, List<InterPoint>& found, double tolerance) const;
    // intersectEdges with the line (or the arc when given) over only the indexed edges
    // whose boxes meet the line's box grown by the margin.
    int32_t intersectEdgesNear(const EdgeIndex& edges, double margin, const Line& line, const CadArc* arc,
                               List<InterPoint>& found, double tolerance) const;
    void checkHoleIndex(int32_t index, const char* operation) const;
    // The position index of the outline's vertices for addVertex, or null where it scans
    // as findVertexAt does. A run of addVertex calls with no other access between them
    // keeps the index.
    VertexPositionIndex* positionIndexForAdding();
    // positionIndexForAdding's answer where the index is stale or not made yet.
    VertexPositionIndex* refreshPositionIndex();
    // Turns the reference's vertex index into that vertex's tag.
    void tagReference(InterPoint::Reference& reference) const;
    // Puts the point into the reference's contour after its tagged vertex; the reference
    // then names the new vertex's tag, unchanged when the point lies on no edge.
    void insertCrossing(InterPoint::Reference& reference, const CadPoint& point, double tolerance);

    bool hole_ = false;
    bool closed_ = true;
    uint32_t tagCounter_ = 0;
    std::unique_ptr<PolyVector> holes_;
    std::unique_ptr<VertexPositionIndex> positionIndex_;
    mutable std::atomic<bool> positionIndexStale_{true};
};

}  // namespace orvanta
