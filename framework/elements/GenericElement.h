#pragma once

// The element class of host elements that no registered factory takes: it
// keeps a copy of the whole host record.

#include "elements/Element.h"

#include <memory>

namespace orvanta {

/// An element of any host type, with the complete host record.
class GenericElement : public Element {
public:
    /// The factory: always a new GenericElement holding a copy of record.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// An element of link holding a copy of record.
    GenericElement(const API::Element& record, const ElementLink& link);
    /// A copy of other (record and element state).
    GenericElement(const GenericElement& other);
    /// Copies other's record and element state.
    GenericElement& operator=(const GenericElement& other);
    ~GenericElement() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// True for element types 2, 3, 37, 47 and 51.
    bool isAssembly() const override;
    /// True for element types 38 to 42, 48 to 50, 52 to 69, 72 and 73.
    bool isPart() const override;
    /// True for element types 4, 5, 44 and 74.
    bool isOpening() const override;
    /// Answers a copy of the record with the header filled from the link (storey included).
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// No memo parts: null, mask 0.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
    /// Answers the record.
    const API::Element& getHostRecord() const override;
    /// Answers the record for writing.
    API::Element& editHostRecord() override;

private:
    std::unique_ptr<API::Element> record;
};

}  // namespace orvanta
