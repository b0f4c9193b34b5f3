// The styles editor and updater that the first registration of a preset type
// subscribes with the add-on, and the update command they run.

#include "support/StyleRecord.h"
#include "support/InProcessFixture.h"

#include "host/dg/Alert.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "presets/PresetDatabase.h"
#include "presets/PresetEditor.h"
#include "presets/PresetUpdateTransaction.h"
#include "presets/PresetUpdater.h"

namespace envtest {
namespace {

using orvanta::Event;
using orvanta::PresetDatabase;
using orvanta::String;

class PresetSubscribers : public InProcess {
protected:
    void SetUp() override
    {
        InProcess::SetUp();
        PresetDatabase::closeRegistry();
        DG::AlertScript::Clear();
    }
    void TearDown() override
    {
        PresetDatabase::closeRegistry();
        InProcess::TearDown();
    }

    static bool registerType(const char* part)
    {
        std::unique_ptr<orvanta::PresetRecord> prototype = std::make_unique<Style>();
        return PresetDatabase::registerPresetType(prototype, String(part), String(), 2);
    }
    // Publishes key through the add-on; answers whether a subscriber handled it.
    static bool publish(const orvanta::EventKey& key) { return addon().publish(Event(key)); }
};

TEST_F(PresetSubscribers, TheFirstRegistrationSubscribesTheEditorAndTheUpdaterOnce)
{
    EXPECT_FALSE(publish(orvanta::PresetEditor::Key));
    EXPECT_FALSE(publish(orvanta::PresetUpdater::Key));

    ASSERT_TRUE(registerType("Line Part"));
    EXPECT_TRUE(addon().hasPackageType('PSET', false)) << "the styles live in the project";
    EXPECT_NE(dynamic_cast<PresetDatabase*>(addon().getProjectPackage('PSET')), nullptr);
    EXPECT_TRUE(publish(orvanta::PresetEditor::Key));

    // The update asks first when nothing is selected; declining changes nothing.
    DG::AlertScript::PushAnswer(2);
    EXPECT_TRUE(publish(orvanta::PresetUpdater::Key));
    ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
    EXPECT_EQ(DG::AlertScript::GetRecords()[0].text,
              "No elements are selected – do you wish to update all elements with the latest styles?");
    const std::vector<std::string> undo = host.getUndoList();
    ASSERT_FALSE(undo.empty());
    EXPECT_EQ(undo.back(), "Update Styles");

    // Registering the type again subscribes nothing more: one updater asks once.
    std::unique_ptr<orvanta::PresetRecord> other = std::make_unique<Style>();
    EXPECT_FALSE(PresetDatabase::registerPresetType(other, String("Other Part"), String(), 1));
    DG::AlertScript::PushAnswer(2);
    publish(orvanta::PresetUpdater::Key);
    EXPECT_EQ(DG::AlertScript::GetRecords().size(), 2u);

    PresetDatabase::closeRegistry();
    EXPECT_FALSE(publish(orvanta::PresetEditor::Key)) << "closing the registry ends the subscriptions";
    EXPECT_FALSE(publish(orvanta::PresetUpdater::Key));
}

TEST_F(PresetSubscribers, TheUpdateNeedsAnAddonAndIsNamedFromTheResources)
{
    orvanta::PresetUpdateTransaction transaction;
    EXPECT_EQ(transaction.getName(), "Update Styles");
    EXPECT_TRUE(transaction.canStart());
}

}  // namespace
}  // namespace envtest
