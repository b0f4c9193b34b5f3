#pragma once

// What an element needs of the drawing it lives in, so that elements read
// their parts without knowing the project's database kinds. The project's
// Drawing implements it.

#include "attributes/DrawingLinkPort.h"

#include <cstdint>

namespace API {
struct ElementMemo;
}  // namespace API

namespace orvanta {

class Drawing;
class Element;
class ElementLink;
class ElementLinkList;
class MemoryBlock;
class Project;

class DrawingPort : public DrawingLinkPort {
public:
    /// The port of drawing (null for null). The project's Drawing answers it,
    /// as only it knows it is one.
    static DrawingPort* of(Drawing* drawing);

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

    /// Answers the add-on user data of link's element as a new block (empty
    /// when the element has none), null on a host error; the record's flags,
    /// version and platform sign go to the outputs given.
    virtual MemoryBlock* getUserData(const ElementLink& link, std::int32_t* flagsOut, std::int32_t* versionOut,
                                     std::int32_t* platformOut) = 0;
    /// Writes block as link's add-on user data when it holds a byte or
    /// writeEmpty is set, else deletes the user data. A link without Guid
    /// addresses the default element of its type. Answers success.
    virtual bool setUserData(const ElementLink& link, const MemoryBlock* block, bool writeEmpty, std::int32_t flags,
                             std::int16_t version, std::int16_t platform) = 0;
    /// Appends the links of the elements the host lists as related to link's
    /// element; answers how many were appended.
    virtual std::int32_t appendLinkedElements(const ElementLink& link, ElementLinkList& list) = 0;
    /// Answers the owning Project (may be null).
    virtual Project* getProject() const = 0;

protected:
    DrawingPort() = default;
    DrawingPort(const DrawingPort&) = default;
    DrawingPort& operator=(const DrawingPort&) = default;
    ~DrawingPort() = default;
};

}  // namespace orvanta
