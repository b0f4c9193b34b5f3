// The navigator items that lead to a drawing: project-map targets with their
// drawings and storeys, and saved views with their settings (transformation,
// layer states, the host's blocks they own).

#include "project/NavigatorFixture.h"

#include "attributes/AttributeType.h"
#include "attributes/DatabaseLink.h"
#include "elements/LayerCombination.h"
#include "attributes/LayerMap.h"
#include "attributes/Storey.h"
#include "geometry/Matrix4x4.h"
#include "project/Detail.h"
#include "project/Plan.h"
#include "project/ProjectTarget.h"
#include "project/Section.h"
#include "project/Specification.h"
#include "project/View.h"

#include <cstring>

namespace projecttest {

namespace {

using orvanta::DatabaseLink;
using orvanta::Navigator;
using orvanta::String;
using orvanta::View;

// Gives the view tests two helpers: viewOf builds a navigator node and casts its item to View, and
// settingsOf reaches the stored settings that a view reads later.
class ViewItemTest : public NavigatorFixture {
protected:
    /// The view of a Guid as the navigator makes it.
    static std::shared_ptr<View> viewOf(const API::GuidRecord& guid)
    {
        // dynamic_pointer_cast answers null when the node's item is not a View, which the tests
        // check with ASSERT_NE.
        return std::dynamic_pointer_cast<View>(nodeOf(guid, 2).getItem());
    }
    API::StoredViewSettings& settingsOf(const API::GuidRecord& guid)
    {
        // Edits to this record made before a view is created are what that view reads through
        // GNVI.
        return *navigatorStore().findItem(guid)->settings;
    }
};

TEST_F(ViewItemTest, TargetsFindTheirDrawingsAndStoreys)
{
    // A floor-plan item made with storey 2 becomes a PlanTarget. Its drawing is the host's plan
    // and its storey is "Second Floor". setStorey then writes index 1 into the record.
    auto plan =
        std::dynamic_pointer_cast<orvanta::PlanTarget>(nodeOf(projectItem(API::FloorPlanDatabase, {}, 2), 1).getItem());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->getTypedDrawing(), orvanta::Host::get().getPlan());
    ASSERT_NE(plan->getStorey(), nullptr);
    EXPECT_EQ(plan->getStorey()->getName(), String("Second Floor"));
    plan->setStorey(*orvanta::Host::get().getPlan()->findStorey(1));
    EXPECT_EQ(plan->getRecord().storey, 1);

    // A section target finds its drawing by Guid and has no storey. setStorey on it leaves the
    // record's storey at 0.
    auto section = std::dynamic_pointer_cast<orvanta::DrawingTarget<orvanta::Section>>(
        nodeOf(projectItem(API::SectionDatabase, section1), 1).getItem());
    ASSERT_NE(section, nullptr);
    orvanta::Section* drawing = section->getTypedDrawing();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->getGuid(), toGuid(section1));
    EXPECT_EQ(section->getDrawing(), drawing);
    EXPECT_EQ(section->getStorey(), nullptr) << "not a floor plan";
    section->setStorey(*orvanta::Host::get().getPlan()->findStorey(1));
    EXPECT_EQ(section->getRecord().storey, 0) << "a section's storey is left alone";

    // A section target whose record names a detail finds no section, each time.
    API::NavigatorItem wrong = section->getRecord();
    wrong.database.typeCode = API::DetailDatabase;
    wrong.database.guid = detail;
    orvanta::DrawingTarget<orvanta::Section> mismatched(wrong);
    EXPECT_EQ(mismatched.getTypedDrawing(), nullptr);
    EXPECT_NE(dynamic_cast<orvanta::Detail*>(mismatched.getDrawing()), nullptr);
    EXPECT_EQ(mismatched.getTypedDrawing(), nullptr);
}

