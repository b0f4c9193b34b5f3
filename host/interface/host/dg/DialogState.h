#pragma once

// What the stand-in dialog library keeps of every dialog and item, as tests
// and scenarios read it (DG::Testing answers these records). Texts are UTF-8.
// Numbering is the host's: items, pop-up entries and tab pages count from 1.

#include "host/dg/DialogTypes.h"
#include "host/dg/Icon.h"
#include "host/gsroot/Guid.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace DG {

struct TreeViewState;

/// A 16-bit colour per channel.
struct Colour16 {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    bool operator==(const Colour16&) const = default;
};

/// One entry of a pop-up (the dialog library's or a user-control one).
struct PopUpEntry {
    std::string text;
    Icon icon;
    std::int64_t userData = 0;
    /// Status as set by the program: a DG pop-up entry is disabled by bit 2,
    /// a UC pop-up entry by bit 1.
    std::int16_t status = 0;
    /// Font style flags of the entry's text (DG_IS_BOLD, ...).
    std::int16_t style = 0;
    bool separator = false;
    /// UC pop-ups: the entry carries a check mark.
    bool checked = false;
};

/// One cell of a list box row (a tab item).
struct ListCell {
    std::string text;
    Icon icon;
};

/// One row of a list box.
struct ListRow {
    std::vector<ListCell> cells;
    Colour16 colour;
    bool hasBackground = false;
    Colour16 background;
    std::int16_t status = 0;
    std::int16_t style = 0;
    std::int64_t userData = 0;
    bool selected = false;
};

/// One tab field (column) of a list box, from the program's tab data.
struct ListTab {
    std::int16_t begin = 0;
    std::int16_t end = 0;
    std::int16_t justification = 0;
    std::int16_t truncation = 0;
    bool separator = false;
    bool disabled = false;
    bool ownerDrawn = false;
    /// The dialog item shown on the tab field of the selected row, 0 none.
    std::int16_t dialItem = 0;
};

/// One item of a list box header.
struct ListHeaderItem {
    std::string text;
    std::int16_t size = 0;
    std::int16_t minSize = 0;
    std::int32_t arrowType = 0;
    std::int16_t font = 0;
    std::int16_t flags1 = 0;
    std::int16_t flags2 = 0;
};

/// What a list box holds beside the common item fields.
struct ListBoxState {
    std::vector<ListRow> rows;
    /// The tab fields; a list without tab data has one.
    std::vector<ListTab> tabs = std::vector<ListTab>(1);
    std::vector<ListHeaderItem> header;
    std::int16_t headerFlags[3] = {0, 0, 0};
    std::int16_t headerHeight = 20;
    std::int16_t itemHeight = 16;
    std::int16_t scrollPosition = 1;
    std::int16_t hScrollPosition = 0;
    /// Disable-draw calls not yet matched by an enable-draw call.
    std::int32_t drawDisabled = 0;
};

/// One item of a dialog.
struct ItemState {
    std::int16_t id = 0;
    ItemType type = ItemType::Button;
    Rect rect;
    bool enabled = true;
    bool visible = true;
    /// Font flags: size bits (0xC) and style bits (0xF0).
    std::int16_t fontFlags = 0;
    std::string text;
    /// The integer value: check boxes and radio buttons 0/1, integer edits,
    /// user controls, roll-downs (0 closed).
    std::int32_t value = 0;
    /// Bounds of an integer edit.
    std::int32_t minValue = INT32_MIN;
    std::int32_t maxValue = INT32_MAX;
    /// The item's picture (buttons, icons).
    Icon image;
    bool hasTextColour = false;
    Colour16 textColour;
    bool hasBackgroundColour = false;
    Colour16 backgroundColour;
    /// Radio buttons: the group number.
    std::int16_t radioGroup = 0;
    /// Pop-ups of both kinds: the entries and the selected position (0: none).
    std::vector<PopUpEntry> entries;
    std::int16_t selected = 0;
    /// UC pop-ups: the control kind set by the program, the button's text and icon.
    std::int16_t controlKind = 0;
    std::string buttonText;
    Icon buttonIcon;
    /// User controls: the host control type handed over as attribute chooser; -1 none.
    std::int32_t attributeControlType = -1;
    /// Roll-downs: the style word, the icon field width and the font.
    std::int16_t style = 0;
    std::int16_t iconFieldWidth = 0;
    std::int16_t rollDownFont = 0;
    /// Tab controls: the dialog resources of the pages, from tab 1.
    std::vector<std::int16_t> tabPages;
    /// Tab controls: the selected tab, from 1.
    std::int16_t selectedTab = 1;
    /// List boxes: rows, tab fields and header.
    ListBoxState list;
    /// Tree views: the items and the selection (TreeViewState.h), made on first use.
    std::shared_ptr<TreeViewState> tree;
};

