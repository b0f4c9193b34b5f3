/*
 * Plays scripted actions on the modal dialogs of the host through one process-wide driver
 * registered with the DG testing layer. playDialogStep installs the driver, queues the step's
 * actions and, when the step names a menu item, chooses it. RunDialog, called for each modal
 * dialog that runs, pops and plays actions until the dialog closes or the queue is empty;
 * AnswerAlert takes an "answer" waiting at the front. Failures go through a wrapper of the
 * context's report that also marks the driver as failed. The queue outlives a step: without "menu"
 * the actions wait for dialogs opened later, and after a menu any leftover actions are dropped and
 * reported as a failure.
 */
#include "DialogSteps.h"

#include "TreeSteps.h"

#include "host/dg/FileDialog.h"
#include "host/io/FileSystem.h"
#include "standin/dg/Testing.h"
#include "standin/vbal/Testing.h"

#include <deque>
#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace hostapp {

namespace {

using nlohmann::json;

std::int16_t itemOf(const json& action)
{
    // Throws when the action has no "item" or it does not fit a 16-bit id.
    return action.at("item").get<std::int16_t>();
}

// Plays queued actions on the modal dialogs of the stand-in host.
class ScenarioDriver : public DG::ModalDriver {
public:
    /// Queues actions; answers how many were still waiting.
    std::size_t queue(const json& actions, StepContext& context)
    {
        // Returns the count waiting before these actions are appended, so the caller can flag
        // actions left over from an earlier step.
        const std::size_t waiting = pending.size();
        // Output, keepGoing and the failure flag follow the most recent queue call, not the step
        // that queued each action.
        out = &context.out;
        failed = false;
        keepGoing = context.keepGoing;
        // Any false result sets failed before it is passed on to the context's report.
        report = [this, counted = context.report](bool ok, const std::string& what) {
            failed = failed || !ok;
            counted(ok, what);
        };
        for (const json& action : actions)
            pending.push_back(action);
        return waiting;
    }

    /// Answers and forgets the actions nobody played.
    std::size_t dropPending()
    {
        // Returns the count before clearing, so callers can report how many actions were lost.
        const std::size_t left = pending.size();
        pending.clear();
        return left;
    }

    void RunDialog(std::int16_t dialId) override
    {
        const DG::DialogState* dialog = DG::Testing::FindDialog(dialId);
        // An unknown dialog still gets a name, with an empty title.
        const std::string name = "dialog " + std::to_string(dialId) + " \"" + (dialog ? dialog->title : "") + "\"";
        *out << name << " opened\n";
        // Stops once an action closes the dialog; the remaining actions stay queued for the next
        // dialog. With [set, click OK, expect], a dialog closed by the click leaves the expect for
        // the dialog that opens after it.
        while (DG::Testing::IsDialogOpen(dialId) && !pending.empty()) {
            const json action = pending.front();
            pending.pop_front();
            play(dialId, action);
            // What the user meant to do next no longer follows.
            if (failed && !keepGoing)
                pending.clear();
        }
        // The dialog is still open only when the queue ran dry; that is a failure, and no "closed"
        // line is printed.
        if (DG::Testing::IsDialogOpen(dialId)) {
            report(false, name + " is left open: no action closes it");
            return;
        }
        *out << name << " closed\n";
    }

