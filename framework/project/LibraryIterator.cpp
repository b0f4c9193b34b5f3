/*
 * Walks library parts one source at a time: load asks Library::step for the next part that passes
 * the filter copy and, with write-back, keeps a clone of it as read. Release compares the current
 * source with that clone and stores it through the Library only when they differ, then drops both.
 * Moving hands over the filter and both sources. Move assignment and destruction release first and
 * swallow a failed store.
 */
#include "project/LibraryIterator.h"

#include "foundation/TracedException.h"
#include "project/ElementIterator.h"

#include <typeinfo>

namespace orvanta {

LibraryIterator::LibraryIterator(Library& library, const ComponentLink& start, const Library::Filter& filter,
                                 bool forward, bool writeBack)
    : library(&library), link(start), filter(filter.clone()), forward(forward), writeBack(writeBack)
{
    // Takes the first step, so a new iterator stands on the first passing part after start, or at
    // the end.
    load();
}

LibraryIterator::LibraryIterator(LibraryIterator&& other) noexcept
    : library(other.library), link(other.link), filter(std::move(other.filter)), current(std::move(other.current)),
      asRead(std::move(other.asRead)), forward(other.forward), writeBack(other.writeBack)
{
}

LibraryIterator& LibraryIterator::operator=(LibraryIterator&& other) noexcept
{
    if (this == &other)
        return *this;
    try {
        release();
    } catch (...) {
        // The source this iterator stood on could not be stored; it is dropped.
    }
    library = other.library;
    link = other.link;
    filter = std::move(other.filter);
    current = std::move(other.current);
    asRead = std::move(other.asRead);
    forward = other.forward;
    writeBack = other.writeBack;
    return *this;
}

LibraryIterator::~LibraryIterator()
{
    try {
        release();
    } catch (...) {
        // Destructors do not throw; a source that cannot be stored is dropped.
    }
}

void LibraryIterator::load()
{
    current.reset(library != nullptr && filter != nullptr ? library->step(link, *filter, forward) : nullptr);
    // The clone is the baseline release compares against; without write-back no copy is made.
    asRead.reset(writeBack && current != nullptr ? current->clone() : nullptr);
}

ComponentSource& LibraryIterator::getReference() const
{
    if (current == nullptr)
        iteration::fail("out_of_range", typeid(*this), "::getReference");
    return *current;
}

void LibraryIterator::moveForward()
{
    if (current == nullptr)
        iteration::fail("out_of_range", typeid(*this), "::moveForward");
    release();
    load();
}

void LibraryIterator::release()
{
    // A source without a library in its link is never stored; with write-back but no clone it is
    // stored unconditionally.
    if (current != nullptr && writeBack && library != nullptr && current->getLink().library != nullptr &&
        (asRead == nullptr || !current->isSameAs(*asRead)))
        library->storeSource(*current);
    current.reset();
    asRead.reset();
}

bool LibraryIterator::operator==(const LibraryIterator& other) const
{
    // Two end iterators are equal whatever library or place they hold.
    if (isEnd() || other.isEnd())
        return isEnd() == other.isEnd();
    return library == other.library && link.index == other.link.index;
}

}  // namespace orvanta
