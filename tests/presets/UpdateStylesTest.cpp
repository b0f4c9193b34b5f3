// "Update Styles" over the placed parts of the project: the styles editor's
// update command loads each part's rows from the saved styles and stores the
// parts that changed, as one undoable command.

#include "PlacedPartFixture.h"

#include "standin/HostProject.h"
#include "standin/LibraryStore.h"
#include "attributes/ElementLink.h"
#include "host/dg/Alert.h"
#include "elements/ComponentElem.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "presets/OrvantaLibrary.h"
#include "presets/PresetList.h"
#include "presets/PresetUpdater.h"
#include "project/ElementRegistry.h"
#include "project/Plan.h"
#include "support/InProcessFixture.h"

#include <cstring>

namespace presettest {
namespace {

// One definition maps the name, echo, key and status rows and a single "pen" setting fed by
// linePen. Elements written without row or column take their defaults.
const char* const configuration =
    "<presetList><preset type=\"lineStyle\" menuName=\"styleMenu\">"
    "<nameParameter name=\"styleName\"/><echoParameter name=\"styleEcho\"/>"
    "<keyParameter name=\"styleKey\"/><statusParameter name=\"styleStatus\"/>"
    "<settingList><setting field=\"pen\"><parameter name=\"linePen\"/></setting></settingList>"
    "</preset></presetList>";

// Setup order matters. The style type is registered first, because the project's 'PSET' database
// exists only after that registration. Then the configuration is read into the library, and a
// style "Thin" with pen 3 is stored under thinGuid.
class UpdateStyles : public PlacedPartFixture {
protected:
    void SetUp() override
    {
        PlacedPartFixture::SetUp();
        registerStyleType(Style().number("pen", 0), "Line Part");
        orvanta::DataBufferIn stream(configuration, static_cast<std::int32_t>(std::strlen(configuration)), 99);
        orvanta::XMLReader reader(&stream);
        ASSERT_TRUE(reader.read(addon().getLibrary().getPresets()));
        styles = dynamic_cast<PresetDatabase*>(addon().getProjectPackage('PSET'));
        ASSERT_NE(styles, nullptr);
        addStyle(*styles, Style().number("pen", 3), "Thin", thinGuid);
    }

    // Places a part whose row names the style of key with the status code.
    API::HostElement& place(const std::string& key, std::int16_t code)
    {
        // The key row holds the text of a style's Guid. An empty key names no style. Every part
        // starts with pen 0, so a pen of 3 shows that the part took "Thin".
        return placeLinePart({storedTexts("styleName", {""}), storedTexts("styleEcho", {""}),
                              storedTexts("styleKey", {key}), storedNumbers("styleStatus", {double(code)}),
                              storedNumbers("linePen", {0})});
    }

    // Reads the placed part back through the plan: its pen, or -1 when it cannot be read.
    static std::int32_t penOf(const API::HostElement& element)
    {
        // The part is read back through the plan rather than from the host record, so the check
        // sees what the update stored. The result is -1 when the element is not a ComponentElem,
        // has no linePen, or holds no integer there.
        orvanta::Plan* plan = orvanta::Host::get().getPlan();
        std::unique_ptr<orvanta::Element> read(
            plan->getElement(orvanta::ElementLink(orvanta::Host::toGuid(element.record.header.guid), plan)));
        auto placed = dynamic_cast<orvanta::ComponentElem*>(read.get());
        if (placed == nullptr)
            return -1;
        const Parameter* pen = placed->getList().find(String("linePen"));
        return pen != nullptr ? orvanta::presetIntegerAt(*pen, 0).value_or(-1) : -1;
    }

    PresetDatabase* styles = nullptr;
    Guid thinGuid;
};

// Nothing is selected, so the update asks first. Answer 1 agrees: the keyed part goes from pen 0
// to 3 and one undoable command is recorded.
TEST_F(UpdateStyles, EveryPlacedPartTakesItsStyleAfterTheUserAgreed)
{
    const API::HostElement& keyed = place(thinGuid.toString().cStr(), 0);
    const API::HostElement& unkeyed = place("", 0);
    DG::AlertScript::Clear();
    DG::AlertScript::PushAnswer(1);
    EXPECT_TRUE(addon().publish(orvanta::Event(orvanta::PresetUpdater::Key)));
    ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u) << "nothing selected: the user is asked";
    EXPECT_EQ(penOf(keyed), 3);
    EXPECT_EQ(penOf(unkeyed), 0) << "a part naming no style is left alone";
    ASSERT_FALSE(host.getUndoList().empty());
    EXPECT_EQ(host.getUndoList().back(), "Update Styles");
}

// With one part selected, only that part is updated and no alert is shown. The other part keyed to
// the same style keeps pen 0.
TEST_F(UpdateStyles, ASelectionLimitsTheUpdateWithoutAsking)
{
    const API::HostElement& selected = place(thinGuid.toString().cStr(), 0);
    const API::HostElement& other = place(thinGuid.toString().cStr(), 0);
    host.getProject().select(API::FloorPlanDatabase, {}, {selected.record.header.guid});
    DG::AlertScript::Clear();
    EXPECT_TRUE(addon().publish(orvanta::Event(orvanta::PresetUpdater::Key)));
    EXPECT_TRUE(DG::AlertScript::GetRecords().empty());
    EXPECT_EQ(penOf(selected), 3);
    EXPECT_EQ(penOf(other), 0);
}

// Answer 2 declines the question, so the keyed part keeps its pen of 0.
TEST_F(UpdateStyles, DecliningUpdatesNothing)
{
    const API::HostElement& keyed = place(thinGuid.toString().cStr(), 0);
    DG::AlertScript::Clear();
    DG::AlertScript::PushAnswer(2);
    EXPECT_TRUE(addon().publish(orvanta::Event(orvanta::PresetUpdater::Key)));
    EXPECT_EQ(penOf(keyed), 0);
}

}  // namespace
}  // namespace presettest
