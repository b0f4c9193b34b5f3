#pragma once

// A resource module made in memory with one fixture dialog holding one item
// of each kind, and a recorder that writes every notification it gets as a
// line, for the tests of the stand-in dialog library.

#include "host/dg/Button.h"
#include "host/dg/CheckBox.h"
#include "host/dg/DialogResource.h"
#include "host/dg/IconItem.h"
#include "host/dg/IntEdit.h"
#include "host/dg/Panel.h"
#include "host/dg/PopUp.h"
#include "host/dg/RadioButton.h"
#include "host/dg/StaticText.h"
#include "standin/dg/Testing.h"
#include "host/dg/TextEdit.h"
#include "host/dg/UserControl.h"
#include "host/dg/UserItem.h"
#include "host/gsroot/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dgtest {

/// Item ids of the fixture dialog.
enum FixtureItem : std::int16_t {
    OkButton = 1,
    CancelButton,
    Label,
    NameEdit,
    CountEdit,
    Option,
    RadioA,
    RadioB,
    Choice,
    UcChoice,
    Section,
    Chooser,
    Picture,
    Canvas,
    Buried
};

/// The fixture dialog's resource id.
constexpr std::int16_t FixtureDialog = 100;

/// A resource module held in memory.
class MemoryModule {
public:
    /// Adds a resource.
    void add(GS::ResType type, GS::ResID id, std::vector<unsigned char> bytes);
    /// Answers the module (valid until the next add).
    GSResModule get();

private:
    std::vector<std::unique_ptr<std::vector<unsigned char>>> blobs;
    std::vector<GS::ResourceEntry> entries;
    GS::ResourceModule module{};
};

/// Answers the fixture dialog resource.
DG::DialogResource fixtureDialog();
/// Answers a module with the fixture dialog, a tiny one as 101 (one OK
/// button), an unreadable one as 102, and 103 with a tab control (item 2)
/// whose page is 104 (a check box), and 105 with a list box (item 2) and a
/// text edit (item 3).
GSResModule fixtureModule();

/// Writes every notification of the items and panels it observes.
class Recorder : public DG::ButtonItemObserver,
                 public DG::StaticTextObserver,
                 public DG::TextEditBaseObserver,
                 public DG::IntEditObserver,
                 public DG::CheckItemObserver,
                 public DG::RadioItemObserver,
                 public DG::ImageObserver,
                 public DG::UserControlObserver,
                 public DG::PopUpObserver,
                 public DG::UserItemObserver,
                 public DG::PanelObserver {
public:
    std::vector<std::string> lines;
    /// Characters this recorder refuses.
    std::string refused;
    /// Whether close requests are allowed.
    bool allowClose = true;
    /// Whether hot keys are answered as processed.
    bool processHotKeys = false;
    /// Called after a line was written (lets a test act inside a notification).
    std::function<void(const std::string& line)> onLine;

    void ItemCharEntered(const DG::CharEnterEvent& event, bool* denyChar) override;
    void ItemFocusGained(const DG::ItemFocusEvent& event) override;
    void ItemFocusLost(const DG::ItemFocusEvent& event) override;
    void ButtonClicked(const DG::ButtonClickEvent& event) override;
    void StaticTextClicked(const DG::StaticTextClickEvent& event) override;
    void StaticTextDoubleClicked(const DG::StaticTextDoubleClickEvent& event) override;
    void TextEditChanged(const DG::TextEditChangeEvent& event) override;
    void IntEditChanged(const DG::IntEditChangeEvent& event) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& event) override;
    void RadioItemChanged(const DG::RadioItemChangeEvent& event) override;
    void ImageClicked(const DG::ImageClickEvent& event) override;
    void ImageDoubleClicked(const DG::ImageDoubleClickEvent& event) override;
    void UserControlChanged(const DG::UserControlChangeEvent& event) override;
    void PopUpChanged(const DG::PopUpChangeEvent& event) override;
    void UserItemClicked(const DG::UserItemClickEvent& event) override;
    void UserItemDoubleClicked(const DG::UserItemDoubleClickEvent& event) override;
    void UserItemUpdate(const DG::UserItemUpdateEvent& event) override;
    void PanelOpened(const DG::PanelOpenEvent& event) override;
    void PanelCloseRequested(const DG::PanelCloseRequestEvent& event, bool* accepted) override;
    void PanelClosed(const DG::PanelCloseEvent& event) override;
    void PanelResizeEntered(const DG::PanelResizeEvent& event) override;
    void PanelResized(const DG::PanelResizeEvent& event) override;
    void PanelResizeExited(const DG::PanelResizeEvent& event) override;
    void PanelHotkeyPressed(const DG::PanelHotKeyEvent& event, bool* processed) override;

    /// Answers the lines so far joined by "; " and forgets them.
    std::string take();

private:
    void write(const std::string& line);
};

/// Item objects of every fixture item with a recorder attached to each and
/// to the panel.
class ObservedPanel {
public:
    explicit ObservedPanel(DG::Panel& panel);
    Recorder recorder;

private:
    std::vector<std::unique_ptr<DG::DialogItem>> items;
};

/// Starts every test with fresh diagnostics and checks at the end that the
/// stand-in counted none it did not expect.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Set by a test that counts diagnostics on purpose.
    bool expectDiagnostics = false;
};

}  // namespace dgtest
