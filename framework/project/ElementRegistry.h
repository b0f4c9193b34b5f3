#pragma once

// The element registry: which class stands for a host element. Factories are
// registered by element type; for a host record the registry offers it to the
// factories of the record's type (the priority list first) and takes the
// first element it gets; records nobody takes become GenericElements.

#include "attributes/ElementType.h"

#include <map>

namespace API {
struct Element;
}

namespace orvanta {

class Element;
class ElementLink;
class ElementMemoStore;

/// An element factory: a new element of the record's class (owned by the
/// caller), or null when the record is not of its class.
using ElementCreator = Element* (*)(const API::Element& record, const ElementLink& link);

/// The process-wide creator lists.
class ElementRegistry {
public:
    /// One creator list: factories by element type, ordered by (type,
    /// variation) and, for one key, by registration.
    class CreatorList {
    public:
        using Entries = std::multimap<element_id, ElementCreator>;
        virtual ~CreatorList() = default;
        /// The entries.
        Entries entries;
    };
    /// A position in a creator list.
    using Position = CreatorList::Entries::iterator;

    ElementRegistry() = delete;

    /// Registers creator for id in the priority list (priority) or the
    /// normal list, made on first use. A creator already registered for a
    /// matching id (equal, or either variation 0) of that list is not added
    /// again. Answers the entry's position.
    static Position addCreator(element_id id, ElementCreator creator, bool priority = false);
    /// Answers a new element for record, never null: the first element a
    /// factory of the record's type makes (priority list first, then the
    /// normal list; within a type by variation, then registration), else a
    /// GenericElement. link gets the record's host variation. With a store,
    /// the element loads its memo parts from it during a bulk load (no user
    /// data is read). Exceptions of factories pass to the caller.
    static Element* makeElement(const API::Element& record, ElementLink& link, ElementMemoStore* store = nullptr);
    /// Registers the framework's own element classes (section and elevation
    /// markers, section elements, objects) unless skip is set.
    static void initCreators(bool skip);
    /// Deletes both lists; later registrations make new ones.
    static void clearCreators();
    /// Answers whether either list exists.
    static bool hasCreators();
    /// Answers how many entries the lists hold (priority and normal).
    static std::size_t countCreators(bool priority);
};

}  // namespace orvanta
