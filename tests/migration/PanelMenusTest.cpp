// The parameter panel's pop-ups (actions, sources, methods, the copied
// parameter) and how the panel reads them, the elements that place a part
// for reading its parameters, and the panel's two dialog resources.

#include "MigrationTestSupport.h"
#include "ParameterPanelFixture.h"

#include "ActionMenu.h"
#include "CalculationSource.h"
#include "CopyParameterMenu.h"
#include "MenuValue.h"
#include "MethodMenu.h"
#include "ParameterSource.h"
#include "PrototypeElement.h"
#include "SourceList.h"
#include "SourceMenu.h"
#include "ValueSource.h"

#include "elements/ComponentElem.h"
#include "elements/Door.h"
#include "elements/Label.h"
#include "elements/Lamp.h"
#include "elements/Object.h"
#include "elements/Skylight.h"
#include "elements/Window.h"
#include "elements/ZoneElement.h"
#include "runtime/Host.h"
#include "host/dg/DialogHelp.h"
#include "host/dg/DialogResource.h"
#include "host/gsroot/Resources.h"
#include "parameters/StringParameter.h"
#include "elements/ComponentLink.h"

#include <gtest/gtest.h>

namespace migrationtest {

namespace panelmenus {
namespace {

using migration::ParameterPanel;
using orvanta::String;

// Each entry of a pop-up as "text=value", "-" for a separator.
std::vector<std::string> entries(std::int16_t page, std::int16_t item)
{
    // Reads the pop-up's entries straight from the test dialog state.
    std::vector<std::string> texts;
    for (const DG::PopUpEntry& entry : DG::Testing::FindItem(page, item)->entries)
        texts.push_back(entry.separator ? "-" : entry.text + "=" + std::to_string(entry.userData));
    return texts;
}

class PanelMenus : public PanelFixture {
protected:
    // The cast to a reference throws std::bad_cast if the control at item is of another type,
    // which fails the test at once.
    template <class Menu>
    Menu& menu(std::int16_t item)
    {
        // The item is looked up on the panel's current page.
        return dynamic_cast<Menu&>(*panel().findControl(item));
    }
};

// The two fills differ only where single values and arrays do: value 2 for a single value, value 3
// for an array, and the text of value 5.
TEST_F(PanelMenus, TheActionMenuOffersTheActionsOfSingleValuesOrArrays)
{
    struct Case {
        bool isArray;
        std::vector<std::string> entries;
    };
    withPanel(nullptr, [&](std::int16_t page) {
        auto& actions = menu<migration::ActionMenu>(ParameterPanel::ActionItem);
        for (const Case& test : {Case{false,
                                      {"Keep Default Value=0", "Copy same param=1", "Copy selected param=2",
                                       "Apply specified value=4", "Apply calculation=5"}},
                                 Case{true,
                                      {"Keep Default Value=0", "Copy same param=1", "Apply selected sources=3",
                                       "Apply specified value=4", "Apply calculated value=5"}}}) {
            // Refilling replaces the entries, so the second case sees only the array's list.
            actions.fill(test.isArray);
            EXPECT_EQ(entries(page, ParameterPanel::ActionItem), test.entries) << test.isArray;
        }
    });
}

// All five methods are listed whichever one is passed, and the one passed ends up selected.
TEST_F(PanelMenus, TheMethodMenuHoldsTheFiveMethodsAndSelectsOne)
{
    withPanel(nullptr, [&](std::int16_t page) {
        auto& methods = menu<migration::MethodMenu>(ParameterPanel::MethodItem);
        for (const auto method :
             {migration::Source::Method::all, migration::Source::Method::row, migration::Source::Method::bounded}) {
            methods.fill(method);
            EXPECT_EQ(entries(page, ParameterPanel::MethodItem),
                      (std::vector<std::string>{"Fill all values=0", "Fill single value=1", "Fill rows=2",
                                                "Fill columns=3", "Fill bounded=4"}));
            // The selected entry's user data equals the method's numeric value.
            EXPECT_EQ(migration::getSelectedValue(methods), static_cast<std::int32_t>(method));
        }
    });
}

// Each test entry is a source index with the texts expected for it. An index of -1, past the end
// or before the start selects the last source. The Remove command names the selected source and is
// enabled only when sources exist.
TEST_F(PanelMenus, TheSourceMenuSelectsASourceAndNamesItInTheRemoveCommand)
{
    // The list takes raw pointers to new sources.
    migration::SourceList three;
    three.push_back(new migration::ValueSource(String("red")));
    three.push_back(new migration::ParameterSource(String("cells")));
    three.push_back(new migration::CalculationSource(String("width*2")));
    const migration::SourceList none;
    struct Case {
        const char* name;
        const migration::SourceList& sources;
        std::int32_t index;
        std::string selected;
        std::string remove;
        bool removeEnabled;
    };
    const std::vector<Case> cases{
        {"the last one for -1", three, -1, "Calc \"width*2\"", "Remove \"width*2\"", true},
        {"the one at the index", three, 1, "Parameter \"cells\"", "Remove \"cells\"", true},
        {"the first", three, 0, "Value \"red\"", "Remove \"red\"", true},
        {"the last one past the end", three, 3, "Calc \"width*2\"", "Remove \"width*2\"", true},
        {"the last one before the start", three, -4, "Calc \"width*2\"", "Remove \"width*2\"", true},
        {"none without sources", none, -1, "None", "Remove \"\"", false},
    };
    // The panel's source pop-up is filled with each source list in turn.
    withPanel(nullptr, [&](std::int16_t page) {
        auto& sources = menu<migration::SourceMenu>(ParameterPanel::SourceItem);
        for (const Case& test : cases) {
            SCOPED_TRACE(test.name);
            sources.fill(test.sources, test.index);
            const DG::ItemState& item = *DG::Testing::FindItem(page, ParameterPanel::SourceItem);
            // item.selected counts from 1, hence the minus one below; 0 would mean nothing is
            // selected.
            ASSERT_GT(item.selected, 0);
            EXPECT_EQ(item.entries[static_cast<std::size_t>(item.selected - 1)].text, test.selected);
            // Entry 3, the fourth, is the Remove command, the last of the four commands before the
            // separator.
            EXPECT_EQ(item.entries[3].text, test.remove);
            // A set bit 2 in the status is read as the command being disabled.
            EXPECT_EQ((item.entries[3].status & 2) == 0, test.removeEnabled);
        }
        // The commands carry -1 to -4, and the sources carry their index from 0.
        sources.fill(three, 0);
        EXPECT_EQ(
            entries(page, ParameterPanel::SourceItem),
            (std::vector<std::string>{"Add Parameter…=-1", "Add Value=-2", "Add Calculation=-3", "Remove \"red\"=-4",
                                      "-", "Value \"red\"=0", "Parameter \"cells\"=1", "Calc \"width*2\"=2"}));
        // Without sources a "None" entry with -5 follows the commands.
        sources.fill(none, -1);
        EXPECT_EQ(entries(page, ParameterPanel::SourceItem).back(), "None=-5");
    });
}

// The cases run in order, and the last one relies on the name "note" left by the one before it.
TEST_F(PanelMenus, TheCopyParameterMenuShowsTheDescriptionOrTheName)
{
    struct Case {
        const char* name;
        const char* description;
        std::string shown;
        std::string kept;
    };
    withPanel(nullptr, [&](std::int16_t page) {
        auto& copied = menu<migration::CopyParameterMenu>(ParameterPanel::CopyParameterItem);
        // A parameter with a description shows the description, one without shows its name, and
        // none shows "None" with -1.
        for (const Case& test : {Case{"cells", "Cells", "Cells=1", "cells"}, Case{"note", "", "note=1", "note"},
                                 Case{nullptr, nullptr, "None=-1", "note"}}) {
            if (test.name != nullptr) {
                // The parameter goes out of scope before the checks, so they see the name and text
                // the menu kept.
                orvanta::StringParameter parameter(String(test.name), String());
                parameter.setDescription(String(test.description));
                copied.setParameter(&parameter);
            } else {
                copied.setParameter(nullptr);
            }
            EXPECT_EQ(entries(page, ParameterPanel::CopyParameterItem),
                      (std::vector<std::string>{test.shown, "-", "Select Parameter…=-2"}));
            // With no parameter the name of the previous one is kept.
            EXPECT_EQ(copied.getParameterName(), String(test.kept.c_str())) << "kept when there is none";
        }
    });
}

// The selection is set and read by an entry's user data, not by its position in the list.
TEST_F(PanelMenus, TheSelectedValueIsReadAndSetByValue)
{
    withPanel(nullptr, [&](std::int16_t) {
        auto& actions = menu<migration::ActionMenu>(ParameterPanel::ActionItem);
        // The single-value actions, which include 5 but not 3.
        actions.fill(false);
        migration::selectValue(actions, 5);
        EXPECT_EQ(migration::getSelectedValue(actions), 5);
        EXPECT_TRUE(migration::isSelectedValue(actions, 5));
        EXPECT_FALSE(migration::isSelectedValue(actions, 3));
        // Selecting a value that no entry carries leaves the selection where it was.
        migration::selectValue(actions, 3);
        EXPECT_EQ(migration::getSelectedValue(actions), 5) << "no entry carries 3";

        // With the item count set to 0, getSelectedValue answers 0 while getSelectedValueOrNone
        // answers -1.
        actions.setItemCount(0, actions.getValueCount());
        EXPECT_EQ(migration::getSelectedValue(actions), 0) << "keepDefault without a selection";
        EXPECT_EQ(migration::getSelectedValueOrNone(actions), -1);
        EXPECT_FALSE(migration::isSelectedValue(actions, 0));
    });
}

// Each library part kind in the first list yields an element of the matching class with the part's
// parameters. The kinds in the second list yield no element at all.
TEST_F(PanelMenus, APrototypeElementIsMadeForTheTypesOfPlacedParts)
{
    struct Case {
        std::int32_t kind;
        std::function<bool(const orvanta::Element*)> isClass;
    };
    // typed is used only for its type, to build a check for that class.
    const auto is = [](auto* typed) {
        return [](const orvanta::Element* element) {
            // The const_cast lets the dynamic_cast target a non-const pointer.
            return dynamic_cast<std::remove_pointer_t<decltype(typed)>*>(const_cast<orvanta::Element*>(element)) !=
                   nullptr;
        };
    };
    const std::vector<Case> cases{
        {API::LibWindowKind, is(static_cast<const orvanta::Window*>(nullptr))},
        {API::LibDoorKind, is(static_cast<const orvanta::Door*>(nullptr))},
        {API::LibObjectKind, is(static_cast<const orvanta::Object*>(nullptr))},
        {API::LibLampKind, is(static_cast<const orvanta::Lamp*>(nullptr))},
        {API::LibZoneStampKind, is(static_cast<const orvanta::ZoneElement*>(nullptr))},
        {API::LibLabelKind, is(static_cast<const orvanta::Label*>(nullptr))},
        {API::LibSkylightKind, is(static_cast<const orvanta::Skylight*>(nullptr))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        const std::string name = "Part of kind " + std::to_string(test.kind);
        // Registers a part of this kind with one text parameter named "mark".
        addPart(name, {storedParameter(API::ParTextType, "mark", "Mark", {"m"})}, test.kind);
        const orvanta::ComponentLink link(String(name.c_str()), test.kind);
        ASSERT_TRUE(link.isValid());
        // The second argument false is checked for the part's parameters; true, below, only for
        // the element's class.
        const std::shared_ptr<orvanta::Element> placing = migration::makePrototypeElement(link, false);
        EXPECT_TRUE(test.isClass(placing.get()));
        auto* part = dynamic_cast<orvanta::ComponentElem*>(placing.get());
        ASSERT_NE(part, nullptr);
        EXPECT_NE(part->getList().find(String("mark")), nullptr) << "the part's parameters";
        EXPECT_TRUE(test.isClass(migration::makePrototypeElement(link, true).get())) << "the default settings";
    }
    for (std::int32_t kind :
         {API::LibPropertyKind, API::LibMacroKind, API::LibPictureKind, API::LibListSchemeKind, std::int32_t{0}}) {
        const std::string name = "Part of kind " + std::to_string(kind);
        addPart(name, {}, kind);
        orvanta::ComponentLink link(String(name.c_str()), kind);
        // The kind is set again on the link before asking for an element.
        link.setKind(kind);
        EXPECT_EQ(migration::makePrototypeElement(link, false), nullptr) << kind;
        EXPECT_EQ(migration::makePrototypeElement(link, true), nullptr) << kind;
    }
}

// The handler is queued before the choice, because choosing "Copy selected param" opens the
// selection dialog.
TEST_F(PanelMenus, TheSelectionDialogFollowsItsSize)
{
    withPanel("Old Chair", [&](std::int16_t page) {
        selectParameter(page, "label");
        script->then(SelectionResource, [](std::int16_t id) {
            // The positions are recorded before the resize so that the moves can be measured.
            const DG::Rect ok = DG::Testing::FindItem(id, 1)->rect;
            const DG::Rect list = DG::Testing::FindItem(id, 3)->rect;
            // Growing the dialog by 30 by 20 moves both buttons by that much and widens the list
            // by 30.
            ASSERT_TRUE(DG::Testing::Resize(id, 30, 20));
            EXPECT_EQ(DG::Testing::FindItem(id, 1)->rect.left, ok.left + 30);
            EXPECT_EQ(DG::Testing::FindItem(id, 1)->rect.top, ok.top + 20);
            EXPECT_EQ(DG::Testing::FindItem(id, 2)->rect.top, ok.top + 20);
            EXPECT_EQ(DG::Testing::FindItem(id, 3)->rect.GetWidth(), list.GetWidth() + 30);
            // Clicking item 2 closes the dialog so that ChooseText can return.
            DG::Testing::Click(id, 2);
        });
        ASSERT_TRUE(DG::Testing::ChooseText(page, ParameterPanel::ActionItem, "Copy selected param"));
    });
}

TEST_F(PanelMenus, ThePanelsDialogResourcesHoldTheirItemsAndHelpTexts)
{
    struct Dialog {
        std::int16_t id;
        std::string title;
        std::int16_t width;
        std::int16_t height;
        std::size_t items;
        std::string anchor;
        std::vector<std::pair<std::int16_t, std::string>> help;
    };
    // The expected titles, sizes, item counts and help anchors of the two dialog resources.
    const Dialog dialogs[] = {
        {32515,
         "Parameters",
         560,
         220,
         43,
         "DLG_32515_Help",
         {{2, "IconCheck_0"},
          {3, "IconCheck_1"},
          {4, "IconCheck_2"},
          {5, "IconCheck_3"},
          {6, "IconCheck_4"},
          {8, "Edit_0"},
          {9, "List_0"},
          {11, "Popup_0"},
          {13, "Popup_1"},
          {19, "Popup_2"}}},
        {32516,
         "Parameter Selection",
         500,
         400,
         3,
         "DLG_32516_Help",
         {{1, "Button_0"}, {2, "Button_1"}, {3, "List_0"}}},
    };
    // Each dialog's resource and its help are read by id.
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.title);
        DG::DialogResource resource;
        ASSERT_TRUE(readDialogResource(d.id, resource));
        EXPECT_EQ(resource.title, d.title);
        EXPECT_EQ(resource.width, d.width);
        EXPECT_EQ(resource.height, d.height);
        EXPECT_EQ(resource.items.size(), d.items);
        DG::DialogHelp help;
        ASSERT_TRUE(readDialogHelp(d.id, help));
        EXPECT_EQ(help.anchor, d.anchor);
        std::vector<std::pair<std::int16_t, std::string>> anchors;
        // Collects each help item's number and anchor, in the order the help lists them, for
        // comparison.
        for (const auto& item : help.items)
            anchors.emplace_back(item.item, item.anchor);
        EXPECT_EQ(anchors, d.help);
    }
    // The items that share a place on the page.
    DG::DialogResource page;
    ASSERT_TRUE(readDialogResource(32515, page));
    // Item numbers count from 1 while the items vector counts from 0, hence the minus one.
    for (const auto& [first, second] : {std::pair{13, 19}, std::pair{22, 24}, std::pair{23, 25}, std::pair{12, 41}}) {
        EXPECT_EQ(page.items[first - 1].left, page.items[second - 1].left);
        EXPECT_EQ(page.items[first - 1].top, page.items[second - 1].top);
    }
    // Index 42 is the 43rd item, the last one the resource holds.
    EXPECT_EQ(page.items[42].text, "Apply to others…");
}

}  // namespace
}  // namespace panelmenus

}  // namespace migrationtest
