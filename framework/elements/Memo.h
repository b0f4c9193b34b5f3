#pragma once

// One memo part of an element or attribute object (polygon, gables,
// parameters ...), loaded on demand from the host through its owner. Element
// classes mix one Memo subclass per part in beside Element.

#include <cstdint>

namespace orvanta {

class ElementMemoStore;
class MemoStore;

// The memo parts element classes mix in (polygon, text, gables, parameters,
// section lines, properties, classifications) derive from Memo.
class ClassificationMemo;
class GableMemo;
class ParameterMemo;
class PolygonMemo;
class PropertyMemo;
class SectionLineMemo;
class TextMemo;

/// The base of a memo part.
class Memo {
public:
    /// A part not loaded yet.
    Memo() = default;
    /// Copies the loaded state.
    Memo(const Memo& other) = default;
    /// Copies the loaded state.
    Memo& operator=(const Memo& other) = default;
    virtual ~Memo() = default;

    /// Takes over into this part what differs between the same part of a
    /// modified copy of the element and of the unchanged element; the base
    /// does nothing.
    virtual void applyChanges(const Memo& modified, const Memo& unchanged);
    /// Answers whether the loaded part holds usable data.
    virtual bool isPartValid() const = 0;
    /// Loads the part through its owner when it is not loaded or not valid
    /// (the store made for it is deleted afterwards); answers loaded and valid.
    virtual bool ensureLoaded(std::uint64_t mask);
    /// Asks the owner to load its memo with mask into the store slot: a part
    /// of an element asks the element's loadMemo; a part of anything else
    /// loads nothing unless its owner class says how.
    virtual void loadPart(std::uint64_t mask, ElementMemoStore*& store);
    /// Writes the part into store's memo; false when it cannot be written.
    virtual bool storeTo(MemoStore& store) const = 0;
    /// Rebuilds the part from store's memo and marks it loaded; false when
    /// the memo's data could not be read.
    virtual bool loadFrom(MemoStore& store) = 0;

    /// Answers whether the part was loaded (or set).
    bool isLoaded() const { return loaded; }
    /// Marks the part loaded or not.
    void setLoaded(bool value) { loaded = value; }

private:
    bool loaded = false;
};

}  // namespace orvanta
