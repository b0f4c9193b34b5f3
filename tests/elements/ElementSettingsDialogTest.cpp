// The host's element settings dialog as the stand-in plays it from its
// script: a picked part and set values become the type's default settings,
// which default-made elements then read; a cancel changes nothing, a failure
// is the request's answer, and a pick the host cannot honour changes nothing.

#include "elements/Object.h"
#include "runtime/Host.h"
#include "host/api/ElementRecords.h"
#include "host/api/LibraryRecords.h"
#include "attributes/ElementLink.h"
#include "project/ElementRegistry.h"
#include "standin/SettingsDialogScript.h"
#include "support/LibraryFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using API::SettingsDialogAnswer;
using API::SettingsDialogScript;
using Action = SettingsDialogAnswer::Action;
using librarytest::LibraryFixture;

// The bytes the stand-in keeps for a list of single values.
std::string parameterBytes(const std::vector<API::StoredParameter>& parameters)
{
    // Builds a handle from the list through the same API call the code under test uses. It copies
    // the handle's bytes into a string before the handle is disposed and returns them, so an
    // expected list can be compared byte for byte with the default memo's params part.
    GSHandle handle = API::parameterHandle(parameters);
    std::string bytes(*handle, static_cast<std::size_t>(BMGetHandleSize(handle)));
    API::disposeParameterHandle(&handle);
    return bytes;
}

// A text parameter holding exactly one value, used next to the fixture's length parameters to
// spell out what a part is expected to carry.
API::StoredParameter text(const std::string& name, const std::string& value)
{
    API::StoredParameter parameter;
    parameter.type = API::ParTextType;
    parameter.name = name;
    parameter.texts = {value};
    return parameter;
}

// Each test starts with an empty dialog script and a rebuilt creator registry, then adds two
// library parts. Chair has sizes 0.6 and 0.5, which show up as A and B beside ZZYZX 0.9 and finish
// Oak. Table has sizes 1.2 and 0.8 and only ZZYZX 0.7.
class ElementSettingsDialog : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        // Cleared before anything opens a dialog, so answers pushed by an earlier test are not
        // consumed here.
        SettingsDialogScript::clear();
        orvanta::ElementRegistry::clearCreators();
        orvanta::ElementRegistry::initCreators(false);
        chair = addSizedPart(4, "Chair", 0.6, 0.5, false, {length("ZZYZX", 0.9), text("finish", "Oak")});
        table = addSizedPart(4, "Table", 1.2, 0.8, false, {length("ZZYZX", 0.7)});
    }
    void TearDown() override
    {
        // Drops pending answers so nothing carries over into the next test.
        SettingsDialogScript::clear();
        LibraryFixture::TearDown();
    }

    // Asks the runtime host to open the settings dialog for the object type and answers what it
    // reports; a run is recorded even when no answer was pushed.
    static bool open()
    {
        return orvanta::Host::get().openElementSettings(orvanta::ElementLink(orvanta::element_id(API::ObjectType)));
    }
    API::Element& defaults() { return host.getProject().getDefaultElement(API::ObjectType); }
    // The default settings' params memo part as raw bytes, to be compared with parameterBytes of
    // an expected list.
    std::string defaultParameters() { return host.getProject().getDefaultMemo(API::ObjectType)["params"].bytes(); }

    std::int32_t chair = 0;
    std::int32_t table = 0;
};

TEST_F(ElementSettingsDialog, TheScriptedUserChangesTheDefaultsOfTheType)
{
    struct Case {
        const char* name;
        std::optional<SettingsDialogAnswer> answer;
        bool opened;
        std::int32_t part;
        std::vector<API::StoredParameter> parameters;
    };
    const std::vector<API::StoredParameter> chairs = {length("A", 0.6), length("B", 0.5), length("ZZYZX", 0.9),
                                                      text("finish", "Oak")};
    // Cases run in order against one project, so each starts from the defaults the one before
    // left. After the second case sets ZZYZX 1.25 and finish Walnut, every cancelled, failed or
    // rejected case must still find part 1 with exactly those values. An empty part name keeps the
    // current part. The last case switches to part 2, where finish disappears because Table has no
    // such parameter.
    const Case cases[] = {
        {"picks the chair", SettingsDialogAnswer{Action::Accept, "Chair", {}, 0}, true, 1, chairs},
        {"sets values of the default's part",
         SettingsDialogAnswer{Action::Accept, "", {{"ZZYZX", "1.25"}, {"finish", "Walnut"}}, 0},
         true,
         1,
         {length("A", 0.6), length("B", 0.5), length("ZZYZX", 1.25), text("finish", "Walnut")}},
        {"cancels",
         SettingsDialogAnswer{Action::Cancel, "Table", {{"ZZYZX", "2"}}, 0},
         true,
         1,
         {length("A", 0.6), length("B", 0.5), length("ZZYZX", 1.25), text("finish", "Walnut")}},
        {"fails",
         SettingsDialogAnswer{Action::Fail, "Table", {}, -1},
         false,
         1,
         {length("A", 0.6), length("B", 0.5), length("ZZYZX", 1.25), text("finish", "Walnut")}},
        {"an unknown part",
         SettingsDialogAnswer{Action::Accept, "Sofa", {}, 0},
         false,
         1,
         {length("A", 0.6), length("B", 0.5), length("ZZYZX", 1.25), text("finish", "Walnut")}},
        {"an unknown parameter",
         SettingsDialogAnswer{Action::Accept, "Table", {{"seat", "1"}}, 0},
         false,
         1,
         {length("A", 0.6), length("B", 0.5), length("ZZYZX", 1.25), text("finish", "Walnut")}},
        {"a number that is no number",
         SettingsDialogAnswer{Action::Accept, "Table", {{"ZZYZX", "high"}}, 0},
         false,
         1,
         {length("A", 0.6), length("B", 0.5), length("ZZYZX", 1.25), text("finish", "Walnut")}},
        {"no answer cancels",
         std::nullopt,
         true,
         1,
         {length("A", 0.6), length("B", 0.5), length("ZZYZX", 1.25), text("finish", "Walnut")}},
        {"picks the table with a value",
         SettingsDialogAnswer{Action::Accept, "Table", {{"ZZYZX", "0.8"}}, 0},
         true,
         2,
         {length("A", 1.2), length("B", 0.8), length("ZZYZX", 0.8)}},
    };
    std::size_t runs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer)
            SettingsDialogScript::push(*c.answer);
        EXPECT_EQ(open(), c.opened);
        // ASSERT rather than EXPECT, because back() below needs the run this opening must have
        // recorded.
        ASSERT_EQ(SettingsDialogScript::getRuns().size(), ++runs);
        const API::SettingsDialogRun& run = SettingsDialogScript::getRuns().back();
        EXPECT_EQ(run.typeId, API::ObjectType);
        EXPECT_EQ(run.scripted, c.answer.has_value());
        EXPECT_EQ(defaults().object.libraryPartIndex, c.part);
        EXPECT_EQ(defaultParameters(), parameterBytes(c.parameters));
    }
    // Every pushed answer was taken by exactly one opening.
    EXPECT_EQ(SettingsDialogScript::countPending(), 0u);

    // An object made with the host's defaults places the part picked last.
    const orvanta::Object object(true, 0);
    EXPECT_EQ(object.getHostRecord().object.libraryPartIndex, table);
}

}  // namespace
