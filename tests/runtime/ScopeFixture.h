#pragma once

// An in-process add-on that keeps one package in each preference scope, on a
// fresh stand-in host whose special folders lie under a folder of the test.

#include "standin/HostDriver.h"
#include "runtime/Addon.h"
#include "runtime/Subscriber.h"
#include "persistence/Package.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace envtest {

/// A package of one number (element "value"). It is worth saving only when
/// the number is not 0; merging keeps the larger number; with failWrite set
/// its number does not write.
class NumberPackage : public orvanta::Package {
public:
    NumberPackage(std::uint32_t code, const char* tag, std::int32_t value = 0) : code(code), tag(tag), value(value) {}
    NumberPackage(const NumberPackage&) = default;

    std::unique_ptr<orvanta::Package> clone() const override { return std::make_unique<NumberPackage>(*this); }
    std::uint32_t getCode() const override { return code; }
    bool shouldSave() const override { return value != 0; }
    void merge(const orvanta::Package& other) override;
    const char* getTag() const override { return tag; }
    std::uint64_t getChildCount() const override { return 1; }
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    void resetValue() override { value = 0; }

    std::uint32_t code;
    const char* tag;
    std::int32_t value;
    bool failWrite = false;
};

/// The add-on: identity " Halden Tools\tMigration " shown as "Scopes";
/// 'PRJA' in scope 0 (registered as 1), 'USRA' in scope 1 (2), 'USRB' in
/// scope 2 (3).
class ScopeAddon : public orvanta::Addon {
public:
    ScopeAddon();
    ~ScopeAddon() override;
    const orvanta::AddonIdentity& getIdentity() const override;
    orvanta::String getVersion() const override;
    orvanta::String getBuild() const override;
    void preferencesLoaded() override { ++loadedCount; }
    bool keepsProjectVersion() const override { return keepVersion; }
    bool usesPresets() const override { return presets; }
    bool usesZoomImages() const override { return zoomImages; }

    /// What keepsProjectVersion answers for add-ons made from now on.
    static bool keepVersionOfNext;
    /// What usesPresets and usesZoomImages answer for add-ons made from now on.
    static bool usesPresetsOfNext;
    static bool usesZoomImagesOfNext;

    /// Registers the three packages.
    void setUp();
    /// Answers the live package of code in scope (0: the project's).
    NumberPackage& number(std::uint32_t code, std::int32_t scope);

    orvanta::Subscriber keeper;
    std::int32_t loadedCount = 0;
    bool keepVersion = keepVersionOfNext;
    bool presets = usesPresetsOfNext;
    bool zoomImages = usesZoomImagesOfNext;

private:
    orvanta::AddonIdentity identity;
};

/// Starts the add-on on a fresh host for each test.
class Scopes : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads and starts the add-on (again after stop).
    void start();
    /// Frees and unloads it.
    void stop();
    /// Answers the add-on object.
    static ScopeAddon& addon();
    /// Answers and forgets the debug output so far.
    static std::string takeDebug();
    /// Answers the path of the preference file of scope 1 or 2.
    std::string preferencePath(std::int32_t scope) const;
    /// Answers a file's bytes ("" when missing).
    static std::string readFile(const std::string& path);
    /// Writes a file's bytes, making its folder.
    static void writeFile(const std::string& path, const std::string& bytes);

    API::HostDriver host;
    API::AddonModule* module = nullptr;
    std::string root;
};

}  // namespace envtest