    std::int16_t AnswerAlert(const DG::AlertRecord& alert) override
    {
        // Consumes the front action only when it is an "answer"; otherwise the queue is untouched
        // and 0 is returned.
        if (pending.empty() || pending.front().value("do", "") != "answer")
            return 0;
        const json action = pending.front();
        pending.pop_front();
        *out << "> answer " << action.at("button").get<int>() << " to \"" << alert.text << "\"\n";
        return action.at("button").get<std::int16_t>();
    }

private:
    void play(std::int16_t dialId, const json& action)
    {
        const std::string kind = action.at("do").get<std::string>();
        // An item of a tab page shown in the dialog: the page is a dialog of its own.
        if (action.contains("page")) {
            const auto resource = action["page"].get<std::int16_t>();
            dialId = DG::Testing::FindDialogByResource(resource);
            // 0 means no open page has that resource; the action is reported and skipped.
            if (dialId == 0) {
                report(false, "no tab page " + std::to_string(resource) + " is open for " + kind);
                return;
            }
        }
        *out << "> " << kind;
        // The echo shows the item and, for labelled items, their text, e.g. `> click 1 "OK"`.
        if (action.contains("item"))
            *out << " " << itemOf(action) << labelOf(dialId, itemOf(action));
        for (const char* entered : {"text", "value", "entry"})
            if (action.contains(entered) && kind != "expect")
                *out << " = " << action[entered].dump();
        *out << "\n";
        // Stays true for expect, dump, hotKey, fileChoice and answer, which report their own
        // results or print them; only the branches that assign it can add a "cannot" failure.
        bool done = true;
        if (kind == "expect") {
            expect(dialId, action);
        } else if (kind == "dump") {
            *out << DG::Testing::Dump(dialId);
        } else if (kind == "set") {
            // "text" wins over "value" when both are given.
            done = action.contains("text")
                       ? DG::Testing::SetText(dialId, itemOf(action), action["text"].get<std::string>())
                       : DG::Testing::SetValue(dialId, itemOf(action), action.at("value").get<std::int32_t>());
        } else if (kind == "type") {
            done = DG::Testing::TypeText(dialId, itemOf(action), action.at("text").get<std::string>());
        } else if (kind == "choose") {
            // "text" wins over "entry"; entries count from 1.
            done = action.contains("text")
                       ? DG::Testing::ChooseText(dialId, itemOf(action), action["text"].get<std::string>())
                       : DG::Testing::Choose(dialId, itemOf(action), action.at("entry").get<std::int16_t>());
        } else if (kind == "check") {
            done = DG::Testing::Check(dialId, itemOf(action));
        } else if (kind == "toggle") {
            done = DG::Testing::Toggle(dialId, itemOf(action));
        } else if (kind == "click") {
            done = DG::Testing::Click(dialId, itemOf(action));
        } else if (kind == "doubleClick") {
            done = DG::Testing::DoubleClick(dialId, itemOf(action));
        } else if (kind == "closeBox") {
            done = DG::Testing::CloseBox(dialId);
        } else if (kind == "hotKey") {
            const json& key = action.at("key");
            // A text key uses its first character's code (an empty text makes at(0) throw); a
            // number is the code itself. Modifiers default to 0. Processed or not, only a line is
            // printed.
            const auto code =
                static_cast<std::int16_t>(key.is_string() ? key.get<std::string>().at(0) : key.get<int>());
            *out << (DG::Testing::PressHotKey(dialId, code, action.value("modifiers", std::int16_t{0}))
                         ? "  hot key processed\n"
                         : "  hot key not processed\n");
        } else if (kind == "resize") {
            const json& by = action.at("by");
            // "by" is [dh, dv]; fewer than two elements makes at throw.
            done = DG::Testing::Resize(dialId, by.at(0).get<std::int16_t>(), by.at(1).get<std::int16_t>());
        } else if (kind == "list-select") {
            std::vector<std::int16_t> rows;
            for (const json& row : action.at("rows"))
                rows.push_back(row.get<std::int16_t>());
            done = DG::Testing::SelectListRows(dialId, itemOf(action), rows);
        } else if (kind == "list-click") {
            done = DG::Testing::ClickListCell(dialId, itemOf(action), action.at("row").get<std::int16_t>(),
                                              action.at("column").get<std::int16_t>());
        } else if (kind == "cell-edit") {
            done = editCell(dialId, action);
        } else if (kind == "param") {
            // The value goes in as the user would type it: true becomes "on", 0.6 becomes "0.6".
            done = VBAL::Testing::EditRow(dialId, itemOf(action), action.at("row").get<std::int16_t>(),
                                          valueText(action.at("value")));
        } else if (kind == "fileChoice") {
            // The file the user picks in the next open or save dialog, in the host's root folder.
            const std::string path =
                (std::filesystem::path(IO::FileSystem::GetHostRoot()) / action.at("file").get<std::string>()).string();
            DG::FileDialog::ScriptChoice(path);
            *out << "  the next file dialog picks " << action.at("file").get<std::string>() << "\n";
        } else if (kind == "param-select") {
            done = VBAL::Testing::SelectRow(dialId, itemOf(action), action.at("row").get<std::int16_t>());
        } else if (kind == "tab") {
            done = DG::Testing::ClickTab(dialId, itemOf(action), action.at("tab").get<std::int16_t>());
        } else if (playTreeAction(dialId, kind, action, *out, done)) {
        } else if (kind == "answer") {
            // An "answer" that reaches play was not taken by AnswerAlert, so no alert was up.
            report(false, "\"answer\" while no alert is shown");
        } else {
            // An unknown kind is an error in the scenario, not a failed expectation.
            throw std::invalid_argument("unknown dialog action \"" + kind + "\"");
        }
        // E.g. a refused click reads "a user cannot click item 5 in dialog 3".
        if (!done)
            report(false, "a user cannot " + kind +
                              (action.contains("item") ? " item " + std::to_string(itemOf(action)) : "") +
                              (action.contains("text") ? " = " + action["text"].dump() : "") + " in dialog " +
                              std::to_string(dialId));
    }

