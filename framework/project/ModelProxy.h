#pragma once

// Hands out the elements of the 3D window's model one after another.

#include "project/DrawingFilter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Element3D;
class Element3DLink;
class Model;

/// The 3D window's model as a source of Element3D, walked by position.
class ModelProxy {
public:
    /// A walk over the 3D elements from the first or from the last: the
    /// current element (owned) and a copy of the filter.
    class Iterator {
    public:
        /// The end iterator.
        Iterator() = default;
        /// A walk standing on first (null: at the end) with a clone of filter.
        Iterator(std::unique_ptr<Element3D> first, const Drawing::Filter* filter, bool reverse);
        Iterator(Iterator&& other) noexcept;
        Iterator& operator=(Iterator&& other) noexcept;
        /// Deletes the current element and the filter.
        virtual ~Iterator();

        /// Lets go of the current element: deletes it when deleteElement is
        /// set (otherwise the caller has taken it over).
        virtual void release(bool deleteElement);
        /// Answers whether there is no current element.
        bool isEnd() const { return !current; }
        /// Answers the current element; throws TracedException ("out_of_range",
        /// "ModelProxy::Iterator::getReference") at the end.
        Element3D& getReference() const;
        Element3D& operator*() const { return getReference(); }
        Element3D* operator->() const { return &getReference(); }
        /// Steps to the next element in the walk's direction (the end after
        /// the last); throws ("out_of_range", "ModelProxy::Iterator::moveForward")
        /// at the end.
        Iterator& operator++();
        /// Answers the filter copy (null in an iterator made without a model).
        const Drawing::Filter* getFilter() const { return filter.get(); }

    private:
        std::unique_ptr<Element3D> current;
        std::unique_ptr<Drawing::Filter> filter;
        bool reverse = false;
    };

    /// The proxy of model (not owned; null: a proxy that hands out nothing).
    explicit ModelProxy(Model* model);
    virtual ~ModelProxy() = default;

    /// Answers the element next to link's position in direction (true:
    /// forward), or null: at either end, without a Model, or when the Model
    /// cannot be made the host's current database.
    virtual std::unique_ptr<Element3D> getNext(const Element3DLink& link, bool forward) const;
    /// Answers the Model.
    Model* getModel() const { return model; }

private:
    Model* model;
};

}  // namespace orvanta
