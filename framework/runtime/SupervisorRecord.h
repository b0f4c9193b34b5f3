#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class Addon;
class Event;
class Package;
class PackageStore;

/// The record that the maker's add-ons share: a package store and the add-on
/// objects that joined it. Other add-ons get it through the add-on command
/// 'GSUP' version 1.
class SupervisorRecord {
public:
    /// A new store and a list holding addon.
    explicit SupervisorRecord(Addon* addon);
    SupervisorRecord(const SupervisorRecord&) = delete;
    SupervisorRecord& operator=(const SupervisorRecord&) = delete;
    /// Deletes the store and the list (never the add-ons).
    ~SupervisorRecord();

    /// Appends addon to the list.
    void addAddon(Addon* addon);
    /// Removes addon from the list (an add-on that joined and ends).
    void removeAddon(const Addon* addon);
    /// Offers event to every listed add-on except except; answers true when
    /// any handled it.
    bool publishToOthers(const Event& event, const Addon* except);
    /// The store takes a clone of package (no event).
    void setPackage(const Package& package);
    /// Answers the store's package of code (still owned by it), or null.
    Package* getPackage(std::uint32_t code) const;
    /// Answers a new store copied from the store.
    std::unique_ptr<PackageStore> copyStore() const;
    /// Answers the listed add-ons.
    const std::vector<Addon*>& getAddons() const { return addons; }

private:
    std::unique_ptr<PackageStore> store;
    std::vector<Addon*> addons;
};

}  // namespace orvanta
