#pragma once

// An owned selection of items of one kind that can be stored together.

#include "foundation/Containers.h"

namespace orvanta {

/// Items of kind Kind (taken as Base) stored through a Store.
template <class Base, class Kind, class Store>
class Selection : public Vector<Kind> {
public:
    ~Selection() override = default;

    /// Takes item over when it is a Kind and answers true; otherwise false
    /// and nothing is taken.
    virtual bool add(Base* item)
    {
        Kind* kind = dynamic_cast<Kind*>(item);
        if (kind == nullptr)
            return false;
        this->push_back(kind);
        return true;
    }

    /// Stores every item with store, or, when none is given, with the store
    /// of the item's own link (an item without one fails); every item is
    /// tried. Answers whether every store succeeded.
    bool store(Store* store)
    {
        bool all = true;
        for (Kind* item : *this) {
            if (item == nullptr)
                continue;
            Store* target = store != nullptr ? store : item->getLink().getSpecification();
            if (target == nullptr || !target->storeAttribute(*item))
                all = false;
        }
        return all;
    }
};

}  // namespace orvanta
