#pragma once

// The folder-like navigator items: plain folders of any map, the layout book,
// the master book and the folders of publisher sets.

#include "project/DocumentPublisher.h"
#include "project/NavigationItem.h"

namespace orvanta {

/// A folder of a navigator map.
class NavigationFolder : public NavigationItem {
public:
    /// The item type of folders the framework makes.
    static constexpr std::int32_t FolderType = 24;

    /// The folder of a host record in map.
    NavigationFolder(const API::NavigatorItem& record, std::int32_t map) : NavigationItem(record, map), folderMap(map)
    {
    }
    /// A new folder named name (when not empty) in map, type 24, not yet in
    /// the host (null Guid).
    NavigationFolder(const String& name, std::int32_t map);
    /// A copy.
    NavigationFolder* clone() const override { return new NavigationFolder(*this); }
    /// Answers the map number it was made with.
    std::int32_t getMap() const override { return folderMap; }

private:
    std::int32_t folderMap = NoMap;
};

/// The layout book's folder.
class LayoutBook : public NavigationFolder {
public:
    /// The book of a host record in map.
    LayoutBook(const API::NavigatorItem& record, std::int32_t map) : NavigationFolder(record, map) {}
    /// A copy.
    LayoutBook* clone() const override { return new LayoutBook(*this); }
    /// Answers 4.
    std::int32_t getMap() const override { return LayoutMapNumber; }
};

/// The master book's folder.
class MasterBook : public NavigationFolder {
public:
    /// The book of a host record in map.
    MasterBook(const API::NavigatorItem& record, std::int32_t map) : NavigationFolder(record, map) {}
    /// A copy.
    MasterBook* clone() const override { return new MasterBook(*this); }
    /// Answers 4.
    std::int32_t getMap() const override { return LayoutMapNumber; }
};

/// A folder of a publisher set.
class PublisherFolder : public NavigationFolder, public DocumentPublisher {
public:
    /// The folder of a host record (map 5).
    explicit PublisherFolder(const API::NavigatorItem& record) : NavigationFolder(record, PublisherMapNumber) {}
    /// A copy.
    PublisherFolder* clone() const override { return new PublisherFolder(*this); }
    /// Answers 5.
    std::int32_t getMap() const override { return PublisherMapNumber; }
    /// Publishes the targets below the folder as targets of its set; false
    /// when the folder holds nothing.
    bool publish(const IO::Location* folder) override;
};

}  // namespace orvanta
