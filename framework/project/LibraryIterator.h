#pragma once

// A walk over the parts of the loaded libraries that pass a filter, one
// source at a time, forward from index 1 or backward from the last part.
// Write-back: a walk made with it stores its current source through the
// Library when it leaves it (a step, release or destruction), and only when
// the source differs from what was read; a walk without it never writes.

#include "elements/ComponentLink.h"
#include "elements/ComponentSource.h"
#include "project/Library.h"

#include <memory>

namespace orvanta {

/// An iterator over library-part sources.
class LibraryIterator {
public:
    /// The end iterator.
    LibraryIterator() = default;
    /// A walk of library from link (its index is where the walk stands
    /// before its first step) with a copy of filter.
    LibraryIterator(Library& library, const ComponentLink& start, const Library::Filter& filter, bool forward,
                    bool writeBack);
    LibraryIterator(LibraryIterator&& other) noexcept;
    LibraryIterator& operator=(LibraryIterator&& other) noexcept;
    LibraryIterator(const LibraryIterator&) = delete;
    LibraryIterator& operator=(const LibraryIterator&) = delete;
    /// Lets go of the current source (stored first as write-back says).
    ~LibraryIterator();

    /// Answers the current source. Throws "out_of_range" at the end.
    ComponentSource& getReference() const;
    ComponentSource& operator*() const { return getReference(); }
    ComponentSource* operator->() const { return &getReference(); }
    /// Lets go of the current source and moves to the next passing part, or
    /// to the end. Throws "out_of_range" at the end.
    void moveForward();
    LibraryIterator& operator++()
    {
        moveForward();
        return *this;
    }
    /// Lets go of the current source: stores it when write-back is set and
    /// it changed; the iterator holds none afterwards (but keeps its place).
    void release();
    /// Answers whether the walk is at its end.
    bool isEnd() const { return current == nullptr; }
    /// Answers whether the walk stores changed sources.
    bool isWritingBack() const { return writeBack; }
    /// Answers the link of the place the walk stands on.
    const ComponentLink& getLink() const { return link; }
    /// Both at the end, or at the same place of the same library.
    bool operator==(const LibraryIterator& other) const;

private:
    void load();

    Library* library = nullptr;
    ComponentLink link;
    std::unique_ptr<Library::Filter> filter;
    std::unique_ptr<ComponentSource> current;
    std::unique_ptr<ComponentSource> asRead;
    bool forward = true;
    bool writeBack = false;
};

}  // namespace orvanta
