#pragma once

// The gables of an element as a memo part: the host memo's gables field, one
// opaque record per gable, written back unchanged. Library-part elements,
// zones, walls, columns and beams mix it in beside Element.

#include "elements/Gable.h"
#include "elements/GableList.h"
#include "elements/Memo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The gable memo part.
class GableMemo : public Memo {
public:
    /// The host memo mask bit of the part.
    static constexpr std::uint64_t MemoMask = 2;

    /// No gables, not loaded.
    GableMemo();
    /// Holds a clone of other's list and copies the loaded flag.
    GableMemo(const GableMemo& other);
    /// As the copy constructor.
    GableMemo& operator=(const GableMemo& other);
    /// Deletes the list.
    ~GableMemo() override;

    /// Does nothing: gables are not taken over from a modified copy.
    void applyChanges(const Memo& modified, const Memo& unchanged) override;
    /// Always true.
    bool isPartValid() const override;
    /// Writes the gables into store's gables field (nothing for an empty
    /// list); true when the list is empty or the field holds a handle.
    bool storeTo(MemoStore& store) const override;
    /// Rebuilds the list from store's gables field (one gable per whole
    /// record) and marks the part loaded; answers true.
    bool loadFrom(MemoStore& store) override;
    /// Answers the part's host memo mask, 2.
    virtual std::uint64_t getMemoMask() const;

    /// Loads the part and answers the gable at index (kept by the list); null
    /// when the part cannot be loaded. Throws TracedException "out_of_range"
    /// ("GableMemo::getGable") for an index at or past the count.
    Gable* getGable(std::uint32_t index);
    /// Loads the part and answers the number of gables (0 when it cannot be loaded).
    std::uint32_t getGableCount();
    /// Loads the part and deletes the gable at index; the following ones move
    /// up. An index equal to the count does nothing; beyond it throws
    /// TracedException "out_of_range" ("GableMemo::deleteGable").
    void deleteGable(std::uint32_t index);
    /// Loads the part; below the count replaces (and deletes) the gable at
    /// index, else appends. Takes ownership of gable.
    void setGable(Gable* gable, std::uint32_t index);
    /// Loads the part; below the count inserts before index, else appends.
    /// Takes ownership of gable.
    void insertGable(Gable* gable, std::uint32_t index);
    /// Loads the part and appends gable, taking ownership.
    void addGable(Gable* gable);
    /// Deletes every gable, without loading first.
    void clearGables();

private:
    std::unique_ptr<GableList> gables;
};

}  // namespace orvanta
