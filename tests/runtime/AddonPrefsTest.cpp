/*
 * Tests the project package that records the add-on's version. The tests cover how two preference
 * objects merge, whether an add-on gets the package at all, and how a stored version is read,
 * warned about and saved back. VersionScopes sets a static flag before the base SetUp runs, so its
 * add-on keeps the project version; plain Scopes leaves the flag off. The tests drive the host
 * through postNotification and its module data store. They then inspect the 'ADNP' package and the
 * records that DG::AlertScript keeps.
 */
#include "ScopeFixture.h"

#include "host/dg/Alert.h"
#include "runtime/AddonPrefs.h"
#include "persistence/PackageStore.h"

namespace envtest {

namespace {

// Builds the exact fragment that tests both seed into storage and search for in saved bytes. The
// version is inserted verbatim, so "1.03" gives <addonPrefs><version>1.03</version></addonPrefs>.
std::string addonPrefs(const char* version)
{
    return std::string("<addonPrefs><version>") + version + "</version></addonPrefs>";
}

// An add-on that keeps the project's version ("1.03").
class VersionScopes : public Scopes {
protected:
    void SetUp() override
    {
        // The flag is set before the base SetUp runs, so it is already in place for whatever that
        // SetUp builds.
        ScopeAddon::keepVersionOfNext = true;
        Scopes::SetUp();
    }

    // Null when the add-on has no 'ADNP' package or the package is not an AddonPrefs, which is why
    // callers assert non-null first.
    orvanta::AddonPrefs* prefs() { return dynamic_cast<orvanta::AddonPrefs*>(addon().getProjectPackage('ADNP')); }
};

TEST_F(Scopes, TheNewerVersionWinsAMerge)
{
    struct Case {
        double mine;
        double theirs;
        double merged;
    };
    // 1.04 beats 1.03 and 1.02 does not. 1.030001 is larger than 1.03, yet the merge keeps 1.03,
    // so a difference that small does not count as newer.
    for (const Case c : {Case{1.03, 1.02, 1.03}, Case{1.03, 1.04, 1.04}, Case{1.03, 1.030001, 1.03}}) {
        orvanta::AddonPrefs mine;
        orvanta::AddonPrefs theirs;
        mine.setVersion(c.mine);
        theirs.setVersion(c.theirs);
        mine.merge(theirs);
        // The message names the failing case as mine <- theirs.
        EXPECT_DOUBLE_EQ(mine.getVersion(), c.merged) << c.mine << " <- " << c.theirs;
    }
}

TEST_F(Scopes, AnAddonThatDoesNotKeepTheVersionHasNoAddonPrefs)
{
    // Without keepVersionOfNext, notification 4 leaves the project with no 'ADNP' package.
    host.postNotification(4);
    EXPECT_EQ(addon().getProjectPackage('ADNP'), nullptr);
}

TEST_F(VersionScopes, TheProjectTakesTheAddonsVersion)
{
    host.postNotification(4);
    ASSERT_NE(prefs(), nullptr);
    EXPECT_DOUBLE_EQ(prefs()->getVersion(), 1.03);
    // After notification 8, the stored data of module "scopes" must hold the version written back
    // in the same fragment form.
    host.postNotification(8);
    const API::StoredModuleData* stored = host.getModuleData().find("scopes", "");
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored->bytes.find(addonPrefs("1.03")), std::string::npos);
}

TEST_F(VersionScopes, AProjectOfANewerAddonWarnsOnceAndKeepsItsVersion)
{
    struct Case {
        const char* stored;
        std::size_t alerts;
        double version;
    };
    // Each case seeds storage before notification 4. A tiny increase (1.030001) and an older
    // version (1.02) both settle at the add-on's 1.03 with no alert. 1.05 raises one alert and is
    // kept.
    for (const Case c : {Case{"1.030001", 0, 1.03}, Case{"1.02", 0, 1.03}, Case{"1.05", 1, 1.05}}) {
        // Cleared in each case so that the alert count covers only this case's read.
        DG::AlertScript::Clear();
        host.getModuleData().put("scopes", "", API::StoredModuleData{1, 0x5757, addonPrefs(c.stored)});
        host.postNotification(4);
        ASSERT_NE(prefs(), nullptr);
        EXPECT_EQ(DG::AlertScript::GetRecords().size(), c.alerts) << c.stored;
        EXPECT_DOUBLE_EQ(prefs()->getVersion(), c.version) << c.stored;
    }
    // Saved back, the newer version warns again at the next read.
    host.postNotification(8);
    // Cleared after the save so that the count checks only the re-read; the prefs still hold 1.05
    // from the last case.
    DG::AlertScript::Clear();
    host.postNotification(4);
    EXPECT_EQ(DG::AlertScript::GetRecords().size(), 1u);
}

TEST_F(VersionScopes, AMergeWithANewerProjectWarns)
{
    const std::string own = addonPrefs("1.03");
    const std::string other = addonPrefs("1.07");
    std::string merged;
    // Merging own 1.03 with another project's 1.07 through the host's merge entry must raise one
    // alert and leave 1.07 in the merged text.
    host.mergeModuleData(module, 0, &own, &other, &merged);
    EXPECT_EQ(DG::AlertScript::GetRecords().size(), 1u);
    EXPECT_NE(merged.find(addonPrefs("1.07")), std::string::npos);
}

}  // namespace

}  // namespace envtest
