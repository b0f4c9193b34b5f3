#pragma once

// The plan preview of elements: their 2D drawing primitives, their common
// bounds, and their drawing, sorted, into a render context. With an element
// index it also numbers the primitives by element so that a point can be
// traced back to the element drawn there.

#include "attributes/ElementLink.h"
#include "elements/Primitive.h"
#include "geometry/CadPoint.h"
#include "geometry/Cube.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orvanta {

class Element;
class RenderContext;

/// The 2D primitives of one or more elements, drawn as one picture.
class ElementPreview {
public:
    /// Which primitive: its element number and its number within the element.
    struct Key {
        std::int32_t elementNumber = 0;
        std::uint16_t primitiveNumber = 0;
        bool operator==(const Key&) const = default;
    };

    /// An empty preview; with index it numbers primitives by element.
    explicit ElementPreview(bool withIndex = false);
    ElementPreview(const ElementPreview&) = delete;
    ElementPreview& operator=(const ElementPreview&) = delete;
    ~ElementPreview();

    /// Appends element's 2D primitives (a library-part element's 2D symbol,
    /// else its own collection) with flag. With an index the element gets
    /// number (nextElementNumber for 0) and its new primitives are numbered
    /// from the last collected backwards. Answers the number used.
    std::int32_t addElement(Element& element, bool flag, std::int32_t number);
    /// Appends primitive (nothing for null); with an index and numbering, an
    /// unnumbered primitive is numbered first; its element's count becomes
    /// its primitive number.
    void addPrimitive(const std::shared_ptr<Primitive>& primitive, bool numbering);
    /// Draws the primitives, sorted stably by order key, pen and line type,
    /// into context moved by offset (centring them first).
    void draw(RenderContext& context, const CadPoint& offset);
    /// Answers the union of the primitives' bounds (null without any),
    /// computed once until a primitive is added; the first computation moves
    /// the primitives so that the bounds' centre lies on the origin, the
    /// bounds keep their place.
    const Cube* computeBounds();
    /// Answers a copy of the bounds, or the empty box.
    Cube getBounds();
    /// Answers the bounds' size per axis, (0, 0, 0) without bounds.
    CadPoint getExtent();
    /// Appends the key of every primitive lying at point within tolerance,
    /// in list order; answers the key list's size afterwards.
    std::uint32_t hitTest(const CadPoint& point, std::vector<Key>& keys, double tolerance) const;
    /// Answers the first primitive of key, or null.
    Primitive* findPrimitive(const Key& key) const;
    /// Answers the link of an element number, or the default link.
    ElementLink getLink(std::int32_t number) const;
    /// Answers the next free element number: 0 without an index, else one
    /// past the largest (1 for an empty index).
    std::int32_t nextElementNumber() const;
    /// Answers the next primitive number of an element: 0 without an index,
    /// else its count + 1 (1 without an entry).
    std::int32_t nextPrimitiveNumber(std::int32_t number) const;
    /// Answers the primitives in their current order.
    const PrimitiveList& getPrimitives() const { return primitives; }

private:
    struct Entry {
        ElementLink link;
        std::uint16_t count = 0;
    };

    PrimitiveList primitives;
    std::optional<std::map<std::int32_t, Entry>> index;
    std::unique_ptr<Cube> bounds;
};

}  // namespace orvanta
