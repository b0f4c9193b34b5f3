#pragma once

// The reference record of one of the project's databases: the host database
// type code, the database Guid and, for the databases told apart by storey
// (floor plan, 3D window, and any without a Guid), the storey index.

#include "foundation/Guid.h"

#include <cstdint>

namespace API {
struct DatabaseInfo;
}

namespace orvanta {

class Storey;

/// A reference to a host database (and a storey of it).
class DatabaseLink {
public:
    /// Host database type codes.
    static constexpr std::int32_t None = 0;
    static constexpr std::int32_t FloorPlan = 1;
    static constexpr std::int32_t Section = 2;
    static constexpr std::int32_t Detail = 3;
    static constexpr std::int32_t Model3D = 4;
    static constexpr std::int32_t Layout = 5;
    static constexpr std::int32_t MasterLayout = 9;
    static constexpr std::int32_t Elevation = 10;
    static constexpr std::int32_t InteriorElevation = 11;
    static constexpr std::int32_t Worksheet = 12;
    static constexpr std::int32_t Document3D = 14;

    /// The empty reference: type 0, null Guid, storey index 0.
    DatabaseLink() = default;
    /// A reference of type, Guid and storey index.
    DatabaseLink(std::int32_t type, const Guid& guid, std::int16_t index = 0);
    /// The reference of a host database info record (type and Guid) and a
    /// storey index.
    DatabaseLink(const API::DatabaseInfo& info, std::int16_t index = 0);

    /// Answers the host database type code.
    std::int32_t getType() const { return type; }
    /// Answers the database Guid.
    const Guid& getGuid() const { return guid; }
    /// Answers the storey index.
    std::int16_t getIndex() const { return static_cast<std::int16_t>(index); }
    /// Sets the type code.
    void setType(std::int32_t value) { type = value; }
    /// Sets the database Guid.
    void setGuid(const Guid& value) { guid = value; }
    /// Sets the storey index.
    void setIndex(std::int16_t value) { index = static_cast<std::uint16_t>(value); }
    /// Answers a host database info record of the type and the Guid.
    API::DatabaseInfo toDatabaseInfo() const;

    /// Answers whether the database is told apart by its storey index: type
    /// 0, 1 or 4, or a null Guid.
    bool isStoreyBased() const;
    /// Answers whether the reference names a database: false for type 0, true
    /// for the floor plan and the 3D window, else whether the Guid is set.
    bool isDefined() const;
    /// Answers the current Plan's Storey of the storey index for a
    /// storey-based reference, else null (also without a Plan). Not owned.
    Storey* getStorey() const;
    /// Takes the storey's index.
    void setStorey(const Storey& storey);
    /// Makes the reference empty: type 0, null Guid and, with withStorey, index 0.
    void reset(bool withStorey);

    /// Equal types and, unless this names a storey-based type or has a null
    /// Guid, equal Guids; the storey index is not compared.
    bool operator==(const DatabaseLink& other) const;
    /// The key order of maps of databases: by type; for a Guid-identified
    /// reference then by Guid only, else by storey index.
    bool operator<(const DatabaseLink& other) const;
    /// Answers whether both name the same database: equal types (the floor
    /// plan and the 3D window count as one) and, when this is Guid-identified,
    /// equal Guids.
    bool isSameDatabase(const DatabaseLink& other) const;

private:
    bool isGuidIdentified() const;

    std::int32_t type = 0;
    Guid guid;
    // A signed 16-bit storey index kept in a 32-bit slot, upper half zero.
    std::int32_t index = 0;
};

}  // namespace orvanta
