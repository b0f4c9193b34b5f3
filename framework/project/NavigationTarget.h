#pragma once

// The navigator items that open something: the common base, the layouts and
// master layouts of the layout book and the targets of publisher sets.
// Project-map targets and views are in ProjectTarget.h and View.h.

#include "attributes/DatabaseLink.h"
#include "project/DocumentPublisher.h"
#include "project/NavigationItem.h"

namespace orvanta {

/// A navigator item that opens something.
class NavigationTarget : public NavigationItem {
public:
    /// The target of a host record in map.
    NavigationTarget(const API::NavigatorItem& record, std::int32_t map) : NavigationItem(record, map) {}
};

/// A layout of the layout book.
class LayoutTarget : public NavigationTarget {
public:
    /// The item type of layouts.
    static constexpr std::int32_t LayoutType = 14;

    /// The layout of a host record (map 4), its database from the record.
    explicit LayoutTarget(const API::NavigatorItem& record);
    /// A new layout named name with identifier id (each when not empty), not
    /// yet in the host, with an empty database reference.
    LayoutTarget(const String& name, const String& id);
    /// A copy.
    LayoutTarget* clone() const override { return new LayoutTarget(*this); }
    /// Answers 4.
    std::int32_t getMap() const override { return LayoutMapNumber; }

    /// Answers the layout's database reference.
    virtual const DatabaseLink& getDatabase() const { return database; }
    /// Takes a layout database's reference into the item and its record; a
    /// reference of any other type is ignored.
    virtual void setDatabase(const DatabaseLink& link);

private:
    DatabaseLink database;
};

/// A master layout of the master book.
class MasterLayout : public NavigationTarget {
public:
    /// The master layout of a host record (map 4), its database from the record.
    explicit MasterLayout(const API::NavigatorItem& record);
    /// A copy.
    MasterLayout* clone() const override { return new MasterLayout(*this); }
    /// Answers 4.
    std::int32_t getMap() const override { return LayoutMapNumber; }

    /// Answers the master layout's database reference.
    virtual const DatabaseLink& getDatabase() const { return database; }

private:
    DatabaseLink database;
};

/// A target of a publisher set.
class PublisherTarget : public NavigationTarget, public DocumentPublisher {
public:
    /// The target of a host record (map 5).
    explicit PublisherTarget(const API::NavigatorItem& record) : NavigationTarget(record, PublisherMapNumber) {}
    /// A copy.
    PublisherTarget* clone() const override { return new PublisherTarget(*this); }
    /// Answers 5.
    std::int32_t getMap() const override { return PublisherMapNumber; }
    /// Publishes this target of its set.
    bool publish(const IO::Location* folder) override;
};

}  // namespace orvanta
