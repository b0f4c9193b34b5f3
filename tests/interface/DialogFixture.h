#pragma once

// What the dialog tests share: the in-process add-on with the fixture
// dialogs of Resources.ors, a dialog whose hooks record their calls, a
// subscriber that records the events it is offered and answers as told, and
// modal runs scripted through the stand-in's driver. Every test ends with no
// diagnostic of the stand-in dialog library.

#include "support/InProcessFixture.h"
#include "host/dg/Alert.h"
#include "standin/dg/Testing.h"
#include "interface/InterfaceEvent.h"
#include "interface/ItemReceiver.h"
#include "runtime/Subscriber.h"
#include "interface/Dialog.h"
#include "interface/ItemMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dialogtest {

/// The fixture dialog of every control kind, and the one of two buttons.
constexpr std::int16_t ControlsDialog = 32001;
constexpr std::int16_t PlainDialog = 32002;
/// The dialog of a list with editors before and after it.
constexpr std::int16_t ListsDialog = 32003;
/// The dialog of a tree view, and its tree view item.
constexpr std::int16_t TreesDialog = 32020;
constexpr std::int16_t TreeItem = 3;

/// Answers "CODE item method" of an interface event, "other" for the rest.
inline std::string describeEvent(const orvanta::Event& event)
{
    const auto* item = dynamic_cast<const orvanta::InterfaceEvent*>(&event);
    if (item == nullptr)
        return "other";
    const std::uint32_t code = event.getKey().code;
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((code >> shift) & 0xFF);
    return text + " " + std::to_string(item->getItemId()) + " " + std::to_string(item->getMethodCode());
}

/// Records the interface events of its codes and answers as told.
class Recorder : public orvanta::Subscriber {
public:
    explicit Recorder(std::vector<std::uint32_t> codes = {'ACEV', 'ITEV', 'DIVE', 'KEEV', 'FOEV', 'RSEV', 'DEVT'})
        : codes(std::move(codes))
    {
    }
    void getKeys(std::vector<orvanta::EventKey>& keys) override
    {
        for (std::uint32_t code : codes)
            keys.push_back(orvanta::EventKey{'INTF', code});
    }
    bool receive(const orvanta::Event& event) override
    {
        seen.push_back(describeEvent(event));
        if (reply) {
            std::shared_ptr<orvanta::Message> message = std::make_shared<orvanta::ItemMessage>(*reply);
            orvanta::deliverMessage(event, message);
        }
        if (onReceive)
            onReceive(event);
        return answer;
    }

    std::vector<std::uint32_t> codes;
    std::vector<std::string> seen;
    bool answer = false;
    std::optional<std::int16_t> reply;
    std::function<void(const orvanta::Event&)> onReceive;
};

/// A modal dialog whose hooks record their calls; make builds its controls.
class ProbeDialog : public orvanta::Dialog {
public:
    explicit ProbeDialog(std::int16_t resource = ControlsDialog) : Dialog(resource, true, true, false) {}

    bool initialise() override
    {
        calls.push_back("initialise");
        if (make)
            make(*this);
        return true;
    }
    void opened() override { calls.push_back("opened"); }
    void accept(const orvanta::Event& event) override
    {
        calls.push_back("accept");
        if (onAccept)
            onAccept(event);
    }
    void cancel(const orvanta::Event& event) override { calls.push_back("cancel " + describeEvent(event)); }
    void closed() override { calls.push_back("closed"); }
    void afterItemEvent() override { ++afterItemEvents; }

    std::function<void(ProbeDialog&)> make;
    std::function<void(const orvanta::Event&)> onAccept;
    std::vector<std::string> calls;
    int afterItemEvents = 0;
};

/// Runs the fixture dialog with the controls make builds, panel (when not
/// null) subscribed to it; test runs (given the dialog id) while it is open,
/// and the dialog is cancelled afterwards.
template <class Make, class Test>
void withControls(Recorder* panel, Make make, Test test)
{
    ProbeDialog dialog;
    if (panel != nullptr)
        dialog.subscribe(panel);
    dialog.make = make;
    DG::FunctionDriver driver([&](std::int16_t id) {
        test(id);
        DG::Testing::Click(id, 2);
    });
    DG::ScopedModalDriver scope(driver);
    dialog.open(true);
}

/// The same without a subscriber.
template <class Make, class Test>
void withControls(Make make, Test test)
{
    withControls(nullptr, make, test);
}

/// The in-process add-on with the stand-in dialog library checked after each test.
class DialogTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        InProcess::SetUp();
        DG::Testing::Reset();
    }
    void TearDown() override
    {
        const DG::Diagnostics& diagnostics = DG::Testing::GetDiagnostics();
        std::string log;
        for (const std::string& line : DG::Testing::GetDiagnosticLog())
            log += line + "\n";
        EXPECT_EQ(diagnostics.Total(), 0) << log;
        DG::Testing::SetModalDriver(nullptr);
        InProcess::TearDown();
    }

    /// Opens dialog modally with script as the user; answers open's result.
    static std::int32_t run(orvanta::Dialog& dialog, std::function<void(std::int16_t dialId)> script)
    {
        DG::FunctionDriver driver(std::move(script));
        DG::ScopedModalDriver scope(driver);
        return dialog.open(true);
    }

    /// Answers the alerts shown so far.
    static const std::vector<DG::AlertRecord>& alerts() { return DG::AlertScript::GetRecords(); }
};

}  // namespace dialogtest
