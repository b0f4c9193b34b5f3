#include "host/standin/dg/DialogFixture.h"

#include "host/dg/ModalDialog.h"

namespace dgtest {

namespace {

using DG::ItemType;

// Every item gets the same 100 by 20 size, so only type, position and text vary; text defaults to
// empty for items that show none.
DG::DialogResource::ItemDefinition item(ItemType type, std::int16_t left, std::int16_t top, const char* text = "")
{
    DG::DialogResource::ItemDefinition definition;
    definition.type = type;
    definition.left = left;
    definition.top = top;
    definition.width = 100;
    definition.height = 20;
    definition.text = text;
    return definition;
}

// Renders an item's id as a bare decimal, so the fixture's OK button yields lines such as "button
// 1".
std::string at(const DG::Item& source)
{
    return std::to_string(source.itemId);
}

}  // namespace

// Each blob is allocated on its own, so growing blobs moves only the unique pointers, and the data
// pointer stored in the new entry stays valid through later adds.
void MemoryModule::add(GS::ResType type, GS::ResID id, std::vector<unsigned char> bytes)
{
    blobs.push_back(std::make_unique<std::vector<unsigned char>>(std::move(bytes)));
    entries.push_back(
        GS::ResourceEntry{type, id, blobs.back()->data(), static_cast<std::uint32_t>(blobs.back()->size())});
}

// The module is rebuilt on every call because a later add can reallocate entries and leave an
// earlier pointer to its data dangling; the returned pointer addresses this object's own member.
GSResModule MemoryModule::get()
{
    module = GS::ResourceModule{entries.data(), static_cast<std::uint32_t>(entries.size())};
    return &module;
}

// Items are pushed in the order of FixtureItem because item ids follow position from 1: OK is 1,
// Cancel 2, and so on up to the hidden button as 15.
DG::DialogResource fixtureDialog()
{
    DG::DialogResource dialog;
    dialog.title = "Fixture";
    dialog.width = 400;
    dialog.height = 300;
    dialog.growType = DG::HVGrow;
    dialog.items.push_back(item(ItemType::Button, 300, 260, "OK"));
    dialog.items.push_back(item(ItemType::Button, 190, 260, "Cancel"));
    dialog.items.push_back(item(ItemType::LeftText, 10, 10, "Name:"));
    dialog.items.push_back(item(ItemType::TextEdit, 120, 10, "abc"));
    // The integer edit starts at 5 within the range 0 to 100.
    auto count = item(ItemType::IntEdit, 120, 40);
    count.value = 5;
    count.minValue = 0;
    count.maxValue = 100;
    dialog.items.push_back(count);
    dialog.items.push_back(item(ItemType::CheckBox, 10, 70, "Option"));
    // Both radio buttons share group 1, with A set to 1 and B left at its default value.
    auto radioA = item(ItemType::RadioButton, 10, 100, "A");
    radioA.radioGroup = 1;
    radioA.value = 1;
    dialog.items.push_back(radioA);
    auto radioB = item(ItemType::RadioButton, 10, 130, "B");
    radioB.radioGroup = 1;
    dialog.items.push_back(radioB);
    auto choice = item(ItemType::PopUp, 120, 100);
    // A "-" becomes an entry with empty text and its flag set to true, while every other entry
    // keeps its text with the flag false; this list yields four entries, the third being the empty
    // one.
    for (const char* text : {"Red", "Green", "-", "Blue"})
        choice.entries.push_back(DG::DialogResource::Entry{text[0] == '-' ? "" : text, text[0] == '-'});
    dialog.items.push_back(choice);
    auto ucChoice = item(ItemType::UCPopup, 120, 130);
    for (const char* text : {"Pen", "Fill"})
        ucChoice.entries.push_back(DG::DialogResource::Entry{text, false});
    dialog.items.push_back(ucChoice);
    dialog.items.push_back(item(ItemType::RollDown, 10, 160, "Details"));
    dialog.items.push_back(item(ItemType::UserControl, 120, 160));
    auto picture = item(ItemType::Icon, 10, 190);
    // Matches the icon resource 32402 that fixtureModule adds.
    picture.iconId = 32402;
    dialog.items.push_back(picture);
    dialog.items.push_back(item(ItemType::UserItem, 120, 190));
    auto buried = item(ItemType::Button, 10, 260, "Hidden");
    // Flags are assigned, not combined, so Hidden is the only flag on this last item.
    buried.flags = DG::DialogResource::Hidden;
    dialog.items.push_back(buried);
    return dialog;
}

GSResModule fixtureModule()
{
    // Function-local statics keep one module for the whole test program; the made flag means the
    // resources are added only on the first call, and later calls only rebuild the view through
    // get.
    static MemoryModule module;
    static bool made = false;
    if (!made) {
        made = true;
        module.add(GS::DialogResourceType, FixtureDialog, fixtureDialog().Write());
        DG::DialogResource tiny;
        tiny.title = "Tiny";
        tiny.width = 100;
        tiny.height = 50;
        tiny.items.push_back(item(ItemType::Button, 10, 10, "OK"));
        // Resource 101 holds a single OK button.
        module.add(GS::DialogResourceType, 101, tiny.Write());
        // These three bytes are not the output of Write, and the run tests expect a dialog built
        // from them to get id 0.
        module.add(GS::DialogResourceType, 102, {1, 2, 3});
        // Copying tiny keeps its OK button as item 1, so the tab control pushed next is item 2;
        // its page list names resource 104.
        DG::DialogResource tabbed = tiny;
        tabbed.title = "Tabbed";
        auto tab = item(ItemType::NormalTab, 0, 30, "");
        tab.pages = {104};
        tabbed.items.push_back(tab);
        module.add(GS::DialogResourceType, 103, tabbed.Write());
        // The page resource has no title and holds a single check box.
        DG::DialogResource page;
        page.width = 90;
        page.height = 40;
        page.items.push_back(item(ItemType::CheckBox, 5, 5, "On page"));
        module.add(GS::DialogResourceType, 104, page.Write());
        // Also a copy of tiny, so the list box becomes item 2 and the text edit item 3.
        DG::DialogResource listed = tiny;
        listed.title = "Listed";
        listed.items.push_back(item(ItemType::ListBox, 0, 30));
        listed.items.push_back(item(ItemType::TextEdit, 0, 60));
        module.add(GS::DialogResourceType, 105, listed.Write());
        // These bytes are stored as given, under the same id that the fixture's picture item
        // refers to.
        module.add(GS::IconResourceType, 32402, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                                 'I',  'H', 'D', 'R', 0,    0,    0,    16,   0, 0, 0, 24});
    }
    return module.get();
}

