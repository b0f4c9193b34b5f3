#pragma once

// The renovation status of an element, shaped as an attribute (type code 0):
// the host keeps it as a small number in the element header. The status is
// the link's index.

#include "attributes/LocalAttribute.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A renovation status.
class Phase : public LocalAttribute {
public:
    /// Renovation status values.
    static constexpr std::int16_t Undefined = 0;
    static constexpr std::int16_t Existing = 1;
    static constexpr std::int16_t New = 2;
    static constexpr std::int16_t Demolished = 3;

    /// The undefined status (an empty link).
    Phase();
    /// The status of link's index.
    explicit Phase(const AttributeLink& link);
    /// Copies the link.
    Phase(const Phase& other);
    /// Copies the link.
    Phase& operator=(const Phase& other);
    ~Phase() override;

    /// Answers the "existing" status.
    static Phase existing();
    /// Answers the "demolished" status.
    static Phase demolished();
    /// Answers the "new" (proposed) status.
    static Phase proposed();

    /// Zero-fills the record.
    void clear();

    /// Answers a new copy, owned by the caller.
    Phase* clone() const override;
    /// Answers the status's display name ("Existing", "Demolished",
    /// "Proposed" from the framework's texts); empty when undefined.
    String getName() const override;
    /// Does nothing: a status's name is fixed.
    void setName(const String& name) override;

    /// Equal statuses.
    bool operator==(const Phase& other) const;
};

}  // namespace orvanta
