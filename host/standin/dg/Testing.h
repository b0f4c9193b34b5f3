#pragma once

// What tests and the scenario player do with the stand-in dialog library:
// read every open dialog and item, act on them as a user would, drive modal
// runs, and check the diagnostics. A user action changes the model as the
// real widget would, then tells the attached observers in the real order
// and reads their answers; it answers false, changing nothing, when a user
// could not do it (unknown or closed dialog, a modal dialog above it, an
// item that is hidden, disabled or of another type, an entry that does not
// exist or is disabled).

#include "host/dg/Alert.h"
#include "host/dg/DialogState.h"
#include "host/dg/ModalDriver.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace DG {

/// A driver made of functions (an empty answer function leaves alerts to the script).
class FunctionDriver : public ModalDriver {
public:
    /// A driver that calls run for each dialog and answer for each alert.
    explicit FunctionDriver(std::function<void(std::int16_t dialId)> run,
                            std::function<std::int16_t(const AlertRecord&)> answer = {});
    /// Calls run (nothing without one).
    void RunDialog(std::int16_t dialId) override;
    /// Answers what answer answers, 0 without one.
    std::int16_t AnswerAlert(const AlertRecord& alert) override;

private:
    std::function<void(std::int16_t)> run;
    std::function<std::int16_t(const AlertRecord&)> answer;
};

/// Installs a driver for the life of the object, restoring the previous one.
class ScopedModalDriver {
public:
    /// Installs driver.
    explicit ScopedModalDriver(ModalDriver& driver);
    /// Installs the driver there was before.
    ~ScopedModalDriver();
    ScopedModalDriver(const ScopedModalDriver&) = delete;
    ScopedModalDriver& operator=(const ScopedModalDriver&) = delete;

private:
    ModalDriver* previous;
};

/// The test side of the stand-in dialog library.
class Testing {
public:
    // ---- Driving modal runs and alerts ----------------------------------

    /// Installs the driver of modal runs (null: none); answers the previous one.
    static ModalDriver* SetModalDriver(ModalDriver* driver);
    /// Answers the installed driver, or null.
    static ModalDriver* GetModalDriver();
    /// Answers how every modal run since the last Reset ended, oldest first.
    static const std::vector<RunRecord>& GetRunRecords();
    /// Answers the alert being shown, or null (an alert shown while a modal
    /// dialog runs lies on top of it until it is answered).
    static const AlertRecord* GetShownAlert();

    // ---- Inspection -------------------------------------------------------

    /// Answers the open dialogs (running modal dialogs and palettes that
    /// process events), bottom first.
    static std::vector<std::int16_t> GetOpenDialogs();
    /// Answers the topmost open dialog, 0 when none.
    static std::int16_t GetTopDialog();
    /// Answers whether the dialog exists and is open.
    static bool IsDialogOpen(std::int16_t dialId);
    /// Answers every dialog the program has made and not yet destroyed, open or not.
    static std::vector<std::int16_t> GetDialogs();
    /// Answers the dialog's record, or null when it does not exist. The
    /// record is valid until the next call of the library.
    static const DialogState* FindDialog(std::int16_t dialId);
    /// Answers the item's record, or null.
    static const ItemState* FindItem(std::int16_t dialId, std::int16_t itemId);
    /// Answers the newest dialog made from resourceId, 0 when none.
    static std::int16_t FindDialogByResource(std::int16_t resourceId);
    /// Answers the item id of the checked radio button of group, 0 none.
    static std::int16_t GetCheckedRadio(std::int16_t dialId, std::int16_t group);
    /// Answers how many observers are attached to the item.
    static std::int32_t GetItemObserverCount(std::int16_t dialId, std::int16_t itemId);
    /// Answers how many observers are attached to the panel.
    static std::int32_t GetPanelObserverCount(std::int16_t dialId);
    /// Answers a text picture of the dialog and its items (an attribute list
    /// with its rows under its list box) for scenario output and test
    /// failures; "no dialog <id>" when it does not exist.
    static std::string Dump(std::int16_t dialId);

    // ---- User actions -----------------------------------------------------