/// The kinds of panel.
enum class PanelType : std::int16_t { Modal, Palette, TabPage };

/// One dialog (or tab page) made by the program.
struct DialogState {
    std::int16_t id = 0;
    std::int16_t resourceId = 0;
    PanelType type = PanelType::Modal;
    std::string title;
    /// Client size and position in dialog units.
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t minWidth = 0;
    std::int16_t minHeight = 0;
    /// Frame minimum size in pixels (0: none).
    std::int16_t minFrameWidth = 0;
    std::int16_t minFrameHeight = 0;
    GrowType growType = NoGrow;
    double scaleFactor = 1.0;
    /// A modal dialog runs, or a palette processes events.
    bool open = false;
    bool visible = false;
    /// The item with the keyboard focus, 0 none.
    std::int16_t focus = 0;
    bool hotKeysEnabled = true;
    bool dragAndDrop = false;
    /// Palettes: the Guid the host remembers them by.
    GS::Guid guid;
    /// Tab pages: the dialog that holds the page, its tab control and tab.
    std::int16_t parentId = 0;
    std::int16_t tabControlId = 0;
    std::int16_t tabIndex = 0;
    std::int16_t fixPoint = 0;
    /// Registered hot keys: id, key code and modifiers (bits of KeyModifier).
    struct HotKey {
        std::int16_t id = 0;
        std::int16_t keyCode = 0;
        std::int16_t modifiers = 0;
    };
    std::vector<HotKey> hotKeys;
    /// Move-grow batches: open ones, and how many were begun.
    std::int32_t moveGrowDepth = 0;
    std::int32_t moveGrowBatches = 0;
    /// The items; item id n is items[n - 1].
    std::vector<ItemState> items;
};

/// Counters of calls that the stand-in could not honour; tests assert them zero.
struct Diagnostics {
    /// Calls naming a dialog that does not exist.
    std::int32_t unknownDialogs = 0;
    /// Calls naming an item that the dialog does not have.
    std::int32_t unknownItems = 0;
    /// Calls meant for another kind of item (a pop-up call on a button, ...).
    std::int32_t wrongItemTypes = 0;
    /// Calls with a position, value or argument the item cannot take.
    std::int32_t badArguments = 0;
    /// Dialogs made from a resource the module does not have.
    std::int32_t missingResources = 0;
    /// Exceptions that left an observer of the program (they would reach the host).
    std::int32_t observerExceptions = 0;
    /// Modal runs whose driver ended without closing the dialog, or that had no driver.
    std::int32_t failedRuns = 0;

    /// Answers the sum of all counters.
    std::int32_t Total() const
    {
        return unknownDialogs + unknownItems + wrongItemTypes + badArguments + missingResources + observerExceptions +
               failedRuns;
    }
};

/// How one modal run ended.
struct RunRecord {
    std::int16_t dialogId = 0;
    std::int16_t resourceId = 0;
    std::string title;
    /// The dialog closed with Accept.
    bool accepted = false;
    /// The driver left the dialog open (or there was none); it was cancelled.
    bool failed = false;
    std::string reason;
};

}  // namespace DG
