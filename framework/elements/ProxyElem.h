#pragma once

// A section element (host element type 29): the representative that a
// section or elevation shows for a model element of the floor plan.

#include "host/api/ElementRecords.h"
#include "elements/Element.h"

#include <memory>

namespace orvanta {

/// A section element.
class ProxyElem : public Element {
public:
    /// The factory: for a record of type 29 a new ProxyElem holding the
    /// record's section-element part; null for any other type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new section element (type 29, no database, host variation 0) with
    /// the section-element part of the host's default settings.
    ProxyElem();
    /// The section element of link holding record's section-element part.
    ProxyElem(const API::Element& record, const ElementLink& link);
    ProxyElem(const ProxyElem& other) = default;
    ~ProxyElem() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// A zero-filled record with the section-element part copied in and the
    /// header filled from the link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// No memo parts: null, mask 0.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
    /// Answers the record.
    const API::Element& getHostRecord() const override { return record; }
    /// Answers the record for writing.
    API::Element& editHostRecord() override { return record; }

    /// Answers the floor-plan element the section element stands for (owned
    /// by the caller), or null when the Plan has no such element.
    virtual Element* getParentElement() const;
    /// Takes the section-element part of the host's default settings; its
    /// flag byte becomes 0. Nothing changes when the host refuses the defaults.
    virtual void reloadDefaults();

private:
    API::Element record{};
};

}  // namespace orvanta
