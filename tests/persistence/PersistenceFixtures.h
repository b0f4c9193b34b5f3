#pragma once

#include <cstdint>
#include <memory>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "foundation/String.h"
#include "persistence/Package.h"
#include "persistence/UserDataRecord.h"
#include "persistence/UserDatabase.h"
#include "persistence/XMLShipping.h"

namespace orvanta::testing {

/// Makes the same change of a kind that names records to both databases: 0 creates a record
/// named name under key, 1 cuts it, 2 removes it, 3 asks for it or a placeholder, others add
/// a record that makeRecord makes (once per database) under key.
template <class Database, class MakeRecord>
void changeBoth(Database& first, Database& second, int kind, const Guid& key, const String& name,
                const MakeRecord& makeRecord)
{
    for (Database* database : {&first, &second}) {
        switch (kind) {
        case 0:
            database->createRecord(Guid(), name, key);
            break;
        case 1:
            database->setCut(key, true);
            break;
        case 2:
            database->removeRecord(key);
            break;
        case 3:
            database->getRecordOrPlaceholder(key, true);
            break;
        default:
            database->addRecord({key, makeRecord()});
        }
    }
}

/// A name from a small vocabulary, so that clashes, numbered names, padding and case recur.
String randomRecordName(std::mt19937& random);

/// Writes root with the given flags into a text.
std::string writeXML(XMLShipping& root, bool withDeclaration, bool indent, bool lineBreaks, bool prefixes);
/// Writes root as a file is written: declaration, indentation, line breaks and prefixes.
std::string writeFile(XMLShipping& root);
/// Reads text into root; answers the reader's result.
bool readXML(const std::string& text, XMLShipping& root);

/// A package of two values: a number (element "count") and a text (attribute "label").
class SettingsPackage : public Package {
public:
    SettingsPackage(std::uint32_t code, const char* tag, bool save = true, bool keeps = true)
        : code(code), tag(tag), save(save), keeps(keeps)
    {
    }
    SettingsPackage(const SettingsPackage&) = default;

    std::unique_ptr<Package> clone() const override { return std::make_unique<SettingsPackage>(*this); }
    std::uint32_t getCode() const override { return code; }
    bool shouldSave() const override { return save; }
    bool keepsOnReset() const override { return keeps; }
    const char* getTag() const override { return tag; }
    std::uint64_t getChildCount() const override { return 2; }
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    void resetValue() override
    {
        count = 0;
        label.clear();
    }
    void merge(const Package& other) override;

    std::uint32_t code;
    const char* tag;
    bool save;
    bool keeps;
    bool mergeKeepsLarger = false;
    std::int32_t count = 0;
    String label;
};

/// A record with one number of its own (element "value").
class Configuration : public UserDataRecord {
public:
    explicit Configuration(const String& name = String(), std::int32_t value = 0) : UserDataRecord(name), value(value)
    {
    }
    Configuration(const Configuration&) = default;

    std::unique_ptr<UserDataRecord> clone() const override { return std::make_unique<Configuration>(*this); }
    const char* getTag() const override { return "configuration"; }
    std::uint64_t getChildCount() const override { return 4; }
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    void resetValue() override
    {
        UserDataRecord::resetValue();
        value = 0;
    }

    std::int32_t value = 0;
};

/// A user database of configurations, exported under "migrationDatabase" into an empty copy.
class ConfigurationDatabase : public UserDatabase<Configuration, ConfigurationDatabase> {
public:
    explicit ConfigurationDatabase(std::uint32_t code = 'TCDB', const char* tag = "configurationDatabase")
        : code(code), tag(tag)
    {
    }
    ConfigurationDatabase(const ConfigurationDatabase&) = default;

    std::unique_ptr<Package> clone() const override { return std::make_unique<ConfigurationDatabase>(*this); }
    std::unique_ptr<Package> cloneEmpty() const override { return std::make_unique<ConfigurationDatabase>(code, tag); }
    std::uint32_t getCode() const override { return code; }
    const char* getTag() const override { return tag; }
    void ship(UserDatabaseCollection& collection, bool forImport, const FilterList& filters) override
    {
        shipInto(collection, forImport, filters, "migrationDatabase", true);
    }

    std::uint32_t code;
    const char* tag;
};

/// Each entry of a configuration database as "Guid name [cut] year value" ("Guid empty" for an
/// entry without record), in Guid order.
std::vector<std::string> recordStates(const ConfigurationDatabase& database);

}  // namespace orvanta::testing

namespace orvanta::testing {

/// A record element whose children are made by the test: each maker answers the child for a
/// visit (attributesOnly tells which pass asks).
class TestNode : public XMLAssembly {
public:
    using Maker = std::function<ShippingPtr(bool attributesOnly)>;

    explicit TestNode(const char* tag, bool attributes = true, const char* prefix = nullptr)
        : tag(tag), prefix(prefix), attributes(attributes)
    {
    }

    ShippingPtr getChild(const String& name, const String&) override
    {
        for (std::size_t index = 0; index < makers.size(); ++index) {
            ShippingPtr child = makers[index](false);
            auto element = dynamic_cast<XMLShipping*>(child.get());
            if (element != nullptr && name == element->getTag())
                return child;
        }
        return nullptr;
    }
    std::uint64_t getChildCount() const override { return count >= 0 ? count : makers.size(); }
    bool hasAttributes() const override { return attributes; }
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override
    {
        return index < makers.size() ? makers[index](attributesOnly) : nullptr;
    }
    const char* getTag() const override { return tag; }
    const char* getPrefix() const override { return prefix; }

    const char* tag;
    const char* prefix;
    bool attributes;
    std::int64_t count = -1;
    std::vector<Maker> makers;
};

}  // namespace orvanta::testing