    /// Clicks an item: a button, static text, icon or user item notifies its
    /// click; a check box or roll-down toggles; a radio button is checked.
    static bool Click(std::int16_t dialId, std::int16_t itemId);
    /// Double-clicks a static text, icon or user item: its click, then its double click.
    static bool DoubleClick(std::int16_t dialId, std::int16_t itemId);
    /// Types characters into a text or integer edit, one by one: each is
    /// offered to ItemCharEntered and, unless refused, appended and notified
    /// as a change. The edit gets the focus first (the previous focus item
    /// is told it lost it).
    static bool TypeText(std::int16_t dialId, std::int16_t itemId, const std::string& text);
    /// Replaces the text of an edit (as a paste over the whole text): one
    /// change notification, no character notifications; focus as TypeText.
    static bool SetText(std::int16_t dialId, std::int16_t itemId, const std::string& text);
    /// Enters a value: an integer edit (clamped; focus as TypeText) or a
    /// user control such as an attribute chooser. Notifies when it changed.
    static bool SetValue(std::int16_t dialId, std::int16_t itemId, std::int32_t value);
    /// Chooses the entry at position (from 1) of a pop-up of either kind;
    /// notifies when the selection changed. Separators and disabled entries
    /// cannot be chosen.
    static bool Choose(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
    /// Chooses the first entry whose text is text.
    static bool ChooseText(std::int16_t dialId, std::int16_t itemId, const std::string& text);
    /// Checks a radio button (nothing is notified when it was checked already).
    static bool Check(std::int16_t dialId, std::int16_t itemId);
    /// Toggles a check box or a roll-down.
    static bool Toggle(std::int16_t dialId, std::int16_t itemId);
    /// Resizes a dialog by (dh, dv) within its minimum size: resize entered,
    /// resized, resize exited.
    static bool Resize(std::int16_t dialId, std::int16_t dh, std::int16_t dv);
    /// Presses a key with modifiers (bits of KeyModifier); answers whether a
    /// registered, enabled hot key was pressed and an observer processed it.
    static bool PressHotKey(std::int16_t dialId, std::int16_t keyCode, std::int16_t modifiers = NoModifier);
    /// Clicks the dialog's close box: a close request without OK.
    static bool CloseBox(std::int16_t dialId);
    /// Drops something on a panel at (x, y) in screen coordinates after
    /// dragging it in; gives the answer of the drop (effect, handled).
    static bool Drop(std::int16_t dialId, std::int16_t x, std::int16_t y, std::int16_t* effect, bool* handled);
    /// Asks the observers of a user item to paint it.
    static bool Paint(std::int16_t dialId, std::int16_t itemId);

    /// Selects exactly rows (from 1) of a list box, as a user's selection
    /// with the keyboard; notifies once when the selection changed.
    static bool SelectListRows(std::int16_t dialId, std::int16_t itemId, const std::vector<std::int16_t>& rows);
    /// Clicks cell (row, column) of a list box (from 1) with modifiers (bits
    /// of KeyModifier): command toggles the row, shift adds it, otherwise it
    /// becomes the only selected row; the selection change is notified
    /// first, then the click.
    static bool ClickListCell(std::int16_t dialId, std::int16_t itemId, std::int16_t row, std::int16_t column,
                              std::int16_t modifiers = NoModifier);
    /// Double-clicks a cell: its click, then the double click.
    static bool DoubleClickListCell(std::int16_t dialId, std::int16_t itemId, std::int16_t row, std::int16_t column,
                                    std::int16_t modifiers = NoModifier);
    /// Clicks header item headerItem (from 1) of a list box.
    static bool ClickListHeader(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem);
    /// Drags header item headerItem to position newPosition (from 1).
    static bool DragListHeader(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem,
                               std::int16_t newPosition);
    /// Resizes header item headerItem by change: resize entered, resized
    /// (the size changed by then) and exited; answers collected in answers
    /// (one per phase) when not null.
    static bool ResizeListHeader(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int16_t change,
                                 std::vector<std::int16_t>* answers = nullptr);
    /// Asks the observers of a list box to paint an owner-drawn cell.
    static bool PaintListCell(std::int16_t dialId, std::int16_t itemId, std::int16_t row, std::int16_t column);
    /// What the observers of a list answered during a drag.
    struct ListDragAnswers {
        bool canStart = false;
        std::int16_t startedEffect = 0;
        bool dragMenu = false;
        std::int16_t enteredEffect = 0;
        bool defaultBehaviour = false;
        std::int16_t movedEffect = 0;
        std::int32_t feedback = 0;
        std::int16_t droppedEffect = 0;
    };
    /// Drags the selected rows of a list box onto row target of the same
    /// list and drops them there: starting, started, entered, moved,
    /// dropped, ended; the host passes no effect where effect is null.
    static bool DragListRows(std::int16_t dialId, std::int16_t itemId, std::int16_t target, const std::int16_t* effect,
                             ListDragAnswers* answers);

    /// Clicks tab (from 1) of a tab control: a normal tab tells its click
    /// (an observer that handles it keeps the selection), then selects the
    /// tab and tells the change; a simple tab just selects it.
    static bool ClickTab(std::int16_t dialId, std::int16_t itemId, std::int16_t tab);

    /// Drags a splitter horizontally by dx in steps (each at least 1 pixel):
    /// drag started, one drag per step with the position reached, drag ended.
    static bool DragSplitter(std::int16_t dialId, std::int16_t itemId, std::int16_t dx, std::int16_t steps = 1);
    /// Clicks a splitter; with twice, its click and then its double click.
    static bool ClickSplitter(std::int16_t dialId, std::int16_t itemId, bool twice = false);

    // ---- Set-up and diagnostics ---------------------------------------------

    /// Sets the scale factor of dialogs made from now on (1 by default).
    static void SetDefaultScaleFactor(double factor);
    /// Sets the scale factor of one dialog.
    static void SetScaleFactor(std::int16_t dialId, double factor);
    /// Sets the main monitor's rectangle in pixels (DGGetMonitorRect).
    static void SetMonitorRect(const Rect& monitor);
    /// Answers the diagnostics counted since the last Reset.
    static const Diagnostics& GetDiagnostics();
    /// Answers a line per diagnostic counted since the last Reset (with the
    /// environment variable ORVANTA_DG_DIAGNOSTICS set, each line is also
    /// written to standard error as it is counted).
    static const std::vector<std::string>& GetDiagnosticLog();
    /// Forgets the diagnostics and run records (open dialogs stay).
    static void Reset();
};

}  // namespace DG
