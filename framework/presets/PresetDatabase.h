#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/Guid.h"
#include "foundation/String.h"
#include "persistence/UserDatabase.h"
#include "presets/PresetRecord.h"

namespace orvanta {
class AddonIdentity;
class DataFile;
class StringParameter;
}  // namespace orvanta

namespace orvanta {

/// The project's styles: a user database whose records are of the preset types registered at
/// run time. Elements of types that are not registered are skipped when read.
class PresetDatabase : public UserDatabase<PresetRecord, PresetDatabase, UserDatabaseCollection, Guid> {
public:
    /// A registered type: its prototype (owned) and naming rule (1 unique per type, 2 unique
    /// in the database, other values leave names alone).
    struct PresetEntry {
        std::unique_ptr<PresetRecord> prototype;
        std::int32_t namingRule = 0;
    };
    /// The registry of preset types by type name.
    using PresetMap = std::map<String, PresetEntry>;

    PresetDatabase() = default;
    /// Shares the records of other.
    PresetDatabase(const PresetDatabase& other) = default;

    /// Registers a type under the prototype's type name; the first registration of a name wins
    /// and a prototype that is not stored stays the caller's (answers false then).
    static bool registerPresetType(std::unique_ptr<PresetRecord>& prototype, const String& partName,
                                   const String& alias, std::int32_t namingRule);
    /// Makes current the type of a library part (byType false) or of a type name; answers 0
    /// when there is none, else 1.
    static int selectPart(const String& name, bool byType);
    /// Answers a copy of the prototype of typeName (the current type for an empty name) and
    /// puts its naming rule into kind (may be null); null when not registered.
    static std::unique_ptr<PresetRecord> newRecordOfType(const String& typeName, std::int32_t* kind);
    /// Answers the naming rule of typeName (the current type for an empty name); 0 when absent.
    static std::int32_t namingRuleOf(const String& typeName);
    /// Answers the registered types, each with the name it is shown by (the library part name
    /// it was registered for), ordered by type; empty without registry.
    static std::map<String, String> getTypeNames();
    /// Answers the current type's name; empty without registry.
    static String getCurrentType();
    /// Deletes the registry and forgets the current type.
    static void closeRegistry();

    /// Answers whether a record (cut ones included) has type typeName.
    bool hasRecordOfType(const String& typeName) const;
    /// Answers a new record of the type registered under alias, reset and named name; empty
    /// when the alias is unknown.
    std::shared_ptr<PresetRecord> recordFromAlias(const String& alias, const String& name) const;

    /// Fills the value list of parameter with the sorted names of the records of typeName that
    /// are not cut and that keyFilter (may be null) accepts; a parameter without a value list is
    /// left alone. Answers whether the parameter changed.
    bool fillValueList(StringParameter& parameter, const String& typeName, const Filter* keyFilter) const;

    /// Imports the styles of a legacy binary style file (open for reading); answers false for a
    /// file that is not one, a broken or cut-off file (nothing imported) or a cancelled import.
    bool importLegacyFile(DataFile& file);
    /// Reads the starter styles that the add-on's library ships, the part "<display name>
    /// Starter Presets-<host language>" (else "...-INT"), into this database; nothing without a
    /// library, a display name or such a part.
    void installStarterPresets(const AddonIdentity& identity);

    /// Answers a copy sharing the records.
    std::unique_ptr<Package> clone() const override;
    /// Answers a new empty preset database.
    std::unique_ptr<Package> cloneEmpty() const override;
    /// Answers 'PSET'.
    std::uint32_t getCode() const override;
    /// Answers false: a project reset empties the styles.
    bool keepsOnReset() const override;
    /// Deletes the registry.
    void close() override;
    /// Ships under "orvantaPresets"; an import reads into a full copy.
    void ship(UserDatabaseCollection& collection, bool forImport, const FilterList& filters) override;
    /// Makes a record's name unique by its type's naming rule.
    void makeNameUnique(PresetRecord& record) override;
    /// As the base, but a new record is a copy of the current type's prototype; throws
    /// TracedException "bad_alloc" when no type is registered.
    Guid createRecord(const Guid& templateKey, const String& name, const Guid& wanted) override;
    /// Stores a new record of the current type named name ("Untitled" when empty) under a new
    /// Guid, its name kept even where another record bears it; answers the Guid. Throws as
    /// createRecord when no type is registered.
    Guid createRecordAsNamed(const String& name);
    /// Stores entry's record under its Guid (a new one when null), its name made unique by the
    /// naming rule of its own type.
    void insertRecord(const Entry& entry) override;
    /// Answers "default" or the records, read through the registry.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers "presetDatabase".
    const char* getTag() const override;

private:
    // A new record of the current type named name or "Untitled"; throws without a registered type.
    RecordPtr newNamedRecord(const String& name) const;
};

}  // namespace orvanta
