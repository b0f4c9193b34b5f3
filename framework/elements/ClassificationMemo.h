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
    /// Answers whether an item with the classification name is held.
    bool hasItem(const String& name);
    /// Answers whether an item with the item's Guid is held.
    bool hasItem(const Classification& item);
    /// Adds item, replacing the held item of its system; false for an empty
    /// item, one the element may not carry, or one already held.
    bool addItem(const std::shared_ptr<Classification>& item);
    /// Removes the held item with the item's Guid; false when none.
    bool removeItem(const Classification& item);
    /// Removes every held item of the system; true when any.
    bool removeSystem(const Guid& systemGuid);
    /// Removes all items.
    void clear();
    /// Answers whether the items changed since loaded or committed.
    bool isModified() const { return modified; }
    /// Writes the differences to the element (or, as default, to the default
    /// element of its type): removals first, then additions. False when the
    /// stored items cannot be read or any request failed.
    bool commit(bool asDefault, bool all);
    /// commit as default.
    bool storeAsDefault() { return commit(true, false); }
    /// Answers whether element may carry item (the zone rule).
    static bool isApplicable(const Element& element, const Classification& item);

protected:
    /// Answers the element this memo belongs to, or null.
    const Element* getElement() const;

private:
    std::unique_ptr<std::vector<std::shared_ptr<Classification>>> items;
    bool modified = false;
};

/// Appends the item Guids the host has stored for the element link names (or
/// for the default element of its type without a Guid); false on a host error.
bool readStoredItems(std::vector<Guid>& items, const ElementLink& link, bool* hostError = nullptr);
/// Appends the held Guids stored lacks to toAdd and the stored Guids held
/// lacks to toRemove; true when either is non-empty.
bool diffItems(const std::vector<Guid>& held, const std::vector<Guid>& stored, std::vector<Guid>& toAdd,
               std::vector<Guid>& toRemove);
/// Removes the first occurrence of each Guid of removed.
std::vector<Guid>& removeGuids(std::vector<Guid>& list, const std::vector<Guid>& removed);
/// Answers whether list holds guid.
bool containsGuid(const std::vector<Guid>& list, const Guid& guid);

}  // namespace orvanta
