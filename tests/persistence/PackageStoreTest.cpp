/*
 * Tests a PackageStore that holds one package per four-character code. A fixture fills a store
 * with two SettingsPackage values, and each test saves, loads, copies, merges, resets, filters or
 * swaps packages, then reads the values back through getPackage. A store fills only packages
 * already set for their codes, so each fresh store is given default packages first, and the
 * element of an unset code is skipped. An Announcements object installs a collecting announcer for
 * its lifetime, so a test can check which codes were announced and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/MemoryBlock.h"
#include "persistence/PackageStore.h"
#include "persistence/PersistenceFixtures.h"

namespace orvanta {
namespace {

using testing::ConfigurationDatabase;
using testing::SettingsPackage;

// Wraps the characters of text, without a terminator, so tests can feed literal XML to
// loadFromMemoryBlock; the size is narrowed to 32 bits.
MemoryBlock blockOf(const std::string& text)
{
    return MemoryBlock(text.data(), static_cast<std::int32_t>(text.size()));
}

// Gives null both when no package has the code and when the package there is not a
// SettingsPackage.
SettingsPackage* settings(const PackageStore& store, std::uint32_t code)
{
    return dynamic_cast<SettingsPackage*>(store.getPackage(code));
}

// Collects the codes announced while it lives.
class Announcements {
public:
    Announcements()
    {
        // The lambda captures this, so codes are collected only while this object lives; previous_
        // is kept so the destructor can put the earlier announcer back.
        previous_ = setPackageAnnouncer([this](std::uint32_t code) { codes.push_back(code); });
    }
    ~Announcements() { setPackageAnnouncer(previous_); }

    // Codes in the order they were announced, repeats kept.
    std::vector<std::uint32_t> codes;

private:
    PackageAnnouncer previous_;
};

// A store with an 'ADNP' and an 'MGRP' package holding values.
class FilledStore : public ::testing::Test {
protected:
    // 'MGRP' is made with save false, so it is stored but not savable; both are set with false,
    // which announces nothing.
    FilledStore() : store("frameworkPreferenceStore")
    {
        SettingsPackage addon('ADNP', "addonPrefs");
        addon.label = "addon";
        addon.count = 7;
        SettingsPackage migration('MGRP', "migrationPrefs", false);
        migration.label = "migration";
        migration.count = 2;
        // setPackage stores a copy of a package it does not already hold, so these locals may go
        // out of scope.
        store.setPackage(addon, false);
        store.setPackage(migration, false);
    }

    PackageStore store;
};

TEST_F(FilledStore, ModuleDataRoundTripsIntoAFreshStore)
{
    // The block holds MGRP too, although its shouldSave is false: the fresh store reads its count
    // of 2 back.
    std::unique_ptr<MemoryBlock> block = store.saveToMemoryBlock();

    PackageStore fresh("frameworkPreferenceStore");
    fresh.setPackage(SettingsPackage('ADNP', "addonPrefs"), false);
    fresh.setPackage(SettingsPackage('MGRP', "migrationPrefs"), false);
    // The fresh packages start at count 0 with an empty label, so any value seen afterwards came
    // from the block.
    EXPECT_TRUE(fresh.loadFromMemoryBlock(*block, false));
    EXPECT_STREQ(settings(fresh, 'ADNP')->label.cStr(), "addon");
    EXPECT_EQ(settings(fresh, 'ADNP')->count, 7);
    EXPECT_STREQ(settings(fresh, 'MGRP')->label.cStr(), "migration");
    EXPECT_EQ(settings(fresh, 'MGRP')->count, 2);

    // A store that knows only one of the packages skips the other element.
    PackageStore partial("frameworkPreferenceStore");
    partial.setPackage(SettingsPackage('MGRP', "migrationPrefs"), false);
    EXPECT_TRUE(partial.loadFromMemoryBlock(*block, false));
    EXPECT_EQ(settings(partial, 'MGRP')->count, 2);
    EXPECT_EQ(partial.getPackage('ADNP'), nullptr);
}

TEST_F(FilledStore, PreferenceFileFormReadsLikeModuleData)
{
    // writeFile adds a declaration, indentation, line breaks and prefixes, and loading still
    // accepts that form.
    std::string file = testing::writeFile(store);
    PackageStore fresh("frameworkPreferenceStore");
    fresh.setPackage(SettingsPackage('ADNP', "addonPrefs"), false);
    fresh.setPackage(SettingsPackage('MGRP', "migrationPrefs"), false);
    EXPECT_TRUE(fresh.loadFromMemoryBlock(blockOf(file), false));
    EXPECT_EQ(settings(fresh, 'ADNP')->count, 7);
    EXPECT_STREQ(settings(fresh, 'MGRP')->label.cStr(), "migration");
}

TEST_F(FilledStore, EmptyBlockResetsToDefaults)
{
    // An empty block counts as success and leaves each package at the values resetValue sets:
    // count 0 and an empty label.
    EXPECT_TRUE(store.loadFromMemoryBlock(MemoryBlock(), false));
    EXPECT_EQ(settings(store, 'ADNP')->count, 0);
    EXPECT_TRUE(settings(store, 'MGRP')->label.isEmpty());
}

// The three texts are an unclosed element, an unquoted attribute value, and a store element whose
// inner element is never closed. The first two begin with a well-formed addonPrefs that would set
// 'new' and 9, yet the load fails and the fixture keeps 'addon', 7 and 2. No code is announced,
// even though announcing was asked for.
TEST_F(FilledStore, BlockThatFailsToReadIsNeverAppliedHalfRead)
{
    Announcements announced;
    const char* bad[] = {
        "<addonPrefs label=\"new\"><count>9</count></addonPrefs><migrationPrefs label=\"x\"><count>1</count>",
        "<addonPrefs label=\"new\"><count>9</count></addonPrefs><migrationPrefs label=oops/>",
        "<frameworkPreferenceStore><addonPrefs label=\"new\"></frameworkPreferenceStore>",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(store.loadFromMemoryBlock(blockOf(text), true)) << text;
        EXPECT_STREQ(settings(store, 'ADNP')->label.cStr(), "addon") << text;
        EXPECT_EQ(settings(store, 'ADNP')->count, 7) << text;
        EXPECT_EQ(settings(store, 'MGRP')->count, 2) << text;
    }
    EXPECT_TRUE(announced.codes.empty());
}

// Loading with true announces each stored code once, in ascending order of the code values.
TEST_F(FilledStore, PublishingAnnouncesStoredCodesAscending)
{
    Announcements announced;
    std::unique_ptr<MemoryBlock> block = store.saveToMemoryBlock();
    store.loadFromMemoryBlock(*block, true);
    EXPECT_EQ(announced.codes, (std::vector<std::uint32_t>{'ADNP', 'MGRP'}));

    announced.codes.clear();
    // With false, neither loading nor setPackage announces anything; announceAll then reports all
    // three codes, 'ZZZZ' included.
    store.loadFromMemoryBlock(*block, false);
    store.setPackage(SettingsPackage('ZZZZ', "z"), false);
    EXPECT_TRUE(announced.codes.empty());

    store.announceAll();
    EXPECT_EQ(announced.codes, (std::vector<std::uint32_t>{'ADNP', 'MGRP', 'ZZZZ'}));
}

// Setting the very object already stored keeps the same pointer and still announces. Setting
// another object stores a copy, so the store never points at replacement, and the count goes to
// 11.
TEST_F(FilledStore, SetPackageClonesUnlessTheObjectIsAlreadyStored)
{
    Announcements announced;
    Package* stored = store.getPackage('ADNP');
    store.setPackage(*stored, true);
    EXPECT_EQ(store.getPackage('ADNP'), stored);
    EXPECT_EQ(announced.codes, (std::vector<std::uint32_t>{'ADNP'}));

    SettingsPackage replacement('ADNP', "addonPrefs");
    replacement.count = 11;
    store.setPackage(replacement, true);
    EXPECT_NE(store.getPackage('ADNP'), &replacement);
    EXPECT_EQ(settings(store, 'ADNP')->count, 11);
    EXPECT_EQ(announced.codes.size(), 2u);
}

// A null adoption is ignored. A real adoption stores the given object itself, not a copy.
// takePackage hands ownership back and empties the code, so a second take gives null.
TEST_F(FilledStore, AdoptPackageTakesOwnershipAndIgnoresNull)
{
    Announcements announced;
    store.adoptPackage(nullptr, true);
    EXPECT_TRUE(announced.codes.empty());

    auto adopted = std::make_unique<SettingsPackage>('ADNP', "addonPrefs");
    Package* raw = adopted.get();
    store.adoptPackage(std::move(adopted), true);
    EXPECT_EQ(store.getPackage('ADNP'), raw);
    EXPECT_EQ(announced.codes, (std::vector<std::uint32_t>{'ADNP'}));

    std::unique_ptr<Package> taken = store.takePackage('ADNP');
    EXPECT_EQ(taken.get(), raw);
    EXPECT_EQ(store.getPackage('ADNP'), nullptr);
    EXPECT_EQ(store.takePackage('ADNP'), nullptr);
}

// For a code both stores hold, the result depends on the stored package: ADNP has
// mergeKeepsLarger, so 7 against 70 gives 70, while MGRP lacks it and keeps 2 against 99. XTRA,
// missing here, is added as a copy rather than as the other store's object.
TEST_F(FilledStore, MergeAddsMissingCodesAndLeavesPresentOnesToThePackage)
{
    settings(store, 'ADNP')->mergeKeepsLarger = true;
    PackageStore other("frameworkPreferenceStore");
    SettingsPackage larger('ADNP', "addonPrefs");
    larger.count = 70;
    SettingsPackage migration('MGRP', "migrationPrefs");
    migration.count = 99;
    SettingsPackage extra('XTRA', "extra");
    extra.count = 4;
    other.setPackage(larger, false);
    other.setPackage(migration, false);
    other.setPackage(extra, false);

    store.merge(other);
    EXPECT_EQ(settings(store, 'ADNP')->count, 70);
    EXPECT_EQ(settings(store, 'MGRP')->count, 2);
    ASSERT_NE(settings(store, 'XTRA'), nullptr);
    EXPECT_EQ(settings(store, 'XTRA')->count, 4);
    EXPECT_NE(store.getPackage('XTRA'), other.getPackage('XTRA'));
}

TEST_F(FilledStore, ResetSparesPackagesThatKeepTheirContent)
{
    // The last argument false makes keepsOnReset false for PSET.
    SettingsPackage presets('PSET', "presets", true, false);
    presets.count = 5;
    store.setPackage(presets, false);

    // reset(true) clears only packages that do not keep their content: PSET drops to 0 while ADNP
    // keeps 7. reset(false) then clears the kept packages too.
    store.reset(true);
    EXPECT_EQ(settings(store, 'PSET')->count, 0);
    EXPECT_EQ(settings(store, 'ADNP')->count, 7);

    store.reset(false);
    EXPECT_EQ(settings(store, 'ADNP')->count, 0);
    EXPECT_EQ(settings(store, 'MGRP')->count, 0);
}

// Shows every package but the one of its code.
class RejectCode : public PackageStore::Filter {
public:
    explicit RejectCode(std::uint32_t code) : code_(code) {}
    // Accepts any package whose code differs from the one given.
    bool accept(const Package& package) const override { return package.getCode() != code_; }

private:
    std::uint32_t code_;
};

TEST_F(FilledStore, FilterHidesPackagesFromWritingReadingAndSaving)
{
    // isSavable needs a stored package whose shouldSave is true, so an unknown code gives false.
    EXPECT_TRUE(store.isSavable('ADNP'));
    EXPECT_FALSE(store.isSavable('MGRP'));  // its shouldSave is false
    EXPECT_FALSE(store.isSavable('NONE'));
    EXPECT_TRUE(store.hasSavable());

    // Once ADNP is filtered out, no savable package is left visible, so hasSavable turns false.
    // getPackage hides ADNP only when its second argument is true.
    store.setFilter(std::make_unique<RejectCode>('ADNP'));
    EXPECT_FALSE(store.isSavable('ADNP'));
    EXPECT_FALSE(store.hasSavable());
    EXPECT_EQ(store.getPackage('ADNP', true), nullptr);
    EXPECT_NE(store.getPackage('ADNP', false), nullptr);

    // The filtered package is left out of the text entirely; with every flag false there is no
    // declaration, whitespace or prefix.
    EXPECT_EQ(testing::writeXML(store, false, false, false, false),
              "<frameworkPreferenceStore><migrationPrefs label=\"migration\"><count>2</count></migrationPrefs>"
              "</frameworkPreferenceStore>");

    std::string text = "<addonPrefs label=\"changed\"/><migrationPrefs label=\"changed\"/>";
    EXPECT_TRUE(store.loadFromMemoryBlock(blockOf(text), false));
    EXPECT_STREQ(settings(store, 'MGRP')->label.cStr(), "changed");
    // Loading clears every package; the hidden one is not read.
    EXPECT_TRUE(settings(store, 'ADNP')->label.isEmpty());
}

TEST_F(FilledStore, CopiesOfTheStore)
{
    // clone copies the timestamp and gives each package its own copy; cloneEmpty keeps the tag and
    // the codes, with packages at their defaults.
    std::unique_ptr<PackageStore> copy = store.clone();
    EXPECT_TRUE(copy->getTimeStamp() == store.getTimeStamp());
    EXPECT_EQ(dynamic_cast<SettingsPackage*>(copy->getPackage('ADNP'))->count, 7);
    EXPECT_NE(copy->getPackage('ADNP'), store.getPackage('ADNP'));

    std::unique_ptr<PackageStore> empty = store.cloneEmpty();
    EXPECT_EQ(dynamic_cast<SettingsPackage*>(empty->getPackage('ADNP'))->count, 0);
    EXPECT_STREQ(empty->getTag(), "frameworkPreferenceStore");

    // Only packages with a save copy (user databases) reach a filtered copy.
    store.setPackage(ConfigurationDatabase(), false);
    std::unique_ptr<PackageStore> filtered = store.makeFilteredCopy();
    EXPECT_EQ(filtered->getPackage('ADNP'), nullptr);
    EXPECT_NE(filtered->getPackage('TCDB'), nullptr);

    // appendCodes lists every stored code in code order, including MGRP, which cannot be saved.
    TypeList codes;
    store.appendCodes(codes);
    EXPECT_EQ(codes, (TypeList{'ADNP', 'MGRP', 'TCDB'}));
}

}  // namespace
}  // namespace orvanta