void Recorder::write(const std::string& line)
{
    // The line is stored before onLine runs, so a callback that reads lines already sees it, and
    // anything the callback appends directly lands after it.
    lines.push_back(line);
    if (onLine)
        onLine(line);
}

std::string Recorder::take()
{
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : "; ") + line;
    lines.clear();
    return joined;
}

void Recorder::ItemCharEntered(const DG::CharEnterEvent& event, bool* denyChar)
{
    // The character code is narrowed to char both for the lookup in refused and for the logged
    // text.
    const bool refuse = refused.find(static_cast<char>(event.charCode)) != std::string::npos;
    write("char " + at(event.source) + " " + std::string(1, static_cast<char>(event.charCode)) +
          (refuse ? " refused" : ""));
    // denyChar is only ever set to true; when the character is allowed, its incoming value is left
    // alone.
    if (refuse)
        *denyChar = true;
}

void Recorder::ItemFocusGained(const DG::ItemFocusEvent& event)
{
    write("focus " + at(event.source));
}

void Recorder::ItemFocusLost(const DG::ItemFocusEvent& event)
{
    write("unfocus " + at(event.source));
}

void Recorder::ButtonClicked(const DG::ButtonClickEvent& event)
{
    write("button " + at(event.source));
}

void Recorder::StaticTextClicked(const DG::StaticTextClickEvent& event)
{
    write("text click " + at(event.source));
}

void Recorder::StaticTextDoubleClicked(const DG::StaticTextDoubleClickEvent& event)
{
    write("text double " + at(event.source));
}

void Recorder::TextEditChanged(const DG::TextEditChangeEvent& event)
{
    write("edit " + at(event.source));
}

void Recorder::IntEditChanged(const DG::IntEditChangeEvent& event)
{
    write("int " + at(event.source) + " from " + std::to_string(event.previousValue));
}

