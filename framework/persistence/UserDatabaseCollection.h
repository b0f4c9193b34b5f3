#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Containers.h"
#include "persistence/XMLArray.h"

namespace orvanta {

class Package;
class PackageStore;

/// The export and import file of user databases: one root element holding one element per
/// database added, each shown through a filtered view. It also keeps a store of the databases
/// added, so that importing code can take a filled database out by its code.
class UserDatabaseCollection : public XMLArray, public Vector<XMLShipping> {
public:
    /// An empty collection whose root element is named tag (a constant text; null: none).
    explicit UserDatabaseCollection(const char* tag = nullptr);
    UserDatabaseCollection(const UserDatabaseCollection&) = delete;
    UserDatabaseCollection& operator=(const UserDatabaseCollection&) = delete;
    /// Deletes the elements and the databases that were handed over with ownership and not
    /// taken or moved out; other databases are left to their owners.
    ~UserDatabaseCollection() override;

    /// Answers a proxy of the first element named tag, or null.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Appends element (owned from now on; null is ignored with everything else). A package,
    /// when given, is kept in the collection's store without publishing; owned tells whether the
    /// collection deletes it unless it is taken out (a copy made for an import), or whether it
    /// stays its maker's (a database being exported).
    virtual void add(std::unique_ptr<XMLShipping> element, Package* package, bool owned = false);
    /// Moves every package the collection owns (the copies made for an import), ascending by
    /// code, out of its store into target without publishing; answers true. Packages that stay
    /// their makers' are left where they are.
    virtual bool moveToStore(PackageStore& target);

    /// Answers the store's package of code, or null.
    Package* getPackage(std::uint32_t code) const;
    /// Removes the package of code from the store and hands it to the caller; null when absent
    /// or when it is not the collection's to give (a database being exported stays its maker's).
    std::unique_ptr<Package> takePackage(std::uint32_t code);

    /// Answers the number of elements.
    std::uint64_t getChildCount() const override;
    /// Answers a non-owning proxy of element index, or null.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers the root tag, or "".
    const char* getTag() const override;
    /// Stores the root tag.
    void setTag(const char* tag) override;

private:
    std::unique_ptr<Package> releaseOwned(const Package* package);

    // The store only ever borrows its packages; those the collection owns are kept here.
    std::shared_ptr<PackageStore> store_;
    std::vector<std::unique_ptr<Package>> owned_;
    const char* tag_;
};

}  // namespace orvanta
