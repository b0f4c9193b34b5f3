#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/Containers.h"
#include "foundation/DateTime.h"
#include "persistence/Package.h"
#include "persistence/TypeList.h"
#include "persistence/XMLAssembly.h"

namespace orvanta {

class MemoryBlock;

/// The packages of a store by code, ascending as unsigned numbers; owns and deletes them.
using PackageList = ApplicationMap<Package>;

/// Receives the code of every package stored with publishing asked; the add-on runtime connects
/// it to the add-on object, which publishes the event (code, 0).
using PackageAnnouncer = std::function<void(std::uint32_t code)>;

/// Connects the announcer (an empty one disconnects); answers the previous one.
PackageAnnouncer setPackageAnnouncer(PackageAnnouncer announcer);
/// Tells the add-on that the package with code was replaced; nothing when no announcer is set.
void announce(std::uint32_t code);

/// Keeps packages by code and is written and read as a whole: as one XML element named after
/// the store whose children are the packages, or (module data) as the bare package elements.
class PackageStore : public XMLAssembly {
public:
    /// A predicate over packages, owned by the store that uses it.
    class Filter {
    public:
        virtual ~Filter();
        /// Answers whether the store shows the package.
        virtual bool accept(const Package& package) const = 0;
    };

    /// An empty store named name (a constant text that outlives the store; null: no name).
    explicit PackageStore(const char* name = nullptr);
    /// The same name, no filter, time stamp now, a clone of every package of other.
    PackageStore(const PackageStore& other);
    PackageStore& operator=(const PackageStore&) = delete;
    /// Deletes the packages and the filter.
    ~PackageStore() override;

    /// Answers a proxy of the first package (code order) named tag that the filter accepts.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Answers a store of the same name and time stamp holding a copy of every package.
    virtual std::unique_ptr<PackageStore> clone() const;
    /// Answers a store of the same name and time stamp holding every package at its defaults.
    virtual std::unique_ptr<PackageStore> cloneEmpty() const;
    /// Answers whether isSavable holds for any stored package.
    virtual bool hasSavable() const;
    /// Answers whether a package of code is stored, accepted by the filter and worth saving.
    virtual bool isSavable(std::uint32_t code) const;

    /// Answers the package of code (still owned by the store), or null; with useFilter also
    /// null when the filter rejects it.
    Package* getPackage(std::uint32_t code, bool useFilter = false) const;
    /// Stores a clone of package under its code, replacing what was there (the very object
    /// already stored is kept); announces the code when publish is set.
    void setPackage(const Package& package, bool publish);
    /// Stores package itself under its code, as setPackage; null changes and announces nothing.
    void adoptPackage(std::unique_ptr<Package> package, bool publish);
    /// Removes the package of code and hands it to the caller; null when absent.
    std::unique_ptr<Package> takePackage(std::uint32_t code);
    /// Removes every entry without deleting any package (they belong to others).
    void detachAll();
    /// Deletes every package and the filter; allocates nothing, so destructors may call it.
    void deleteAll() noexcept;
    /// Replaces the filter (null: none).
    void setFilter(std::unique_ptr<Filter> filter);
    /// Answers the filter, or null.
    const Filter* getFilter() const;
    /// Appends the code of every package, ascending.
    void appendCodes(TypeList& codes) const;
    /// Answers a store of the same name holding the save copies of the packages worth saving
    /// that the filter accepts.
    std::unique_ptr<PackageStore> makeFilteredCopy() const;
    /// Takes in other's packages: a code present here is left to the package's merge, a code
    /// missing here is added as a clone. Nothing is removed.
    void merge(const PackageStore& other);
    /// Clears every package; with keep, packages that keep their content on reset are spared.
    void reset(bool keep);
    /// Closes every package.
    void closePackages();
    /// Sets the time stamp to the current time.
    void touch();
    /// Announces every stored code, ascending.
    void announceAll() const;
    /// Answers the time stamp.
    const DateTime& getTimeStamp() const;
    /// Answers the packages.
    const PackageList& getPackages() const;

    /// Answers a new block holding the package elements (all, ascending, or those of codes in
    /// their order) one after another: no declaration, enclosing element or layout. written,
    /// when given, receives the writer's result.
    std::unique_ptr<MemoryBlock> saveToMemoryBlock(const TypeList* codes = nullptr, bool* written = nullptr) const;
    /// Reads a block of either form into the store. An empty block resets the store. A block
    /// that does not read is never applied half-read: the packages keep their previous content
    /// and the answer is false. Announces every stored code after a read when publish is set.
    bool loadFromMemoryBlock(const MemoryBlock& block, bool publish);

    /// Answers the store's name, or "".
    const char* getTag() const override;
    /// Answers the number of packages.
    std::uint64_t getChildCount() const override;
    /// Answers false: the store has no attributes and is never an empty-element tag.
    bool hasAttributes() const override;
    /// Answers a proxy of the index-th package, or null when the filter rejects it.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Clears every package, then touches the time stamp.
    void resetValue() override;

private:
    bool readBlock(const MemoryBlock& block);
    bool accepts(const Package& package) const;

    DateTime timeStamp_;
    std::unique_ptr<PackageList> packages_;
    std::unique_ptr<Filter> filter_;
    const char* name_;
};

}  // namespace orvanta