TEST_F(ViewItemTest, AViewReadsItsSettingsOnceAndSharesThem)
{
    API::StoredViewSettings& stored = settingsOf(planView);
    // The 12 values are three rows of four. Row 0 is {0, -1, 0, 5}, row 1 is {1, 0, 0, 6} and row
    // 2 is {0, 0, 1, 7}. The test expects (0,3) = 5, (1,0) = 1 and (2,3) = 7, with (3,3) = 1 added
    // below.
    const double matrix[12] = {0.0, -1.0, 0.0, 5.0, 1.0, 0.0, 0.0, 6.0, 0.0, 0.0, 1.0, 7.0};
    std::memcpy(stored.transformation, matrix, sizeof(matrix));
    stored.integerSetting = 42;
    stored.pair[0] = 1.5;
    stored.pair[1] = -2.5;
    std::shared_ptr<View> view = viewOf(planView);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<orvanta::PlanView*>(view.get()), nullptr);
    EXPECT_EQ(view->getDatabase().getType(), DatabaseLink::FloorPlan);
    ASSERT_NE(view->getStorey(), nullptr);
    EXPECT_EQ(view->getStorey()->getName(), String("First Floor"));
    // Counted once the storeys are read: what the settings take must go with them.
    const std::int64_t livePointers = GS::MemoryManager::GetLivePointerCount();
    const std::int64_t liveHandles = GS::MemoryManager::GetLiveHandleCount();
    const orvanta::Matrix4x4 transformation = view->getTransformation();
    EXPECT_EQ(transformation(0, 3), 5.0);
    EXPECT_EQ(transformation(1, 0), 1.0);
    EXPECT_EQ(transformation(2, 3), 7.0);
    EXPECT_EQ(transformation(3, 3), 1.0);
    EXPECT_EQ(view->getIntegerSetting(), 42);
    EXPECT_EQ(view->getPairSetting(), (std::pair<double, double>(1.5, -2.5)));
    std::unique_ptr<View> copy(view->clone());
    copy->setIntegerSetting(7);
    // The clone shares the first view's settings, so setting 7 on the copy shows on the original.
    // All these getters together send one GNVI.
    EXPECT_EQ(view->getIntegerSetting(), 7) << "copies share the settings";
    EXPECT_EQ(host.countRequests('GNVI'), 1u);
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), livePointers + 7)
        << "the record, the list block, its entries and their data, two further blocks";
    // The copy still reads 7 after the original is dropped. Only when the last holder goes do the
    // pointer and handle counts fall back to the baseline.
    view.reset();
    EXPECT_EQ(copy->getIntegerSetting(), 7);
    copy.reset();
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), livePointers) << "the host's blocks are released";
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), liveHandles);
}

TEST_F(ViewItemTest, AViewWithoutSettingsGivesTheEmptyAnswers)
{
    // With no stored settings, every getter gives an empty answer: identity, null maps, 0 and (0,
    // 0). setIntegerSetting does nothing visible, and each failed read is sent again.
    navigatorStore().findItem(looseView)->settings.reset();
    const std::shared_ptr<View> view = viewOf(looseView);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->hasSettings());
    EXPECT_EQ(view->getSettings(), nullptr);
    EXPECT_TRUE(view->getTransformation() == orvanta::Matrix4x4::identity());
    EXPECT_EQ(view->getLayerMap(true), nullptr) << "not all layers";
    EXPECT_EQ(view->getLayerCombination(), nullptr);
    EXPECT_EQ(view->getIntegerSetting(), 0);
    view->setIntegerSetting(3);
    EXPECT_EQ(view->getPairSetting(), (std::pair<double, double>(0.0, 0.0)));
    EXPECT_GE(host.countRequests('GNVI'), 2u) << "a failed read is tried again";
    EXPECT_EQ(view->getStorey(), nullptr) << "not a floor plan";
    view->setStorey(*orvanta::Host::get().getPlan()->findStorey(2));
    EXPECT_EQ(view->getRecord().storey, 2) << "a view takes the storey whatever its database";
}

TEST_F(ViewItemTest, TheLayerMapComesFromTheCombinationOrTheViewsOwnStates)
{
    API::StoredViewSettings& stored = settingsOf(sectionView);
    stored.ownLayers = true;
    stored.layerCombination = "Gone";
    // The combination named "Gone" does not exist, so the map comes from these two layer entries.
    // getStatus(4) shows the third value, 5, of the entry that starts with 4, as its connection
    // class.
    stored.layerStatus = {{3, 1, 0, 0}, {4, 2, 5, 0}};
    {
        const std::shared_ptr<View> view = viewOf(sectionView);
        EXPECT_EQ(view->getLayerCombination(), nullptr) << "no combination of that name";
        const std::unique_ptr<orvanta::LayerMap> map = view->getLayerMap(false);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getCount(), 2u);
        EXPECT_EQ(map->getStatus(4).connectionClass, 5);
    }
    // A view taken after ownLayers is cleared gives no map of its own states. With true it falls
    // back to a map of every layer.
    stored.ownLayers = false;
    const std::shared_ptr<View> plain = viewOf(sectionView);
    EXPECT_EQ(plain->getLayerMap(false), nullptr);
    const std::unique_ptr<orvanta::LayerMap> all = plain->getLayerMap(true);
    ASSERT_NE(all, nullptr) << "the fallback: every layer";
}

