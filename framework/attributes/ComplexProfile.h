#pragma once

// The complex profile attribute (type code 11): the cross-section of walls,
// beams and columns of complex profile. It draws no preview.

#include "attributes/RecordAttribute.h"

#include <cstdint>

namespace orvanta {

/// A profile of the project.
class ComplexProfile : public RecordAttribute<ComplexProfile, AttributeType::ComplexProfile> {
public:
    /// A new profile: zero-filled record, empty link.
    ComplexProfile();
    /// The profile of link; the record is read on first use.
    explicit ComplexProfile(const AttributeLink& link);
    /// The profile of a host record (copied) and link.
    ComplexProfile(const API::Attribute& record, const AttributeLink& link);
    ComplexProfile(const ComplexProfile& other) = default;
    ComplexProfile& operator=(const ComplexProfile& other) = default;
    ~ComplexProfile() override;

    /// Answers the first profile flag byte.
    std::uint8_t getProfileFlag1() const { return getHostRecord().profile.profileFlag1; }
    /// Answers the second profile flag byte.
    std::uint8_t getProfileFlag2() const { return getHostRecord().profile.profileFlag2; }
    /// Answers the third profile flag byte.
    std::uint8_t getProfileFlag3() const { return getHostRecord().profile.profileFlag3; }
    /// Sets the first profile flag byte.
    void setProfileFlag1(std::uint8_t value) { editHostRecord().profile.profileFlag1 = value; }
    /// Sets the second profile flag byte.
    void setProfileFlag2(std::uint8_t value) { editHostRecord().profile.profileFlag2 = value; }
    /// Sets the third profile flag byte.
    void setProfileFlag3(std::uint8_t value) { editHostRecord().profile.profileFlag3 = value; }
};

}  // namespace orvanta
