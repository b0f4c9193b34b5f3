#pragma once

#include <memory>
#include <vector>

#include "foundation/Guid.h"
#include "foundation/String.h"

namespace orvanta {

class Classification;
class Element;
class ElementLink;

/// Gives an element its classification items, at most one per system when
/// they are added here; read from the host on first use, written by commit.
class ClassificationMemo {
public:
    ClassificationMemo() = default;
    /// Holds the same shared items in its own vector and the same modified flag.
    ClassificationMemo(const ClassificationMemo& other);
    ClassificationMemo& operator=(const ClassificationMemo&) = delete;
    virtual ~ClassificationMemo();

    /// Reads the element's items from the host once.
    void load();
    /// Appends the Guid of every held item; true when any is held.
    bool getItemGuids(std::vector<Guid>& guids);
    /// Answers whether an item whose classification name equals name (a
    /// ClassificationName compares by its text) is held.
    bool hasItem(const String& name);
    /// Answers whether an item with the item's Guid is held.
    bool hasItem(Classification& item);
    /// Adds item, replacing the held item of its system; false for an empty
    /// item, one the element may not carry, or one already held.
    bool addItem(const std::shared_ptr<Classification>& item);
    /// Adds the item the classification database knows by guid; false
    /// without a database, for an unknown item, or as addItem.
    bool addItem(const Guid& guid);
    /// Adds the items of guids in order; true when any was added.
    bool addItems(const std::vector<Guid>& guids);
    /// Removes the held item whose classification name equals name; false when none.
    bool removeItem(const String& name);
    /// Removes the held item with the item's Guid; false when none.
    bool removeItem(Classification& item);
    /// Removes the held items with the Guids; true when any was removed.
    bool removeItems(const std::vector<Guid>& guids);
    /// Removes every held item of the system; true when any.
    bool removeSystem(const Guid& systemGuid);
    /// Removes every held item of the system the classification database
    /// names name; false when there is no such system or nothing was held.
    bool removeSystem(const String& name);
    /// Removes all items.
    void clear();
    /// Replaces the items by the default element's of the element's type
    /// (through addItem, so the zone and one-per-system rules apply) and
    /// marks the memo modified; false when the element or the host read fails.
    bool loadDefaults();
    /// Loads the memos of earlier, changed and this in turn while each holds
    /// items; takes nothing over.
    void applyChanges(const Element& earlier, const Element& changed);
    /// Answers whether the items changed since loaded or committed.
    bool isModified() const { return modified; }
    /// Writes the differences to the element (or, as default, to the default
    /// element of its type): removals first, then additions. False when the
    /// stored items cannot be read or any request failed. After a load that
    /// could not read the element's items, only stored items of the systems
    /// the memo holds are removed.
    bool commit(bool asDefault, bool all);
    /// commit as default.
    bool storeAsDefault() { return commit(true, false); }
    /// Answers whether element may carry item (the zone rule).
    static bool isApplicable(const Element& element, const Classification& item);

protected:
    /// Answers the element this memo belongs to, or null.
    const Element* getElement() const;

private:
    std::shared_ptr<Classification> findHeldItem(const Guid& guid) const;
    std::shared_ptr<Classification> findHeldItem(const String& name) const;
    bool eraseItem(const Guid& guid);
    bool eraseSystemItems(const Guid& systemGuid);

    std::unique_ptr<std::vector<std::shared_ptr<Classification>>> items;
    bool modified = false;
    // The host could not say which items the element had when the memo
    // loaded: a commit must not remove stored items the memo never saw.
    bool storedUnknown = false;
};

/// Appends the item Guids the host has stored for the element link names (or
/// for the default element of its type without a Guid); false on a host error.
bool readStoredItems(std::vector<Guid>& items, const ElementLink& link, bool* hostError = nullptr);
/// Appends the held Guids stored lacks to toAdd and the stored Guids held
/// lacks to toRemove; true when either is non-empty.
bool diffItems(const std::vector<Guid>& held, const std::vector<Guid>& stored, std::vector<Guid>& toAdd,
               std::vector<Guid>& toRemove);
/// Appends every Guid of added that list lacks; changes (when given) becomes
/// the old list without the added Guids, followed by the appended ones.
std::vector<Guid>& mergeItems(std::vector<Guid>& list, const std::vector<Guid>& added,
                              std::vector<Guid>* changes = nullptr);
/// Appends each candidate item the classification database knows whose
/// system is not null and not yet used by list (or an earlier candidate);
/// without a database list stays unchanged.
std::vector<Guid>& addItemsBySystem(std::vector<Guid>& list, const std::vector<Guid>& candidates);
/// Removes the first occurrence of each Guid of removed.
std::vector<Guid>& removeGuids(std::vector<Guid>& list, const std::vector<Guid>& removed);
/// Answers whether list holds guid.
bool containsGuid(const std::vector<Guid>& list, const Guid& guid);

}  // namespace orvanta
