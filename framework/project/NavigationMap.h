#pragma once

// The root of one navigator map: a copy of the host's set record, keyed by
// the Guid under which the host lists the map's top-level items. One root
// exists for each of the project, view and layout maps, one PublisherMap for
// each publisher set.

#include "host/api/NavigatorRecords.h"
#include "project/DocumentPublisher.h"
#include "project/NavigationData.h"

namespace orvanta {

/// The root of a navigator map.
class NavigationMap : public NavigationData {
public:
    /// The root of a host set record in map: the key takes its root Guid.
    NavigationMap(const API::NavigatorSet& record, std::int32_t map);
    NavigationMap(const NavigationMap&) = default;
    ~NavigationMap() override;

    /// Takes key whole; the set record stays.
    void setKey(const Key& key) override;
    /// Nulls the key's Guid and both Guids of the set record.
    void clearKey() override;
    /// Writes name as UTF-8 (at most 127 bytes) into the set record.
    void setName(const String& name) override;
    /// Answers the set record's map number.
    std::int32_t getType() const override;
    /// Answers the set record's name.
    String getName() const override;
    /// Answers the empty text: roots have no identifier.
    String getId() const override;

    /// Answers the set record.
    const API::NavigatorSet& getRecord() const { return record; }

protected:
    API::NavigatorSet record;
};

/// The project map's root.
class ProjectMap : public NavigationMap {
public:
    /// The root of a set record.
    explicit ProjectMap(const API::NavigatorSet& record) : NavigationMap(record, ProjectMapNumber) {}
    /// A copy.
    ProjectMap* clone() const override { return new ProjectMap(*this); }
    /// Answers 1.
    std::int32_t getMap() const override { return ProjectMapNumber; }
};

/// The view map's root.
class ViewMap : public NavigationMap {
public:
    /// The root of a set record.
    explicit ViewMap(const API::NavigatorSet& record) : NavigationMap(record, ViewMapNumber) {}
    /// A copy.
    ViewMap* clone() const override { return new ViewMap(*this); }
    /// Answers 2.
    std::int32_t getMap() const override { return ViewMapNumber; }
};

/// The layout book's root.
class LayoutMap : public NavigationMap {
public:
    /// The root of a set record.
    explicit LayoutMap(const API::NavigatorSet& record) : NavigationMap(record, LayoutMapNumber) {}
    /// A copy.
    LayoutMap* clone() const override { return new LayoutMap(*this); }
    /// Answers 4.
    std::int32_t getMap() const override { return LayoutMapNumber; }
};

/// The root of one publisher set.
class PublisherMap : public NavigationMap, public DocumentPublisher {
public:
    /// The root of a set record.
    explicit PublisherMap(const API::NavigatorSet& record) : NavigationMap(record, PublisherMapNumber) {}
    /// A new set named name (UTF-8, at most 127 bytes), not yet in the host:
    /// map number 5, null Guid.
    explicit PublisherMap(const String& name);
    /// A copy.
    PublisherMap* clone() const override { return new PublisherMap(*this); }
    /// Answers 5.
    std::int32_t getMap() const override { return PublisherMapNumber; }
    /// Publishes every target of the set, in walking order (none: an empty
    /// list); false when the set holds nothing.
    bool publish(const IO::Location* folder) override;
};

}  // namespace orvanta
