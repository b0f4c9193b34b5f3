/*
 * Implements the plan polygon's storage side: construction, deep copy, transforms, hole
 * management, vertex insertion, orientation and tag numbering. The coordinate operators and
 * transforms walk the outline and then each hole, so holes move with the outline. The vertex store
 * is watched through positionIndexStale_: the header's accessors set it whenever they may hand out
 * a changeable vertex. addVertex, the copies and the index build reach the base container
 * directly, so a run of additions keeps its index. Arc angles sit on the vertex that ends each
 * edge, which is why reverse and mirroring transforms negate and shift them.
 */
#include "geometry/CadPolygon.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/TracedException.h"
#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/LinearEquation.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Matrix4x4.h"
#include "geometry/Plane.h"
#include "geometry/PolyVector.h"
#include "geometry/VertexPositionIndex.h"
#include "geometry/ZRotater.h"

namespace orvanta {

namespace {

// Below this many vertices addVertex scans rather than keeping a position index.
constexpr std::size_t indexedVertexCount = 16;

// Applies the change to the outline's vertices and to every hole's.
template <typename Change>
void forEachVertex(CadPolygon& polygon, Change change)
{
    // The range-for goes through CadPolygon::begin and end, so every call marks the position index
    // stale; holes recurse and so reach their own holes too.
    for (PolyPoint* vertex : polygon)
        change(*vertex);
    for (int32_t h = 0; h < polygon.getHoleCount(); ++h)
        forEachVertex(polygon.getHole(h), change);
}

// Whether a contour is a polygon that has an orientation at all.
bool hasOrientation(const CadPolygon& contour)
{
    const int32_t count = contour.getVertexCount();
    // An open polyline needs two vertices to have a direction; a closed contour of two vertices
    // has one only when an arc bends one of its edges, since two straight edges just run there and
    // back.
    if (!contour.isClosed())
        return count >= 2;
    if (count < 2)
        return false;
    if (count == 2)
        return std::fabs(contour[0].arcAngle) > geometryTolerance || std::fabs(contour[1].arcAngle) > geometryTolerance;
    return true;
}

void orientContour(CadPolygon& contour, int32_t wanted)
{
    // A contour without an orientation is never reversed.
    if (hasOrientation(contour) && contour.getOrientation() != wanted)
        contour.reverse();
}

}  // namespace

CadPolygon::CadPolygon(int32_t vertexRoom, int32_t holeRoom, bool closed) : closed_(closed)
{
    // Rejected before reserve casts it to the unsigned size type, where a negative room would turn
    // huge.
    if (vertexRoom < 0)
        throw std::length_error("CadPolygon::CadPolygon");
    reserve(static_cast<size_type>(vertexRoom));
    // With no hole room the hole vector stays null, just as it is after the last hole is removed.
    if (holeRoom > 0)
        holes_ = std::make_unique<PolyVector>(holeRoom);
}

CadPolygon::CadPolygon(const Cube& box, double angle) : closed_(true)
{
    const CadPoint& low = box.getMin();
    const CadPoint& high = box.getMax();
    // The lower of the two z values is taken, so a box with min and max swapped in z still gives
    // its bottom.
    const double z = std::min(low.getZ(), high.getZ());
    reserve(4);
    // The corners go low x low y, high x low y, high x high y, low x high y; with high above low
    // in both axes this runs counter-clockwise.
    push_back(new PolyPoint(CadPoint(low.getX(), low.getY(), z), 0.0, 0));
    push_back(new PolyPoint(CadPoint(high.getX(), low.getY(), z), 0.0, 0));
    push_back(new PolyPoint(CadPoint(high.getX(), high.getY(), z), 0.0, 0));
    push_back(new PolyPoint(CadPoint(low.getX(), high.getY(), z), 0.0, 0));
    // A near-zero angle skips the rotation, so the corners stay exact.
    if (std::fabs(angle) > geometryTolerance) {
        const ZRotater rotater(angle, geometryTolerance);
        for (PolyPoint* vertex : *this)
            rotater.rotate(*vertex);
    }
}

// positionIndex_ is not copied. The copy's stale flag keeps its default true, so its first
// addVertex scans.
CadPolygon::CadPolygon(const CadPolygon& other)
    : Vector<PolyPoint>(), hole_(other.hole_), closed_(other.closed_), tagCounter_(other.tagCounter_)
{
    reserve(other.size());
    // Copying reads the other's vertices only, so its position index stays.
    for (const PolyPoint* vertex : static_cast<const Vector<PolyPoint>&>(other))
        push_back(vertex->clone());
    if (other.holes_)
        holes_.reset(other.holes_->clone());
}

CadPolygon& CadPolygon::operator=(const CadPolygon& other)
{
    // Self-assignment must return here, since clear would delete the vertices about to be cloned.
    if (this == &other)
        return *this;
    // clear deletes the old vertices and marks the index stale, so the index built for them is
    // dropped at the next addVertex.
    clear();
    reserve(other.size());
    // Copying reads the other's vertices only, so its position index stays.
    for (const PolyPoint* vertex : static_cast<const Vector<PolyPoint>&>(other))
        push_back(vertex->clone());
    hole_ = other.hole_;
    closed_ = other.closed_;
    tagCounter_ = other.tagCounter_;
    holes_.reset(other.holes_ ? other.holes_->clone() : nullptr);
    return *this;
}

CadPolygon::~CadPolygon()
{
    // Holes are released before the base destructor deletes the vertices.
    holes_.reset();
}

CadPolygon* CadPolygon::clone() const
{
    return new CadPolygon(*this);
}

CadPolygon CadPolygon::operator+(const CadPoint& offset) const
{
    // Each binary operator copies and applies its compound form, so holes and arc handling share
    // one path.
    CadPolygon copy(*this);
    copy += offset;
    return copy;
}

CadPolygon& CadPolygon::operator+=(const CadPoint& offset)
{
    forEachVertex(*this, [&](PolyPoint& vertex) { vertex += offset; });
    return *this;
}

CadPolygon CadPolygon::operator-(const CadPoint& offset) const
{
    CadPolygon copy(*this);
    copy -= offset;
    return copy;
}

CadPolygon& CadPolygon::operator-=(const CadPoint& offset)
{
    forEachVertex(*this, [&](PolyPoint& vertex) { vertex -= offset; });
    return *this;
}

CadPolygon CadPolygon::operator*(const Matrix4x4& matrix) const
{
    CadPolygon copy(*this);
    copy *= matrix;
    return copy;
}

CadPolygon CadPolygon::operator*(const Matrix3x3& matrix) const
{
    CadPolygon copy(*this);
    copy *= matrix;
    return copy;
}

CadPolygon CadPolygon::operator*(double factor) const
{
    CadPolygon copy(*this);
    copy *= factor;
    return copy;
}

CadPolygon& CadPolygon::operator*=(const Matrix4x4& matrix)
{
    transformMirrored(&matrix, nullptr);
    return *this;
}

CadPolygon& CadPolygon::operator*=(const Matrix3x3& matrix)
{
    transformMirrored(nullptr, &matrix);
    return *this;
}

CadPolygon& CadPolygon::operator*=(double factor)
{
    forEachVertex(*this, [&](PolyPoint& vertex) { vertex *= factor; });
    return *this;
}

CadPolygon CadPolygon::operator/(double divisor) const
{
    CadPolygon copy(*this);
    copy /= divisor;
    return copy;
}

CadPolygon& CadPolygon::operator/=(double divisor)
{
    forEachVertex(*this, [&](PolyPoint& vertex) { vertex /= divisor; });
    return *this;
}

void CadPolygon::transformMirrored(const Matrix4x4* matrix4, const Matrix3x3* matrix3)
{
    // The 4x4 matrix wins when both are given.
    const auto transform = [&](CadPoint& point) {
        if (matrix4 != nullptr)
            point *= *matrix4;
        else
            point *= *matrix3;
    };
    for (PolyPoint* vertex : *this)
        transform(*vertex);
    // A mirroring matrix turns every arc the other way. The test line runs from the
    // image of the origin, so that a translation alone never counts as a mirror.
    CadPoint origin;
    // Example: for the identity the axis runs from (0,0,0) up to (0,1,0) and (1,0,0) lies right of
    // it, side 16 as split names it, so arcs keep their sign. A matrix mapping x to -x puts the x
    // image at (-1,0,0), left of the axis, and this contour's arc angles are negated.
    CadPoint yImage(0.0, 1.0, 0.0);
    CadPoint xImage(1.0, 0.0, 0.0);
    transform(origin);
    transform(yImage);
    transform(xImage);
    // When no line can be made through the two images, the arc angles stay as they are.
    if (const auto axis = LinearEquation::make(origin, yImage)) {
        if (axis->classify(xImage, geometryTolerance) != 16) {
            for (PolyPoint* vertex : *this)
                vertex->arcAngle = -vertex->arcAngle;
        }
    }
    // Each hole transforms itself and repeats the mirror test on its own vertices.
    for (int32_t h = 0; h < getHoleCount(); ++h)
        getHole(h).transformMirrored(matrix4, matrix3);
}

int32_t CadPolygon::getVertexCount() const
{
    return static_cast<int32_t>(size());
}

uint32_t CadPolygon::getTagCounter() const
{
    return tagCounter_;
}

int32_t CadPolygon::getHoleCount() const
{
    return holes_ ? static_cast<int32_t>(holes_->size()) : 0;
}

void CadPolygon::checkHoleIndex(int32_t index, const char* operation) const
{
    if (index < 0 || index >= getHoleCount())
        throw TracedException("out_of_range", operation);
}

CadPolygon& CadPolygon::getHole(int32_t index) const
{
    checkHoleIndex(index, "CadPolygon::getHole");
    return *(*holes_)[static_cast<size_type>(index)];
}

PolyVector* CadPolygon::getHoles() const
{
    return holes_.get();
}

CadPolygon& CadPolygon::getContour(int32_t contour)
{
    return contour == 0 ? *this : getHole(contour - 1);
}

const CadPolygon& CadPolygon::getContour(int32_t contour) const
{
    return contour == 0 ? *this : getHole(contour - 1);
}

CadPolygon::iterator CadPolygon::vertexIterator(int32_t index)
{
    return empty() ? end() : begin() + wrapIndex(index);
}

CadPolygon::const_iterator CadPolygon::vertexIterator(int32_t index) const
{
    return empty() ? end() : begin() + wrapIndex(index);
}

int32_t CadPolygon::wrapIndex(int32_t index) const
{
    const int32_t count = getVertexCount();
    if (count == 0)
        return 0;
    // C++ % keeps the dividend's sign, hence the correction: with 5 vertices, -1 % 5 is -1 and
    // wraps to 4, while 7 wraps to 2.
    const int32_t wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

PolyPoint& CadPolygon::operator[](int32_t index)
{
    // A changeable vertex is handed out, so the index is marked stale first.
    verticesChanged();
    return *Vector<PolyPoint>::operator[](static_cast<size_type>(wrapIndex(index)));
}

const PolyPoint& CadPolygon::operator[](int32_t index) const
{
    return *Vector<PolyPoint>::operator[](static_cast<size_type>(wrapIndex(index)));
}

int32_t CadPolygon::getTotalVertexCount(bool outlineOnly) const
{
    int32_t count = getVertexCount();
    // A polygon flagged as a hole reports only its own vertices.
    if (!outlineOnly && !hole_) {
        for (int32_t h = 0; h < getHoleCount(); ++h)
            count += getHole(h).getVertexCount();
    }
    return count;
}

int32_t CadPolygon::countArcVertices(bool outlineOnly) const
{
    int32_t count = 0;
    for (const PolyPoint* vertex : *this)
        count += std::fabs(vertex->arcAngle) > geometryTolerance ? 1 : 0;
    if (!outlineOnly) {
        for (int32_t h = 0; h < getHoleCount(); ++h)
            count += getHole(h).countArcVertices(true);
    }
    return count;
}

bool CadPolygon::addVertex(PolyPoint* vertex, int32_t position)
{
    // Owning the vertex from the start deletes it on every early return, so a rejected vertex is
    // freed, and null answers false.
    std::unique_ptr<PolyPoint> owned(vertex);
    if (!owned)
        return false;
    // The index takes the vertex as it answers, so it is added only when apart.
    VertexPositionIndex* index = positionIndexForAdding();
    // Without an index only the outline is scanned, since no contour out is passed.
    if (index ? !index->addApart(*owned) : findVertexAt(*owned, nullptr, geometryTolerance) != notFound)
        return false;
    // Straight to the container: the index stays valid.
    try {
        // Any other position is wrapped: with four vertices, position 4 becomes 0 and the vertex
        // goes in front. Only append adds at the end.
        if (position == append)
            Vector<PolyPoint>::push_back(owned.get());
        else
            Vector<PolyPoint>::insert(Vector<PolyPoint>::begin() + wrapIndex(position), owned.get());
    } catch (...) {
        // The index holds a vertex the polygon does not.
        verticesChanged();
        throw;
    }
    // Ownership passes to the container only once the insertion has succeeded.
    owned.release();
    return true;
}

inline VertexPositionIndex* CadPolygon::positionIndexForAdding()
{
    // In a run of additions the index is held and fresh, and nothing else need be looked at.
    if (positionIndex_ && !positionIndexStale_.load(std::memory_order_relaxed))
        return positionIndex_.get();
    return refreshPositionIndex();
}

VertexPositionIndex* CadPolygon::refreshPositionIndex()
{
    // After another access the first call scans, so that a polygon edited between single
    // additions pays no more than the scan; the index is built on the next call in a run.
    // Read before it is written: an exchange at every call costs more than the check.
    if (positionIndexStale_.load(std::memory_order_relaxed) &&
        positionIndexStale_.exchange(false, std::memory_order_relaxed)) {
        // This call cleared the flag. The old index may describe vertices that have changed since,
        // so it is dropped and this one addition scans.
        positionIndex_.reset();
        return nullptr;
    }
    // Example: after an edit, adding to a 20-vertex outline scans once; the next addition builds
    // the index from all 21 vertices, and later ones use it directly.
    if (!positionIndex_) {
        // Small outlines never get an index; each addition scans.
        if (size() < indexedVertexCount)
            return nullptr;
        // Built aside, so that a failure leaves no index that lacks vertices.
        auto index = std::make_unique<VertexPositionIndex>(geometryTolerance);
        // Room reserved for vertices tells how many are coming.
        index->reserve(capacity());
        // Walking the base container keeps the stale flag clear while the vertices are read.
        for (const PolyPoint* vertex : static_cast<const Vector<PolyPoint>&>(*this))
            index->add(*vertex);
        positionIndex_ = std::move(index);
    }
    return positionIndex_.get();
}

bool CadPolygon::isHole() const
{
    return hole_;
}

bool CadPolygon::isClosed() const
{
    return closed_;
}

void CadPolygon::setHole(bool hole)
{
    hole_ = hole;
}

void CadPolygon::setClosed(bool closed)
{
    closed_ = closed;
}

void CadPolygon::setTagCounter(uint32_t value)
{
    tagCounter_ = value;
}

uint32_t CadPolygon::nextTag()
{
    return ++tagCounter_;
}

void CadPolygon::reset(bool closed, bool hole)
{
    // The tag counter is kept, so tags handed out later stay above earlier ones.
    clear();
    holes_.reset();
    closed_ = closed;
    hole_ = hole;
}

CadPolygon* CadPolygon::addHole(CadPolygon* hole)
{
    // A null argument gets a fresh closed polygon with room for five vertices.
    std::unique_ptr<CadPolygon> owned(hole != nullptr ? hole : new CadPolygon(5, 0, true));
    owned->setHole(true);
    // A hole holds no holes of its own, and its tags are zeroed so that renumberTags gives each a
    // fresh one.
    owned->holes_.reset();
    for (PolyPoint* vertex : *owned)
        vertex->tag = 0;
    if (!holes_)
        holes_ = std::make_unique<PolyVector>(1);
    // If push_back throws, the unique pointer still deletes the hole; the answered pointer stays
    // owned by this polygon.
    holes_->push_back(owned.get());
    return owned.release();
}

void CadPolygon::setHoles(PolyVector* holes)
{
    holes_.reset(holes);
}

void CadPolygon::removeHole(int32_t index)
{
    checkHoleIndex(index, "CadPolygon::removeHole");
    holes_->erase(holes_->begin() + index);
    // The vector goes with its last hole, so getHoles answers null again.
    if (holes_->empty())
        holes_.reset();
}

CadPolygon* CadPolygon::releaseHole(int32_t index)
{
    checkHoleIndex(index, "CadPolygon::releaseHole");
    CadPolygon* hole = holes_->release(holes_->begin() + index);
    if (holes_->empty())
        holes_.reset();
    return hole;
}

PolyVector* CadPolygon::releaseHoles()
{
    return holes_.release();
}

void CadPolygon::setOrientation(int32_t orientation, bool includeHoles, bool holesOpposite)
{
    orientContour(*this, orientation);
    if (!includeHoles)
        return;
    // Example: clockwise (1) with holes opposite asks counter-clockwise (2) of each hole.
    const int32_t holeWanted = holesOpposite ? (orientation == clockwise ? counterClockwise : clockwise) : orientation;
    for (int32_t h = 0; h < getHoleCount(); ++h)
        orientContour(getHole(h), holeWanted);
}

void CadPolygon::reverse()
{
    const int32_t count = getVertexCount();
    if (count < 2)
        return;
    // After reversing, edge k runs from new vertex k-1 to k, which is the old edge that ended at
    // vertex k-1, traversed backwards. So vertex k takes the negated angle that vertex k-1 now
    // holds.
    std::reverse(begin(), end());
    // The angles are copied first because the loop overwrites them as it goes.
    std::vector<double> angles;
    angles.reserve(size());
    for (const PolyPoint* vertex : *this)
        angles.push_back(vertex->arcAngle);
    // Example: A, B, C with angles a, b, c become C, B, A; C takes -a from A (index -1 wraps to
    // 2), B takes -c and A takes -b.
    for (int32_t k = 0; k < count; ++k)
        (*this)[k].arcAngle = -angles[static_cast<size_t>(wrapIndex(k - 1))];
}

void CadPolygon::renumberTags(bool all)
{
    uint32_t largest = 0;
    forEachVertex(*this, [&](PolyPoint& vertex) { largest = std::max(largest, static_cast<uint32_t>(vertex.tag)); });
    // Counting on from the largest tag in use, so new tags never repeat an existing one.
    tagCounter_ = largest;
    // Every contour from its last vertex back: the first vertex with a tag keeps it, a
    // tag 0 or one seen before is replaced. Sorting the tags with their visiting order
    // finds the repeats in one pass.
    std::vector<CadPolygon*> contours{this};
    for (int32_t h = 0; h < getHoleCount(); ++h)
        contours.push_back(&getHole(h));
    std::vector<PolyPoint*> visited;
    visited.reserve(static_cast<size_t>(getTotalVertexCount()));
    for (CadPolygon* contour : contours) {
        for (int32_t k = contour->getVertexCount() - 1; k >= 0; --k)
            visited.push_back(&(*contour)[k]);
    }
    // With all set every entry starts replaced and the sort is skipped.
    std::vector<bool> replaced(visited.size(), all);
    if (!all) {
        std::vector<std::pair<uint32_t, size_t>> order;
        order.reserve(visited.size());
        for (size_t i = 0; i < visited.size(); ++i)
            order.emplace_back(static_cast<uint32_t>(visited[i]->tag), i);
        std::sort(order.begin(), order.end());
        for (size_t i = 0; i < order.size(); ++i)
            replaced[order[i].second] = order[i].first == 0 || (i > 0 && order[i - 1].first == order[i].first);
    }
    size_t next = 0;
    for (CadPolygon* contour : contours) {
        for (int32_t k = contour->getVertexCount() - 1; k >= 0; --k, ++next) {
            if (replaced[next])
                visited[next]->tag = static_cast<int32_t>(nextTag());
        }
        // A hole's counter ends at the last tag given out when its vertices are done; the
        // outline's counter is the running one.
        contour->tagCounter_ = tagCounter_;
    }
}

void CadPolygon::setElevation(double z)
{
    forEachVertex(*this, [&](PolyPoint& vertex) { vertex.z() = z; });
}

void CadPolygon::projectOntoPlane(const Plane& plane)
{
    // heightAt reads each vertex's own plan position; x and y are left unchanged.
    forEachVertex(*this, [&](PolyPoint& vertex) { vertex.z() = plane.heightAt(vertex, geometryTolerance); });
}

}  // namespace orvanta
