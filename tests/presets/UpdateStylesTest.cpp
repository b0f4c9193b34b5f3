// "Update Styles" over the placed parts of the project: the styles editor's
// update command loads each part's rows from the saved styles and stores the
// parts that changed, as one undoable command.

#include "PresetFixture.h"

#include "standin/HostProject.h"
#include "standin/LibraryStore.h"
#include "attributes/ElementLink.h"
#include "host/dg/Alert.h"
#include "elements/ComponentElem.h"
#include "environment/Event.h"
#include "environment/Host.h"
#include "environment/OrvantaLibrary.h"
#include "host/gsroot/MemoryManager.h"
#include "presets/PresetList.h"
#include "presets/PresetUpdater.h"
#include "project/ElementRegistry.h"
#include "project/Plan.h"
#include "support/InProcessFixture.h"

#include <cstring>

namespace presettest {
namespace {

const char* const configuration =
    "<presetList><preset type=\"lineStyle\" menuName=\"styleMenu\">"
    "<nameParameter name=\"styleName\"/><echoParameter name=\"styleEcho\"/>"
    "<keyParameter name=\"styleKey\"/><statusParameter name=\"styleStatus\"/>"
    "<settingList><setting field=\"pen\"><parameter name=\"linePen\"/></setting></settingList>"
    "</preset></presetList>";

API::StoredParameter textParameter(const char* name, const std::string& value)
{
    API::StoredParameter parameter;
    parameter.type = API::ParTextType;
    parameter.name = name;
    parameter.texts = {value};
    return parameter;
}

API::StoredParameter numberParameter(const char* name, double value)
{
    API::StoredParameter parameter;
    parameter.type = API::ParIntegerType;
    parameter.name = name;
    parameter.numbers = {value};
    return parameter;
}

std::string parameterBytes(const std::vector<API::StoredParameter>& parameters)
{
    GSHandle handle = API::parameterHandle(parameters);
    std::string bytes(*handle, static_cast<std::size_t>(BMGetHandleSize(handle)));
    API::disposeParameterHandle(&handle);
    return bytes;
}

class UpdateStyles : public envtest::InProcess {
protected:
    void SetUp() override
    {
        InProcess::SetUp();
        // The placed parts are made by the registry's element classes.
        orvanta::ElementRegistry::clearCreators();
        orvanta::ElementRegistry::initCreators(false);
        PresetDatabase::closeRegistry();
        registerStyleType(Style().number("pen", 0), "Line Part");
        orvanta::DataBufferIn stream(configuration, static_cast<std::int32_t>(std::strlen(configuration)), 99);
        orvanta::XMLReader reader(&stream);
        ASSERT_TRUE(reader.read(addon().getLibrary().getPresets()));
        styles = dynamic_cast<PresetDatabase*>(addon().getProjectPackage('PSET'));
        ASSERT_NE(styles, nullptr);
        addStyle(*styles, Style().number("pen", 3), "Thin", thinGuid);

        API::StoredPart part;
        part.kind = 4;
        part.documentName = "Line Part";
        part.fileName = "Line Part.gsm";
        partIndex = host.getProject().getLibrary().addPart(part);
    }
    void TearDown() override
    {
        PresetDatabase::closeRegistry();
        orvanta::ElementRegistry::clearCreators();
        InProcess::TearDown();
    }

    // Places a part whose row names the style of key with the status code.
    API::HostElement& place(const std::string& key, std::int16_t code)
    {
        API::HostElement& element = host.getProject().addElement(API::ObjectType);
        element.record.object.libraryPartIndex = partIndex;
        element.memo["params"] = parameterBytes({textParameter("styleName", ""), textParameter("styleEcho", ""),
                                                 textParameter("styleKey", key), numberParameter("styleStatus", code),
                                                 numberParameter("linePen", 0)});
        return element;
    }

    // Reads the placed part back through the plan: its pen, or -1 when it cannot be read.
    static std::int32_t penOf(const API::HostElement& element)
    {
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
    std::int32_t partIndex = 0;
};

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
