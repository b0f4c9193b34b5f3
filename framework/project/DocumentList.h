#pragma once

// The project's lists of document databases that can exist many times in a
// project. Each list is read from the host in one go and holds one database
// object per host database, ordered by Guid; the Project deletes the lists
// when it forgets its caches.

#include "foundation/Containers.h"
#include "project/Detail.h"
#include "project/Document3D.h"
#include "project/Elevation.h"
#include "project/InteriorElevation.h"
#include "project/Layout.h"
#include "project/Project.h"
#include "project/Section.h"
#include "runtime/User.h"
#include "project/Worksheet.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// Answers the database Guids the host lists for request (a database list
/// request such as ListSections), in the host's order; empty when the host fails.
std::vector<DatabaseGuid> readDatabaseGuids(API::Requests::DatabaseListing request);

/// An owning map from database Guid to the database object of kind T.
template <class T>
class DatabaseList : public Map<DatabaseGuid, T> {
public:
    /// The empty list.
    DatabaseList() = default;
    /// Reads the Guids of request and makes a T (project, Guid) for each.
    DatabaseList(API::Requests::DatabaseListing request, Project& project) { append(request, project); }
    /// Deletes every database object in key order.
    ~DatabaseList() override = default;
    DatabaseList(const DatabaseList&) = delete;
    DatabaseList& operator=(const DatabaseList&) = delete;

    /// Answers the object of guid, or null (nothing is inserted).
    T* find(const DatabaseGuid& guid) const { return this->findValue(guid); }
    /// Answers the object at position in Guid order, or null outside
    /// 0 .. count - 1.
    T* at(std::int32_t position) const
    {
        if (position < 0 || position >= getCount())
            return nullptr;
        auto entry = this->begin();
        std::advance(entry, position);
        return entry->second;
    }
    /// Answers the number of objects.
    std::int32_t getCount() const { return static_cast<std::int32_t>(this->size()); }

protected:
    /// Adds an object made by make(guid) for every Guid request lists.
    template <class Make>
    void append(API::Requests::DatabaseListing request, Make make)
    {
        for (const DatabaseGuid& guid : readDatabaseGuids(request))
            this->set(guid, make(guid));
    }
    /// Adds a T (project, Guid) for every Guid request lists.
    void append(API::Requests::DatabaseListing request, Project& project)
    {
        append(request, [&project](const DatabaseGuid& guid) { return new T(&project, guid); });
    }
};

/// The layouts ('GLDI' with the request given) and master layouts ('GMDI').
class LayoutList : public DatabaseList<Layout> {
public:
    /// Reads the layouts of request, then the master layouts.
    LayoutList(API::Requests::DatabaseListing request, Project& project);
};

/// The details ('GDDI').
class DetailList : public DatabaseList<Detail> {
public:
    using DatabaseList<Detail>::DatabaseList;
};

/// The 3D documents ('GD3D').
class Document3DList : public DatabaseList<Document3D> {
public:
    using DatabaseList<Document3D>::DatabaseList;
};

/// The elevations ('GEDI').
class ElevationList : public DatabaseList<Elevation> {
public:
    using DatabaseList<Elevation>::DatabaseList;
};

/// The interior elevations ('GIED').
class InteriorElevationList : public DatabaseList<InteriorElevation> {
public:
    using DatabaseList<InteriorElevation>::DatabaseList;
};

/// The sections ('GSDI').
class SectionList : public DatabaseList<Section> {
public:
    using DatabaseList<Section>::DatabaseList;
};

/// The worksheets ('GWDI').
class WorksheetList : public DatabaseList<Worksheet> {
public:
    using DatabaseList<Worksheet>::DatabaseList;
};

/// The teamwork users of a shared project in the host's order.
class Project::UserList : public Vector<User> {
public:
    /// An empty list with room for count users.
    explicit UserList(std::size_t count = 0) { this->reserve(count); }
};

}  // namespace orvanta
