#pragma once

// Walks over the elements of a database. The links of the passing elements
// are collected once, when the walk starts; elements are then loaded one at a
// time, so a walk holds one element in memory. Elements that can no longer be
// loaded (deleted meanwhile, rejected by the filter) are passed over.
//
// Write-back: a non-const iterator with write-back set (the default) stores
// its current element back through the element's own database whenever it
// lets go of it: on every step (moveForward, operator++) and on release().
// Destroying or reassigning an iterator does NOT store the current element.
// A loop left early (break, return, exception) therefore keeps every change
// made to the elements it stepped past, but loses a change to the element it
// stood on unless the caller calls release(true) before leaving.

#include "foundation/TracedException.h"

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace orvanta {

namespace iteration {

/// Throws a TracedException of type with the message "<the iterator's type
/// name>::<operation>".
[[noreturn]] void fail(const char* type, const std::type_info& iterator, const char* operation);

}  // namespace iteration

/// How the walk reaches its owner, loads, seeks and stores items. This
/// primary form serves the drawings (items are elements); owners with other
/// item kinds specialise it. Without a link list a drawing seeks nothing, so
/// such a walk ends after its current element.
template <class Owner, class Item, class Link, class Filter>
struct IterationTraits {
    /// Answers the owner that link names, or null.
    static Owner* ownerOf(const Link& link) { return link.getDatabase(); }
    /// Answers the item of link that filter passes (owned by the caller), or null.
    static Item* load(Owner& owner, const Link& link, Filter* filter) { return owner.loadElement(link, filter); }
    /// Answers the next item after link that filter passes, or null at the end.
    static Item* seekNext(Owner&, const Link&, Filter&) { return nullptr; }
    /// Writes item back to owner.
    static void store(Owner& owner, Item& item) { owner.storeElement(item, false, true); }
};

/// The common walk: the current item, a copy of the filter, the shared link
/// list and the position in it. An iterator without list and item is the end
/// iterator; a default-made iterator is one.
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicIterator {
public:
    using LinkListPointer = std::shared_ptr<LinkList>;

    /// The end iterator.
    BasicIterator() = default;
    BasicIterator(BasicIterator&& other) noexcept = default;
    BasicIterator& operator=(BasicIterator&& other) noexcept = default;
    /// Deletes the current item (never stores it) and the filter; lets go of the list.
    virtual ~BasicIterator() = default;

    /// Lets go of the current item: deletes it when deleteElement is set
    /// (otherwise the caller has taken it over); the iterator holds none afterwards.
    virtual void release(bool deleteElement)
    {
        if (deleteElement) {
            current.reset();
        } else {
            (void)current.release();
        }
    }

    /// Answers the current item. Throws "out_of_range" when there is none.
    Item& getReference() const
    {
        if (!current) {
            iteration::fail("out_of_range", typeid(*this), "::getReference");
        }
        return *current;
    }
    /// Releases the current item (see release) and loads the next passing
    /// one in the walk's direction, or becomes the end iterator. Throws
    /// "out_of_range" at the end, "bad_alloc" for a null link or one that
    /// names no database. A walk without a link list seeks on from the
    /// current item's link through its owner ("bad_alloc" "::seekNext" when
    /// the link names no owner), always towards higher indices.
    void moveForward(bool deleteElement)
    {
        if (!links) {
            if (!current) {
                iteration::fail("out_of_range", typeid(*this), "::moveForward");
            }
            const Link link = current->getLink();
            release(deleteElement);
            Owner* owner = Traits::ownerOf(link);
            if (owner == nullptr || !filter) {
                iteration::fail("bad_alloc", typeid(*this), "::seekNext");
            }
            current.reset(Traits::seekNext(*owner, link, *filter));
            return;
        }
        release(deleteElement);
        if (!step()) {
            return;
        }
        loadLinkedRecord(false, !reverse);
    }

    /// Answers whether this is the end iterator.
    bool isEnd() const { return !links && !current; }
    /// Answers the position in the link list.
    std::size_t getPosition() const { return position; }
    /// Answers the filter copy (null in an end iterator).
    const Filter* getFilter() const { return filter.get(); }
    /// Answers the shared link list (null once walked to the end).
    const LinkListPointer& getLinks() const { return links; }

    /// The current item (see getReference).
    Item& operator*() const { return getReference(); }
    /// The current item (see getReference).
    Item* operator->() const { return &getReference(); }
    /// Two iterators are equal when both are at the end, or when they walk
    /// the same list at the same position.
    bool operator==(const BasicIterator& other) const
    {
        if (isEnd() || other.isEnd()) {
            return isEnd() == other.isEnd();
        }
        return links == other.links && position == other.position;
    }

protected:
    using Traits = IterationTraits<Owner, Item, Link, Filter>;

    /// A walk over links with a copy of filter, starting at the first link
    /// (reverse: the last); the derived class loads the first item.
    BasicIterator(LinkListPointer list, const Filter& walkFilter, bool backward)
        : filter(walkFilter.clone()), links(std::move(list)), reverse(backward)
    {
        if (reverse && links && !links->empty()) {
            position = links->size() - 1;
        }
    }
    /// A walk without a link list standing on first (none: ended), with a
    /// copy of filter.
    BasicIterator(std::unique_ptr<Item> first, const Filter& walkFilter)
        : current(std::move(first)), filter(walkFilter.clone())
    {
    }

    /// Loads the item at the position, stepping past links whose item does
    /// not load; at the end it returns when tolerateEnd is set and throws
    /// "out_of_range" otherwise. A null link, a link without database or a
    /// missing filter throws "bad_alloc".
    void loadLinkedRecord(bool tolerateEnd, bool forward)
    {
        for (;;) {
            if (!links || position >= links->size()) {
                if (!tolerateEnd) {
                    iteration::fail("out_of_range", typeid(*this), "::loadLinkedRecord");
                }
                links.reset();
                return;
            }
            Link* link = (*links)[position];
            Owner* database = link != nullptr ? Traits::ownerOf(*link) : nullptr;
            if (database == nullptr || !filter) {
                iteration::fail("bad_alloc", typeid(*this), "::loadLinkedRecord");
            }
            current.reset(Traits::load(*database, *link, filter.get()));
            if (current) {
                return;
            }
            dropPassed();
            if (forward) {
                ++position;
                if (position >= links->size()) {
                    links.reset();
                    return;
                }
            } else if (position > 0) {
                --position;
            } else {
                links.reset();
                return;
            }
        }
    }

    /// A copy sharing other's list and position with clones of its item and filter.
    void copyFrom(const BasicIterator& other)
    {
        current.reset(other.current ? other.current->clone() : nullptr);
        filter.reset(other.filter ? other.filter->clone() : nullptr);
        links = other.links;
        position = other.position;
        reverse = other.reverse;
    }

    std::unique_ptr<Item> current;
    std::unique_ptr<Filter> filter;
    LinkListPointer links;
    std::size_t position = 0;
    bool reverse = false;

private:
    // A walk that alone holds its list never comes back to a link it has
    // passed: it frees it, so that a walk over a large drawing does not keep
    // every link until its end.
    void dropPassed()
    {
        if (links.use_count() == 1) {
            delete (*links)[position];
            (*links)[position] = nullptr;
        }
    }

    // Advances the position; answers false (and drops the list) past the end.
    bool step()
    {
        dropPassed();
        if (!reverse) {
            ++position;
            if (position < links->size()) {
                return true;
            }
        } else if (position > 0) {
            --position;
            return true;
        }
        links.reset();
        return false;
    }
};

/// A walk that stores each element back when it lets go of it, unless
/// write-back is switched off (see the notes at the top of this file).
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicNonConstIterator : public BasicIterator<Owner, Item, Link, Filter, LinkList> {
    using Base = BasicIterator<Owner, Item, Link, Filter, LinkList>;

public:
    /// The end iterator (write-back set).
    BasicNonConstIterator() = default;
    BasicNonConstIterator(BasicNonConstIterator&& other) noexcept = default;
    BasicNonConstIterator& operator=(BasicNonConstIterator&& other) noexcept = default;
    /// Deletes the current element without storing it.
    ~BasicNonConstIterator() override = default;

    /// With write-back set, stores the current element through the database
    /// its link names (created when that is another database); then as
    /// BasicIterator::release.
    void release(bool deleteElement) override
    {
        if (this->current && writeBack) {
            if (Owner* database = Base::Traits::ownerOf(this->current->getLink())) {
                Base::Traits::store(*database, *this->current);
            }
        }
        Base::release(deleteElement);
    }

    /// Answers whether elements are stored back.
    bool isWriteBack() const { return writeBack; }
    /// Switches storing back on or off.
    void setWriteBack(bool on) { writeBack = on; }

protected:
    BasicNonConstIterator(typename Base::LinkListPointer links, const Filter& filter, bool reverse)
        : Base(std::move(links), filter, reverse)
    {
    }
    BasicNonConstIterator(std::unique_ptr<Item> first, const Filter& filter, bool storeBack)
        : Base(std::move(first), filter), writeBack(storeBack)
    {
    }

private:
    bool writeBack = true;
};

/// A forward walk that stores elements back.
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicForwardIterator : public BasicNonConstIterator<Owner, Item, Link, Filter, LinkList> {
    using Base = BasicNonConstIterator<Owner, Item, Link, Filter, LinkList>;

public:
    /// The end iterator.
    BasicForwardIterator() = default;
    /// A walk over links with a copy of filter, at the first element that
    /// loads (the end iterator when none does).
    BasicForwardIterator(typename Base::LinkListPointer links, const Filter& filter)
        : Base(std::move(links), filter, false)
    {
        this->loadLinkedRecord(true, true);
    }
    /// A walk without a link list standing on first (none: ended), with a
    /// copy of filter and the write-back switch.
    BasicForwardIterator(std::unique_ptr<Item> first, const Filter& filter, bool writeBack)
        : Base(std::move(first), filter, writeBack)
    {
    }
    BasicForwardIterator(BasicForwardIterator&& other) noexcept = default;
    BasicForwardIterator& operator=(BasicForwardIterator&& other) noexcept = default;

    /// Steps on, deleting the element let go of (see moveForward).
    BasicForwardIterator& operator++()
    {
        this->moveForward(true);
        return *this;
    }
};

/// A backward walk that stores elements back.
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicReverseIterator : public BasicNonConstIterator<Owner, Item, Link, Filter, LinkList> {
    using Base = BasicNonConstIterator<Owner, Item, Link, Filter, LinkList>;

public:
    /// The end iterator.
    BasicReverseIterator() = default;
    /// A walk over links with a copy of filter, at the last element that
    /// loads (the end iterator when none does).
    BasicReverseIterator(typename Base::LinkListPointer links, const Filter& filter)
        : Base(std::move(links), filter, true)
    {
        this->loadLinkedRecord(true, false);
    }
    /// A walk without a link list standing on first (none: ended), with a
    /// copy of filter; it writes back, and steps on towards higher indices.
    BasicReverseIterator(std::unique_ptr<Item> first, const Filter& filter) : Base(std::move(first), filter, true) {}
    BasicReverseIterator(BasicReverseIterator&& other) noexcept = default;
    BasicReverseIterator& operator=(BasicReverseIterator&& other) noexcept = default;

    /// Steps back, deleting the element let go of (see moveForward).
    BasicReverseIterator& operator++()
    {
        this->moveForward(true);
        return *this;
    }
};

/// A walk that never stores elements back.
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicConstIteratorBase : public BasicIterator<Owner, Item, Link, Filter, LinkList> {
    using Base = BasicIterator<Owner, Item, Link, Filter, LinkList>;

public:
    /// The end iterator.
    BasicConstIteratorBase() = default;
    BasicConstIteratorBase(BasicConstIteratorBase&& other) noexcept = default;
    BasicConstIteratorBase& operator=(BasicConstIteratorBase&& other) noexcept = default;
    ~BasicConstIteratorBase() override = default;

protected:
    BasicConstIteratorBase(typename Base::LinkListPointer links, const Filter& filter, bool reverse)
        : Base(std::move(links), filter, reverse)
    {
    }
};

/// A forward walk that never stores elements back; copies hold their own
/// element (a clone) and share the list.
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicConstIterator : public BasicConstIteratorBase<Owner, Item, Link, Filter, LinkList> {
    using Base = BasicConstIteratorBase<Owner, Item, Link, Filter, LinkList>;

public:
    /// The end iterator.
    BasicConstIterator() = default;
    /// A walk over links with a copy of filter, at the first element that loads.
    BasicConstIterator(typename Base::LinkListPointer links, const Filter& filter)
        : Base(std::move(links), filter, false)
    {
        this->loadLinkedRecord(true, true);
    }
    /// A copy of another walk: the same list and position, a clone of its
    /// element and filter; it never stores back.
    explicit BasicConstIterator(const BasicIterator<Owner, Item, Link, Filter, LinkList>& other)
    {
        this->copyFrom(other);
    }
    /// A copy with its own clone of the element.
    BasicConstIterator(const BasicConstIterator& other) : Base() { this->copyFrom(other); }
    BasicConstIterator(BasicConstIterator&& other) noexcept = default;
    /// Becomes a copy of other with its own clone of the element.
    BasicConstIterator& operator=(const BasicConstIterator& other)
    {
        if (this != &other) {
            this->copyFrom(other);
        }
        return *this;
    }
    BasicConstIterator& operator=(BasicConstIterator&& other) noexcept = default;

    /// Steps on, deleting the element let go of (see moveForward).
    BasicConstIterator& operator++()
    {
        this->moveForward(true);
        return *this;
    }
};

}  // namespace orvanta
