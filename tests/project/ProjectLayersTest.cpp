// The project's layer checks for tools and its current layer states.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "project/AttributeCreators.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/ElementLink.h"
#include "attributes/ElementType.h"
#include "attributes/Layer.h"
#include "elements/LayerCombination.h"
#include "attributes/LayerMap.h"
#include "host/dg/Alert.h"
#include "runtime/Host.h"
#include "project/Project.h"

namespace {

using orvanta::Host;
using orvanta::Project;

class ProjectLayers : public envtest::InProcess {
protected:
    // The base setup runs before the attribute creators are registered; the layer and combination
    // objects these tests build come through those creators.
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        orvanta::registerAttributeCreators();
    }

    static Project& project() { return *Host::get().getProject(); }

    // Puts a layer into the host's project with flags; answers its index.
    std::int32_t addLayer(std::int32_t index, const char* name, std::uint16_t flags)
    {
        // The flags are set on the record that put answers, so they are the flags the project
        // reads on its next check.
        host.getProject().getAttributes().put(orvanta::AttributeType::Layer, index, name).header.flags = flags;
        return index;
    }

    orvanta::Layer layerOf(std::int32_t index)
    {
        // The index is narrowed to 16 bits for the link; the tests use 5, 6 and 99, all within
        // range, and 99 names no stored layer.
        return orvanta::Layer(orvanta::AttributeLink(static_cast<std::int16_t>(index), orvanta::AttributeType::Layer,
                                                     Host::get().getSpecification()));
    }

    std::uint16_t hostFlags(std::int32_t index)
    {
        // Only called for indices the test has put, so find has a record to answer.
        return host.getProject().getAttributes().find(orvanta::AttributeType::Layer, index)->header.flags;
    }
};

TEST_F(ProjectLayers, CheckLayerAsksTheUserAndMakesTheLayerUsableOnRequest)
{
    // An answer of 0 queues nothing, so the alert script has no reply; a null text means no alert
    // may be raised.
    struct Case {
        const char* name;
        std::uint16_t flags;
        bool exists;
        bool silent;
        std::int16_t answer;
        Project::LayerCheck expected;
        const char* text;
        const char* thirdButton;
        std::uint16_t flagsAfter;
    };
    // The answers select the alert's buttons in order: 1 is Choose Layer and gives
    // ChooseOtherLayer, 2 is Cancel and gives LayerRefused, and 3 is the third button, which gives
    // LayerUsable and clears the flags. With flags 3 the alert speaks of the lock, and Unlock
    // Layer leaves 0. Flags 4 offer an empty third button and stay as they were.
    const Case cases[] = {
        {"usable", 0, true, false, 0, Project::LayerUsable, nullptr, nullptr, 0},
        {"hidden, silent", 1, true, true, 0, Project::LayerRefused, nullptr, nullptr, 1},
        {"hidden, shown", 1, true, false, 3, Project::LayerUsable,
         "The layer named \"Walls\" is hidden. Please show it or choose another layer for this tool.", "Show Layer", 0},
        {"hidden and locked, unlocked", 3, true, false, 3, Project::LayerUsable,
         "The layer named \"Walls\" is locked. Please unlock it or choose another layer for this tool.", "Unlock Layer",
         0},
        {"outside the workspace, another chosen", 4, true, false, 1, Project::ChooseOtherLayer,
         "The layer named \"Walls\" is not in your workspace. Please choose another layer for this tool.", "", 4},
        {"missing, cancelled", 0, false, false, 2, Project::LayerRefused,
         "The layer previously selected for this tool is missing. Please choose another layer for this "
         "tool.",
         "", 0},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.name);
        // Clears the records and queued answers of the previous case so that each case sees only
        // its own alert.
        DG::AlertScript::Clear();
        // A missing layer is modelled by index 99, which no case ever puts.
        const std::int32_t index = check.exists ? addLayer(5, "Walls", check.flags) : 99;
        if (check.answer != 0)
            DG::AlertScript::PushAnswer(check.answer);
        orvanta::Layer layer = layerOf(index);

        // A silent check must decide without an alert: the hidden layer is refused and its flag
        // stays 1.
        EXPECT_EQ(project().checkLayer(layer, check.silent, nullptr), check.expected);

        const auto& alerts = DG::AlertScript::GetRecords();
        if (check.text == nullptr) {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].title, "Editing");
            EXPECT_EQ(alerts[0].text, check.text);
            EXPECT_EQ(alerts[0].buttons[0], "Choose Layer");
            EXPECT_EQ(alerts[0].buttons[1], "Cancel");
            EXPECT_EQ(alerts[0].buttons[2], check.thirdButton);
        }
        // The missing layer has no record, so there are no flags to compare.
        if (check.exists) {
            EXPECT_EQ(hostFlags(index), check.flagsAfter);
        }
    }
}

TEST_F(ProjectLayers, CheckToolLayerLooksAtTheToolsDefaultLayer)
{
    // The hidden layer becomes the layer of element type 1's default, which is what checkToolLayer
    // follows from the tool's link.
    addLayer(6, "Hidden Walls", 1);
    host.getProject().getDefaultElement(1).header.layerIndex = 6;
    orvanta::ElementLink tool(orvanta::element_id(1), 0);

    EXPECT_FALSE(project().checkToolLayer(tool, true, nullptr)) << "silent: the hidden layer is refused";
    // Answer 3 presses Show Layer, so the second check succeeds and clears the hidden flag.
    DG::AlertScript::PushAnswer(3);
    EXPECT_TRUE(project().checkToolLayer(tool, false, nullptr));
    EXPECT_EQ(hostFlags(6), 0) << "shown on the user's request";

    // With the default element unreadable, the check answers false even though the layer is now
    // shown.
    host.injectFailure('GDEF', API::ErrGeneral);
    EXPECT_FALSE(project().checkToolLayer(tool, true, nullptr));
}

TEST_F(ProjectLayers, WithoutACurrentCombinationTheLayerMapHoldsEveryLayer)
{
    addLayer(2, "Furniture", 1);
    addLayer(3, "Columns", 2);
    EXPECT_EQ(project().getCurrentLayerCombination(), nullptr);
    // Without a combination, the map has one entry per layer, and each entry carries that layer's
    // own flags.
    const std::unique_ptr<orvanta::LayerMap> map = project().getCurrentLayerMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCount(), 2u);
    EXPECT_EQ(map->getStatus(std::int16_t(2)).flags, 1);
    EXPECT_EQ(map->getStatus(std::int16_t(3)).flags, 2);

    // Once a combination attribute exists and the host names index 1 as current, the project
    // builds the combination from that attribute.
    host.getProject().getAttributes().put(orvanta::AttributeType::LayerCombination, 1, "Plans");
    host.getProject().currentLayerCombination = 1;
    const std::unique_ptr<orvanta::LayerCombination> combination = project().getCurrentLayerCombination();
    ASSERT_NE(combination, nullptr);
    EXPECT_STREQ(combination->getName().cStr(), "Plans");
}

}  // namespace
