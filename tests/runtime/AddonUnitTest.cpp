// The add-on object's own operations, called directly.

#include "support/InProcessFixture.h"

#include "host/dg/Alert.h"
#include "runtime/Host.h"
#include "runtime/HostEvent.h"
#include "runtime/ProjectEvent.h"

namespace envtest {

namespace {

using orvanta::String;

using AddonUnit = InProcess;

TEST_F(AddonUnit, NameAndDescriptionAreCutAtWholeCharacters)
{
    struct Case {
        std::string name;
        std::string expected;
    };
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    // The name limit is 256 bytes. 257 'n' is cut to 256. 254 'n' plus the three-byte euro would
    // need 257, so the whole euro is dropped. 253 'n' plus the euro fits exactly at 256, so only
    // the trailing x is cut.
    const Case cases[] = {
        {std::string(256, 'n'), std::string(256, 'n')},
        {std::string(257, 'n'), std::string(256, 'n')},
        {std::string(254, 'n') + euro, std::string(254, 'n')},
        {std::string(253, 'n') + euro + "x", std::string(253, 'n') + euro},
    };
    for (const Case& c : cases) {
        API::EnvironmentRecord environment;
        // Each call after the first finds the phase done and answers 0; the texts are filled.
        addon().checkEnvironment(String(c.name.c_str()), String(std::string(2000, 'd').c_str()), &environment);
        std::string name = environment.addonName.ToCStr();
        // Trailing NUL bytes are stripped before the comparison.
        while (!name.empty() && name.back() == '\0')
            name.pop_back();
        EXPECT_EQ(name, c.expected);
        std::string description = environment.addonDescription.ToCStr();
        while (!description.empty() && description.back() == '\0')
            description.pop_back();
        // The 2000-byte description is cut to 1024 bytes, after the version and build prefix.
        EXPECT_EQ(description.size(), 1024u);
        EXPECT_EQ(description.rfind("Version 2.5 (build 7)\nddd", 0), 0u);
    }
}

TEST_F(AddonUnit, HostEventsReachTheSubscribersAndAnswerFalse)
{
    struct Catcher : orvanta::Subscriber {
        void getKeys(std::vector<orvanta::EventKey>& keys) override { keys.push_back({'HOST', 'PRJT'}); }
        bool receive(const orvanta::Event&) override
        {
            ++received;
            blockedThen = orvanta::Host::getAddon()->isBlocked();
            return true;
        }
        int received = 0;
        bool blockedThen = false;
    } catcher;
    addon().subscribe(&catcher);
    // publish answers false for this host event even though the catcher returned true, and
    // delivers it unblocked.
    EXPECT_FALSE(addon().publish(orvanta::ProjectEvent(8)));
    EXPECT_EQ(catcher.received, 1);
    EXPECT_FALSE(catcher.blockedThen);
    // publishExternalEvent blocks during delivery; afterwards the add-on is unblocked again and
    // the call depth is back to 0.
    addon().publishExternalEvent(orvanta::ProjectEvent(8), false);
    EXPECT_EQ(catcher.received, 2);
    EXPECT_TRUE(catcher.blockedThen);
    EXPECT_FALSE(addon().isBlocked());
    EXPECT_EQ(addon().getExternalCallDepth(), 0);
    addon().unsubscribe(&catcher);
    // Other events answer whether somebody handled them.
    EXPECT_FALSE(addon().publish(orvanta::Event(orvanta::EventKey{'TEST', 'NONE'})));
}

TEST_F(AddonUnit, OnlyTheOutermostCallbackResetsTheHost)
{
    // The cached user is asked for again ('PROJ') only after a reset.
    orvanta::Host& host = orvanta::Host::get();
    // Fills the cache and counts how many 'PROJ' requests one fetch costs.
    host.getCurrentUser();
    const std::size_t asked = this->host.countRequests('PROJ');
    EXPECT_TRUE(addon().beginExternalCall(true));
    EXPECT_EQ(addon().getExternalCallDepth(), 1);
    host.getCurrentUser();
    // The outermost begin dropped the cache, so the fetch repeats the same requests and doubles
    // the count.
    EXPECT_EQ(this->host.countRequests('PROJ'), 2 * asked) << "the outermost call dropped the caches";
    EXPECT_TRUE(addon().beginExternalCall(true));
    EXPECT_EQ(addon().getExternalCallDepth(), 2);
    host.getCurrentUser();
    // At depth 2 the call is nested, so the cache survives and the count stays at double.
    EXPECT_EQ(this->host.countRequests('PROJ'), 2 * asked) << "a nested call keeps them";
}

TEST_F(AddonUnit, TheBaseAnswersItsDefaults)
{
    // The base answers type 2, with every optional feature off and no project version kept.
    EXPECT_EQ(addon().getAddonType(), 2);
    EXPECT_FALSE(addon().usesExtraRegistration());
    EXPECT_FALSE(addon().usesPresets());
    EXPECT_FALSE(addon().usesZoomImages());
    EXPECT_FALSE(addon().keepsProjectVersion());
    EXPECT_STREQ(addon().getPlatformSignature().getText().cStr(), "ArchiCAD 24");
    EXPECT_STREQ(addon().getDisplayName().cStr(), "Unit");
    EXPECT_STREQ(orvanta::AddonIdentity(String("Name")).getDisplayName().cStr(), "Name");
}

TEST_F(AddonUnit, ReportErrorWithAnEmptyTextOnlyAlerts)
{
    // With an empty text no report file is named, so the alert asks for the steps instead.
    addon().reportError(String());
    ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
    EXPECT_EQ(DG::AlertScript::GetRecords()[0].text,
              "An internal error has ocurred in the Unit addon. Please e-mail the steps leading "
              "to this situation to <support@orvantagroup.com>");
    EXPECT_EQ(DG::AlertScript::GetRecords()[0].title, "Error");
}

}  // namespace

}  // namespace envtest
