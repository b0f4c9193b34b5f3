#pragma once

// What an element needs of the drawing it lives in, so that elements read
// their parts without knowing the project's database kinds. The project's
// Drawing implements it.

#include <cstdint>

namespace API {
struct ElementMemo;
}  // namespace API

namespace orvanta {

class Element;
class ElementLink;

class DrawingPort {
public:
    /// The element of link read from this drawing (owned by the caller), or
    /// null when it cannot be read.
    virtual Element* getElement(const ElementLink& link) = 0;

    /// The host memo parts of mask of the element of link (dispose with
    /// Drawing::disposeMemo), or null.
    virtual API::ElementMemo* getMemo(const ElementLink& link, std::uint64_t mask) = 0;

    /// Writes element to the host: created when asNew, when it has no Guid
    /// or comes from another database, else changed in place. Then its user
    /// data, classifications and properties. Answers whether all succeeded.
    virtual bool storeElement(Element& element, bool asNew, bool withMemo) = 0;

protected:
    DrawingPort() = default;
    DrawingPort(const DrawingPort&) = default;
    DrawingPort& operator=(const DrawingPort&) = default;
    ~DrawingPort() = default;
};

}  // namespace orvanta