    // The text a user reads on a button, a check box, a radio button or a
    // roll-down, quoted after a space; empty for other items.
    static std::string labelOf(std::int16_t dialId, std::int16_t id)
    {
        const DG::ItemState* item = DG::Testing::FindItem(dialId, id);
        // No item, or an item with empty text, gives no label.
        if (item == nullptr || item->text.empty())
            return {};
        switch (item->type) {
        case DG::ItemType::Button:
        case DG::ItemType::CheckBox:
        case DG::ItemType::RadioButton:
        case DG::ItemType::RollDown:
        // Icons show their text too, alongside the labelled controls.
        case DG::ItemType::Icon:
            return " \"" + item->text + "\"";
        default:
            return {};
        }
    }

    // The text a user enters for a value: a text as it is, a number as
    // written, a boolean as "on" or "off".
    static std::string valueText(const json& value)
    {
        // A string passes as is, a boolean as on/off, and anything else as its JSON text.
        if (value.is_string())
            return value.get<std::string>();
        if (value.is_boolean())
            return value.get<bool>() ? "on" : "off";
        return value.dump();
    }

    // Clicks the cell (row, column, from 1) of a list and types text over the
    // editor the list shows on that cell; false when it shows none.
    static bool editCell(std::int16_t dialId, const json& action)
    {
        const std::int16_t list = itemOf(action);
        const auto row = action.at("row").get<std::int16_t>();
        const auto column = action.at("column").get<std::int16_t>();
        // The click comes first because it is what makes the list show the cell's editor.
        if (!DG::Testing::ClickListCell(dialId, list, row, column))
            return false;
        const DG::ItemState* item = DG::Testing::FindItem(dialId, list);
        // Tabs count from 0 while columns count from 1, so a column past the last tab has no
        // editor.
        if (item == nullptr || column > static_cast<std::int16_t>(item->list.tabs.size()))
            return false;
        const std::int16_t editor = item->list.tabs[static_cast<std::size_t>(column - 1)].dialItem;
        // A tab whose dialItem is 0 has no editor on the cell.
        return editor != 0 && DG::Testing::SetText(dialId, editor, action.at("text").get<std::string>());
    }

    // The texts of a list's rows, cell by cell; a cell showing only an icon
    // gives "#" and the icon's resource id.
    static json rowsOf(const DG::ItemState& item)
    {
        json rows = json::array();
        for (const DG::ListRow& row : item.list.rows) {
            json cells = json::array();
            for (const DG::ListCell& cell : row.cells) {
                // A cell with text, or with neither text nor icon, gives its text, possibly empty;
                // only an icon-only cell gives "#" and the icon's resource id.
                if (!cell.text.empty() || cell.icon.IsEmpty()) {
                    cells.push_back(cell.text);
                    continue;
                }
                std::string shown("#");
                shown += std::to_string(cell.icon.GetResourceId());
                cells.push_back(shown);
            }
            rows.push_back(cells);
        }
        return rows;
    }

