#pragma once

// An opening that a penetration element cuts (host element type 74), as far
// as the openings' common operations ask: its width and height, kept in the
// record's opening part.

#include "host/api/ElementRecords.h"
#include "elements/Opening.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A penetration.
class Penetration : public Opening {
public:
    /// The host element type of penetrations.
    static constexpr std::uint8_t PenetrationType = 74;

    /// The factory: a new penetration of record and link, or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// The penetration of link as record holds it; no memo part is read.
    Penetration(const API::Element& record, const ElementLink& link);
    /// A copy of the opening and its record.
    Penetration(const Penetration& other);
    ~Penetration() override;

    /// Answers the stored width.
    double getOpeningWidth() const override;
    /// Answers the stored height.
    double getOpeningHeight() const override;
    /// Stores the width as given.
    void setWidth(double width) override;
    /// Stores the height as given.
    void setHeight(double height) override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// A zero-filled record with the header and the opening part, the header
    /// filled from the link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Answers the record.
    const API::Element& getHostRecord() const override { return record; }
    /// Answers the record for writing.
    API::Element& editHostRecord() override { return record; }

private:
    API::Element record;
};

}  // namespace orvanta