void Recorder::CheckItemChanged(const DG::CheckItemChangeEvent& event)
{
    write("check " + at(event.source) + (event.checked ? " on" : " off"));
}

void Recorder::RadioItemChanged(const DG::RadioItemChangeEvent& event)
{
    write("radio " + at(event.source) + " from " + std::to_string(event.previousItem));
}

void Recorder::ImageClicked(const DG::ImageClickEvent& event)
{
    write("image click " + at(event.source));
}

void Recorder::ImageDoubleClicked(const DG::ImageDoubleClickEvent& event)
{
    write("image double " + at(event.source));
}

void Recorder::UserControlChanged(const DG::UserControlChangeEvent& event)
{
    write("control " + at(event.source) + " from " + std::to_string(event.previousValue));
}

void Recorder::PopUpChanged(const DG::PopUpChangeEvent& event)
{
    write("popup " + at(event.source) + " from " + std::to_string(event.previousSelection));
}

void Recorder::UserItemClicked(const DG::UserItemClickEvent& event)
{
    write("user click " + at(event.source));
}

void Recorder::UserItemDoubleClicked(const DG::UserItemDoubleClickEvent& event)
{
    write("user double " + at(event.source));
}

void Recorder::UserItemUpdate(const DG::UserItemUpdateEvent& event)
{
    write("paint " + at(event.source));
}

void Recorder::PanelOpened(const DG::PanelOpenEvent&)
{
    write("opened");
}

void Recorder::PanelCloseRequested(const DG::PanelCloseRequestEvent& event, bool* accepted)
{
    // The line records the request's accepted state as it arrived, before this recorder may veto
    // it; with allowClose true, accepted is left untouched, so the recorder never sets it back to
    // true.
    write(std::string("close request ") + (event.IsAccepted() ? "ok" : "cancel"));
    if (!allowClose)
        *accepted = false;
}

void Recorder::PanelClosed(const DG::PanelCloseEvent& event)
{
    write(std::string("closed ") + (event.IsAccepted() ? "ok" : "cancel"));
}

void Recorder::PanelResizeEntered(const DG::PanelResizeEvent&)
{
    write("resize start");
}

void Recorder::PanelResized(const DG::PanelResizeEvent& event)
{
    write("resized " + std::to_string(event.GetHorizontalChange()) + " " + std::to_string(event.GetVerticalChange()));
}

void Recorder::PanelResizeExited(const DG::PanelResizeEvent&)
{
    write("resize end");
}

void Recorder::PanelHotkeyPressed(const DG::PanelHotKeyEvent& event, bool* processed)
{
    // processed is overwritten on every hot key with processHotKeys, whatever its incoming value.
    write("hot key " + std::to_string(event.GetKeyId()));
    *processed = processHotKeys;
}

ObservedPanel::ObservedPanel(DG::Panel& panel)
{
    // Items are numbered 1 to GetItemCount, matching FixtureItem for the fixture dialog; a panel
    // with no items gets only the panel attachment.
    const std::int16_t count = panel.GetItemCount();
    for (std::int16_t id = 1; id <= count; ++id) {
        // The DialogItem objects live in items, which is declared after recorder, so they are
        // destroyed before the recorder attached to them.
        items.push_back(std::make_unique<DG::DialogItem>(panel, id));
        items.back()->Attach(recorder);
    }
    panel.Attach(recorder);
}

void DialogTest::SetUp()
{
    // Reset and Clear run at both ends, so each test starts without counts, logs or queued alert
    // answers left by another.
    DG::Testing::Reset();
    DG::AlertScript::Clear();
}

void DialogTest::TearDown()
{
    // A test that provokes diagnostics on purpose sets expectDiagnostics and checks the counts
    // itself; otherwise any count fails the test, and each logged line is reported as its own
    // failure message.
    if (!expectDiagnostics) {
        EXPECT_EQ(DG::Testing::GetDiagnostics().Total(), 0);
        for (const std::string& line : DG::Testing::GetDiagnosticLog())
            ADD_FAILURE() << line;
    }
    // Resetting after the checks, not before, keeps the diagnostics available for them to read.
    DG::Testing::Reset();
    DG::AlertScript::Clear();
}

}  // namespace dgtest
