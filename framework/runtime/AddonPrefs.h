#pragma once

#include "persistence/Package.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The project-scope package 'ADNP': the version of the add-on that last
/// worked on the project. An add-on older than the project warns the user.
class AddonPrefs : public Package {
public:
    /// The version 0.
    AddonPrefs();
    AddonPrefs(const AddonPrefs& other) = default;
    AddonPrefs& operator=(const AddonPrefs& other) = default;
    ~AddonPrefs() override;

    /// A new AddonPrefs of the same version.
    std::unique_ptr<Package> clone() const override;
    /// Answers 'ADNP'.
    std::uint32_t getCode() const override;
    /// Takes other's version when it is an AddonPrefs whose version exceeds
    /// this one's by more than 1e-5.
    void merge(const Package& other) override;

    /// Answers "addonPrefs".
    const char* getTag() const override;
    /// Answers 1: "version".
    std::uint64_t getChildCount() const override;
    /// Answers the unit of "version".
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers the unit of "version"; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Sets the version to the running add-on's.
    void resetValue() override;
    /// Marks the version as read, for checkProjectVersion once the read is taken in.
    bool finishRead() override;

    /// Sets the version to the running add-on's version text read as a number.
    void setFromAddon();
    /// Compares the version read with the running add-on's: a project of a
    /// newer add-on keeps its version and the user is warned; otherwise the
    /// version becomes the add-on's.
    void checkProjectVersion();
    /// Answers whether a version was read and not yet checked; clears the mark.
    bool takeReadMark();
    /// Answers the version.
    double getVersion() const { return version; }
    /// Sets the version.
    void setVersion(double value) { version = value; }

private:
    double version = 0.0;
    bool justRead = false;
};

}  // namespace orvanta