    void expect(std::int16_t dialId, const json& action)
    {
        const DG::DialogState* dialog = DG::Testing::FindDialog(dialId);
        if (action.contains("title"))
            report(dialog->title == action["title"].get<std::string>(), "dialog title \"" + dialog->title + "\"");
        if (!action.contains("items"))
            return;
        // Item ids are the object's keys as text; stoi turns "12" into item 12. Each wanted
        // property is reported on its own, so one item can pass some and fail others.
        for (const auto& [id, wanted] : action["items"].items()) {
            const DG::ItemState* item = DG::Testing::FindItem(dialId, static_cast<std::int16_t>(std::stoi(id)));
            if (item == nullptr) {
                report(false, "dialog " + std::to_string(dialId) + " has no item " + id);
                continue;
            }
            const std::string what = "item " + id + " ";
            const bool isPopUp = item->type == DG::ItemType::PopUp || item->type == DG::ItemType::UCPopup;
            if (wanted.contains("text")) {
                const std::string shown =
                    item->type == DG::ItemType::IntEdit ? std::to_string(item->value) : item->text;
                report(shown == wanted["text"].get<std::string>(), what + "text \"" + shown + "\"");
            }
            if (wanted.contains("value"))
                report(item->value == wanted["value"].get<std::int32_t>(),
                       what + "value " + std::to_string(item->value));
            if (wanted.contains("checked"))
                report((item->value != 0) == wanted["checked"].get<bool>(),
                       what + "checked " + std::to_string(item->value));
            // Only pop-ups have a selection; any other item fails the check whatever it holds.
            if (wanted.contains("selected"))
                report(isPopUp && item->selected == wanted["selected"].get<std::int16_t>(),
                       what + "selected " + std::to_string(item->selected));
            if (wanted.contains("selectedText")) {
                // Entries count from 1, so selected 2 reads entries[1]; a selection of 0 compares
                // as empty text.
                const std::string text = isPopUp && item->selected > 0
                                             ? item->entries[static_cast<std::size_t>(item->selected - 1)].text
                                             : std::string();
                report(text == wanted["selectedText"].get<std::string>(), what + "selected \"" + text + "\"");
            }
            if (wanted.contains("enabled"))
                report(item->enabled == wanted["enabled"].get<bool>(), what + (item->enabled ? "enabled" : "disabled"));
            if (wanted.contains("visible"))
                report(item->visible == wanted["visible"].get<bool>(), what + (item->visible ? "shown" : "hidden"));
            if (wanted.contains("rows"))
                report(rowsOf(*item) == wanted["rows"], what + "rows " + rowsOf(*item).dump());
        }
    }

    // Survives between steps, which lets a step without "menu" queue actions for dialogs opened
    // later.
    std::deque<json> pending;
    bool failed = false;
    bool keepGoing = false;
    std::ostream* out = nullptr;
    // Rebound by each queue call to wrap the current step's report.
    std::function<void(bool, const std::string&)> report;
};

ScenarioDriver& scenarioDriver()
{
    // One driver for the process, shared by playDialogStep and dropDialogActions.
    static ScenarioDriver driver;
    return driver;
}

}  // namespace

bool playDialogStep(const std::string& action, const json& step, StepContext& context)
{
    // Other actions are left to the other step players.
    if (action != "dialog")
        return false;
    ScenarioDriver& driver = scenarioDriver();
    // Installed on every dialog step, so it is in place before any modal dialog runs.
    DG::Testing::SetModalDriver(&driver);
    const std::size_t waiting = driver.queue(step.value("actions", json::array()), context);
    // Always reported: it passes when no earlier step left actions and fails with their count
    // otherwise.
    context.report(waiting == 0, std::to_string(waiting) + " dialog action(s) of an earlier step never played");
    if (!step.contains("menu"))
        return true;
    // The counts are taken before the menu runs, so only runs and diagnostics it caused are
    // checked.
    const std::size_t runsBefore = DG::Testing::GetRunRecords().size();
    const std::size_t diagnosticsBefore = DG::Testing::GetDiagnosticLog().size();
    context.result =
        chooseMenuItem(context.driver, step["menu"].get<std::int32_t>(), step.at("item").get<std::int32_t>());
    const auto& runs = DG::Testing::GetRunRecords();
    // No new run record means the menu item opened no modal dialog.
    if (runs.size() == runsBefore)
        context.report(false, "the menu item opened no modal dialog");
    // Actions the menu's dialogs did not play are dropped and counted as a failure, so they cannot
    // leak into later steps.
    const std::size_t left = driver.dropPending();
    context.report(left == 0, std::to_string(left) + " dialog action(s) never played");
    // A call the dialog library could not honour is a fault of the add-on.
    const auto& diagnostics = DG::Testing::GetDiagnosticLog();
    // Each diagnostic logged since the menu started becomes its own failure.
    for (std::size_t i = diagnosticsBefore; i < diagnostics.size(); ++i)
        context.report(false, "dialog library: " + diagnostics[i]);
    return true;
}

std::size_t dropDialogActions()
{
    return scenarioDriver().dropPending();
}

}  // namespace hostapp