TEST_F(ViewItemTest, ClearingTheKeyReadsTheSettingsFirst)
{
    const std::shared_ptr<View> view = viewOf(sectionView);
    // clearKey reads the settings before dropping the Guid (one GNVI), so a clone made later still
    // has them.
    view->clearKey();
    EXPECT_EQ(host.countRequests('GNVI'), 1u);
    EXPECT_FALSE(view->getGuid().isValid());
    std::unique_ptr<View> copy(view->clone());
    EXPECT_TRUE(copy->hasSettings()) << "a later copy has them";
    const std::shared_ptr<View> unread = viewOf(looseView);
    std::unique_ptr<View> nulled(unread->clone());
    // Calling the base NavigationItem::clearKey drops the Guid without that read. With no Guid
    // left, the view can never load its settings.
    nulled->NavigationItem::clearKey();
    EXPECT_FALSE(nulled->hasSettings()) << "a view without Guid cannot read its settings";
}

TEST_F(ViewItemTest, NewViewsAreMadeFromADrawingOrCopiedFromAView)
{
    orvanta::Plan& plan = *orvanta::Host::get().getPlan();
    orvanta::Storey* storey = plan.findStorey(2);
    ASSERT_NE(storey, nullptr);
    // A view made from the plan gets type 2 and map 2, no Guid, a set name flag and storey 2. Its
    // database index is 2, but the record's typeCode stays 0. The settings are made locally with
    // madeFromNothing 1, and no GNVI is sent.
    const View made(plan, String("New view"), String("V1"), 9, storey);
    EXPECT_EQ(made.getType(), 2);
    EXPECT_EQ(made.getMap(), 2);
    EXPECT_FALSE(made.getGuid().isValid());
    EXPECT_TRUE(made.getNameFlag());
    EXPECT_EQ(made.getId(), String("V1"));
    EXPECT_EQ(made.getRecord().storey, 2);
    EXPECT_EQ(made.getDatabase().getIndex(), 2);
    EXPECT_EQ(made.getRecord().database.typeCode, 0) << "the record's database stays zero";
    // const_cast is needed because getIntegerSetting and getSettings are called through a
    // non-const View here.
    View& writable = const_cast<View&>(made);
    EXPECT_EQ(writable.getIntegerSetting(), 9);
    EXPECT_EQ(writable.getSettings()->get().madeFromNothing, 1);
    EXPECT_EQ(host.countRequests('GNVI'), 0u);

    const std::shared_ptr<View> source = viewOf(sectionView);
    orvanta::Drawing* target = orvanta::Host::get().getProject()->findDrawing(API::SectionDatabase, toGuid(section2));
    ASSERT_NE(target, nullptr);
    // Loading first means the copy shares the source's settings object instead of reading its own.
    source->loadSettings();
    // The empty name keeps the source's name but clears its flag. The copy gets id "C", no Guid
    // and no further Guid, item type 3, and the target's database: section 2.
    View copy(*source, *target, String(), String("C"), nullptr);
    EXPECT_EQ(copy.getSettings(), source->getSettings()) << "shared";
    EXPECT_FALSE(copy.getNameFlag());
    EXPECT_EQ(copy.getName(), String("Section view")) << "the name is kept, its flag cleared";
    EXPECT_EQ(copy.getId(), String("C"));
    EXPECT_EQ(copy.getRecord().guid, API::GuidRecord());
    EXPECT_FALSE(copy.getGuid().isValid()) << "the copy does not name the source's item";
    EXPECT_EQ(copy.getRecord().furtherGuid, API::GuidRecord());
    EXPECT_EQ(copy.getRecord().database.typeCode, API::SectionDatabase);
    EXPECT_EQ(copy.getRecord().database.guid, section2);
    EXPECT_EQ(copy.getDatabase().getGuid(), toGuid(section2));
    EXPECT_EQ(copy.getRecord().itemType, 3);
}

TEST_F(ViewItemTest, ADatabaseGivenToAViewGoesIntoItsRecord)
{
    const std::shared_ptr<View> view = viewOf(looseView);
    orvanta::Storey* storey =
        view->setDatabase(DatabaseLink(DatabaseLink::FloorPlan, orvanta::Guid(), static_cast<std::int16_t>(2)));
    ASSERT_NE(storey, nullptr);
    EXPECT_EQ(view->getRecord().storey, 2);
    EXPECT_EQ(view->getRecord().database.typeCode, 1);
    EXPECT_EQ(view->setDatabase(DatabaseLink(DatabaseLink::Section, toGuid(section1))), nullptr);
    EXPECT_EQ(view->getRecord().database.guid, section1);
}

TEST_F(ViewItemTest, OpeningAViewHandsTheHostItsGuid)
{
    const std::shared_ptr<View> view = viewOf(planView);
    // A successful open passes the view's Guid as text to the host. The injected GOVW failure
    // makes the next open return false.
    EXPECT_TRUE(view->open());
    EXPECT_EQ(navigatorStore().openedView, API::guidText(planView));
    host.injectFailure('GOVW', API::ErrGeneral, 1);
    EXPECT_FALSE(view->open());
}

}  // namespace

}  // namespace projecttest
