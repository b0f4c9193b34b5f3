/*
 * Builds a test add-on that the host loads through the two exported C functions, whose entry table
 * names createAddon and destroyAddon. createAddon initialises the framework, registers a new
 * TestAddon with the host and calls setUp, which fills tools with subscribers and subscribes each
 * in order. TestMenu's items run transactions of chosen kinds, throw, drive a progress window,
 * publish an event, and open two dialogs and a name request. Each outcome is printed as one line
 * of host debug output. ORVANTA_TEST_ADDON_MODE selects a failing start-up, and destroyAddon
 * deletes the add-on, clears the host's pointer and ends the framework.
 */
#include "TestAddon.h"

#include "attributes/ElementLink.h"
#include "project/EditManager.h"
#include "runtime/EntryHandlers.h"
#include "runtime/Host.h"
#include "runtime/MenuEvent.h"
#include "runtime/MenuSubscriber.h"
#include "runtime/ProgressWindow.h"
#include "runtime/ProjectEvent.h"
#include "runtime/ProjectSubscriber.h"
#include "project/Transaction.h"
#include "runtime/ErrorAlert.h"
#include "interface/TreeViewControl.h"
#include "interface/ItemReceiver.h"
#include "runtime/NotifyAlert.h"
#include "foundation/Formatting.h"
#include "foundation/TracedException.h"
#include "interface/CheckboxControl.h"
#include "interface/Dialog.h"
#include "interface/EditText.h"
#include "interface/IntText.h"
#include "interface/ItemMessage.h"
#include "interface/NameRequest.h"
#include "interface/ListControl.h"
#include "interface/ParameterEditEvent.h"
#include "interface/ParameterEditList.h"
#include "interface/PopupMenu.h"
#include "interface/Splitter.h"
#include "interface/TabControl.h"
#include "interface/RadioControl.h"
#include "runtime/Subscriber.h"
#include "parameters/BooleanParameter.h"
#include "parameters/IntegerParameter.h"
#include "parameters/LengthParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/StringParameter.h"
#include "parameters/TitleParameter.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern const GS::ResourceModule addonResources;

namespace testaddon {

namespace {

using orvanta::Host;
using orvanta::String;

// Set by createAddon before setUp and cleared by destroyAddon; menu item 4 publishes through it,
// and the menu is only subscribed after it is set.
TestAddon* theAddon = nullptr;

// False when the variable is unset; otherwise the whole value must equal mode, so "throwing" does
// not select "throw".
bool modeIs(const char* mode)
{
    const char* given = std::getenv("ORVANTA_TEST_ADDON_MODE");
    return given != nullptr && std::strcmp(given, mode) == 0;
}

// The added newline keeps each print on its own line of debug output.
void print(const String& text)
{
    Host::get().debugPrint(text + "\n");
}

// A transaction whose run the test chooses.
class TestTransaction : public orvanta::Transaction {
public:
    // Succeed answers 0, Fail a run error of 7, Throw a TracedException after noting element (1,0)
    // unlocked, and Nest runs a succeeding inner transaction first.
    enum class Kind { Succeed, Fail, Throw, Nest };

    TestTransaction(const char* name, Kind kind) : Transaction(String(name)), kind(kind) {}

    std::int32_t run() override
    {
        // Printing the number lets a test check how the host numbered this run, nested runs
        // included.
        print("run " + getName() + " number " + orvanta::toString(getNumber()));
        switch (kind) {
        case Kind::Succeed:
            return 0;
        case Kind::Fail:
            return 7;
        case Kind::Throw:
            // The unlock is noted before the throw so that the host's clean-up on the exception
            // path has something to lock again; menu item 8 prints the count left afterwards.
            getEditManager().noteUnlocked(orvanta::ElementLink(1, 0));
            throw orvanta::TracedException(String("test_failure"), String("TestTransaction::run"));
        case Kind::Nest: {
            TestTransaction inner("Inner Step", Kind::Succeed);
            // The inner result is ignored; the print that follows shows which transaction number
            // is active once the inner one has ended.
            Host::get().makeTransaction(inner);
            print("active " + orvanta::toString(Host::get().getActiveTransaction()));
            return 0;
        }
        }
        // Reached only for a value of kind outside the four enumerators.
        return 0;
    }

    void finished(bool success) override { print("finished " + getName() + (success ? " true" : " false")); }

private:
    Kind kind;
};

// Prints its name when offered an event of ('TEST','PRIO'); never handles it.
class PrioritySubscriber : public orvanta::Subscriber {
public:
    // The tools use priorities 1, 5, 5 and 9, so the print order shows both the ordering by
    // priority and how the two equal ones are ordered.
    PrioritySubscriber(const char* name, std::uint16_t priority) : name(name) { setPriority(priority); }

    void getKeys(std::vector<orvanta::EventKey>& keys) override { keys.push_back({'TEST', 'PRIO'}); }

    bool receive(const orvanta::Event&) override
    {
        print(String("offered to ") + name);
        // Always false, so each offer only prints and never claims the event.
        return false;
    }

private:
    const char* name;
};

class Refuser : public orvanta::Subscriber {
public:
    // Made and subscribed only in "refuse" mode, after every other tool.
    bool checkEnvironment() override { return false; }
};

class TestProjectSubscriber : public orvanta::ProjectSubscriber {
public:
    // Tries a transaction while a notification is being delivered and prints the event's host code
    // and whether the host let it run; answering false leaves the event unclaimed.
    bool handle(const orvanta::ProjectEvent& event) override
    {
        // Asking the host here lets a test nest another callback in this one.
        Host::get().isProjectOpen();
        TestTransaction transaction("Notification Step", TestTransaction::Kind::Succeed);
        const bool made = Host::get().makeTransaction(transaction);
        print("notification " + orvanta::toString(event.getHostCode()) + " transaction " + (made ? "ran" : "refused"));
        return false;
    }
};

// A dialog with one control of each basic kind; OK with an empty name is
// refused with an error alert, and the dialog stays open.
class TestDialog : public orvanta::Dialog {
public:
    TestDialog() : Dialog(32530, true) {}

    // The controls are bound to item ids 4, 6, 7, 8 and 10, with item 9 added to the radio group;
    // starting the name at "Untitled" lets OK succeed without typing.
    bool initialise() override
    {
        using orvanta::ControlLink;
        name = new orvanta::EditText(ControlLink(4, this));
        count = new orvanta::IntText(ControlLink(6, this));
        verbose = new orvanta::CheckboxControl(ControlLink(7, this));
        scope = new orvanta::RadioControl(ControlLink(8, this), 2, 1);
        scope->setItemId(9, 1);
        kind = new orvanta::PopupMenu(ControlLink(10, this), 0, -1);
        name->setItemText(String("Untitled"));
        return true;
    }

    void accept(const orvanta::Event& event) override
    {
        // An empty name shows the error and returns before summary is set, so summary stays empty;
        // the veto goes back as an ItemMessage delivered through the event.
        if (name->getItemText().isEmpty()) {
            orvanta::ErrorAlert().show(String("A name is needed."));
            std::shared_ptr<orvanta::Message> veto = std::make_shared<orvanta::ItemMessage>(0);
            orvanta::deliverMessage(event, veto);
            return;
        }
        // Reads as name, count, verbose or quiet, scope, then the popup's text, e.g. "Untitled,
        // count 3, quiet, scope 1, Wall" if those were the choices.
        summary = name->getItemText() + ", count " + orvanta::toString(count->getIntValue()) +
                  (verbose->isSelected(0) ? ", verbose" : ", quiet") + ", scope " +
                  orvanta::toString(scope->getSelected(0)) + ", " + kind->getSelectedText();
    }

    /// What OK took, empty until then.
    String summary;

private:
    orvanta::EditText* name = nullptr;
    orvanta::IntText* count = nullptr;
    orvanta::CheckboxControl* verbose = nullptr;
    orvanta::RadioControl* scope = nullptr;
    orvanta::PopupMenu* kind = nullptr;
};

// Counts the edits of a parameter edit list.
class EditCounter : public orvanta::Subscriber {
public:
    // Listens under ('INTF','ITEV') but counts only ParameterEditEvents, so other item events of
    // the dialog pass uncounted.
    void getKeys(std::vector<orvanta::EventKey>& keys) override { keys.push_back(orvanta::EventKey{'INTF', 'ITEV'}); }
    bool receive(const orvanta::Event& event) override
    {
        if (dynamic_cast<const orvanta::ParameterEditEvent*>(&event) != nullptr)
            ++edits;
        return false;
    }
    int edits = 0;
};

// A list whose second column is edited in place, a tab control with a panel
// on each tab, a splitter and a parameter edit list; OK reports the second
// column, the tab, the parameters and how many edits were raised.
class ListDialog : public orvanta::Dialog {
public:
    ListDialog() : Dialog(32531, true)
    {
        using orvanta::String;
        // member sets flags 1 and a description on a parameter and hands it over as a unique_ptr;
        // the title, label and visible entries are appended without it.
        auto member = [](orvanta::Parameter* parameter, const char* description) {
            parameter->setFlags(1);
            parameter->setDescription(String(description));
            return std::unique_ptr<orvanta::Parameter>(parameter);
        };
        parameters.append(std::make_unique<orvanta::TitleParameter>(String("Size")));
        parameters.append(member(new orvanta::IntegerParameter(String("width"), std::int16_t{7}), "Width"));
        parameters.append(member(new orvanta::LengthParameter(String("depth"), 0.5), "Depth"));
        parameters.append(std::make_unique<orvanta::StringParameter>(String("label"), String("door")));
        parameters.append(std::make_unique<orvanta::BooleanParameter>(String("visible"), false));
        // Subscribed here and unsubscribed in the destructor, so the counter stays subscribed for
        // the whole life of the dialog, accept included.
        subscribe(&counter);
    }
    ~ListDialog() override { unsubscribe(&counter); }

    bool initialise() override
    {
        using orvanta::ControlLink;
        using orvanta::ListControl;
        editor = new orvanta::EditText(ControlLink(3, this));
        // Three rows of two cells are filled below: column 0 with "Row n" and column 1 with "value
        // n", n counting from 1.
        list = new ListControl(ControlLink(4, this), 3, 2, ListControl::ColumnProperty());
        list->applyColumnProperties();
        list->setHeaderItemCount(2);
        list->setHeaderItemText(String("Name"), 0);
        list->setHeaderItemText(String("Value"), 1);
        for (std::int16_t row = 0; row < 3; ++row) {
            list->setCellText(String("Row ") + orvanta::toString(row + 1), row, 0);
            list->setCellText(String("value ") + orvanta::toString(row + 1), row, 1);
        }
        // Attaching the editor to column 1 makes the second column editable in place; accept later
        // reads that column back.
        list->setColumnProperties(editor, ListControl::ColumnProperty(), 1);
        tabs = new orvanta::TabControl(ControlLink(5, this), true, 2);
        tabs->setPanel(new orvanta::TabPanel(32532), 0);
        tabs->setPanel(new orvanta::TabPanel(32533), 1);
        // No pointer is kept; the splitter is only made.
        new orvanta::Splitter(ControlLink(6, this));
        parameterList = new orvanta::ParameterEditList(ControlLink(7, this), 0);
        tree = new orvanta::TreeViewControl(ControlLink(8, this));
        return true;
    }

    void opened() override
    {
        // Updates stay off while the row count and parameters are set, then one redraw happens
        // before they are turned on again.
        parameterList->setUpdateEnabled(false);
        parameterList->setItemCount(0, 1);
        parameterList->setParameters(parameters, -1);
        parameterList->redraw();
        parameterList->setUpdateEnabled(true);
        const auto add = [](orvanta::TreeViewControl::iterator parent, const char* text) {
            orvanta::TreeViewControl::iterator made = parent->appendChild();
            made->setText(String(text));
            return made;
        };
        // Builds Parts under the root iterator from begin(0), with children Doors (holding Door A
        // and Door B) and Windows.
        orvanta::TreeViewControl::iterator parts = tree->begin(0);
        parts->setText(String("Parts"));
        const orvanta::TreeViewControl::iterator doors = add(parts, "Doors");
        add(doors, "Door A");
        add(doors, "Door B");
        add(parts, "Windows");
    }

    void accept(const orvanta::Event&) override
    {
        // Joins column 1 of each row with commas, and a row with no setting adds an empty text;
        // untouched, this starts "value 1, value 2, value 3".
        for (std::int16_t row = 0; row < list->getItemCount(); ++row) {
            String text;
            if (const std::unique_ptr<orvanta::Setting> value = list->getSetting(row, 1))
                value->getText(text);
            summary += (row == 0 ? String() : String(", ")) + text;
        }
        // The selected tab is shown counting from 1.
        summary += String("; tab ") + orvanta::toString(tabs->getSelected(0) + 1);
        // Starting at 1 skips the Size title; each other parameter adds its name and text.
        for (std::size_t i = 1; i < parameters.size(); ++i)
            summary +=
                String(i == 1 ? "; " : ", ") + parameters[i]->getName() + String(" ") + parameters[i]->getText(0, 0);
        summary += String("; edits ") + orvanta::toString(counter.edits);
        String selected;
        // Items from begin(2) are joined as the selected names, and items from begin(3) are
        // counted as shown.
        for (auto item = tree->begin(2); item != tree->end(); ++item)
            selected += (selected.isEmpty() ? String() : String(", ")) + item->getText();
        std::int32_t shown = 0;
        for (auto item = tree->begin(3); item != tree->end(); ++item)
            ++shown;
        summary += String("; tree ") + selected + String(" of ") + orvanta::toString(shown) + String(" shown");
    }

    /// What OK took, empty until then.
    String summary;

private:
    orvanta::EditText* editor = nullptr;
    orvanta::ListControl* list = nullptr;
    orvanta::TabControl* tabs = nullptr;
    orvanta::ParameterEditList* parameterList = nullptr;
    orvanta::TreeViewControl* tree = nullptr;
    orvanta::ParameterList parameters;
    EditCounter counter;
};

// Refuses names that start with a blank.
class NameFilter : public orvanta::NameRequest::Filter {
public:
    bool accepts(const String& name, String& message) override
    {
        // An empty name passes; " Plan" fails with the message, while "Plan " passes, because only
        // a blank at position 0 counts.
        if (!name.isEmpty() && name.find(" ") == 0) {
            message = String("A name must not start with a blank.");
            return false;
        }
        return true;
    }
};

class TestMenu : public orvanta::MenuSubscriber {
public:
    TestMenu() : MenuSubscriber(32500, 32520) {}

    // Items 1 to 12 each do one thing and answer true; any other item answers false, so the event
    // stays unhandled.
    bool handle(const orvanta::MenuEvent& event) override
    {
        Host& host = Host::get();
        switch (event.getItem()) {
        case 1: {
            TestTransaction transaction("Test Step", TestTransaction::Kind::Succeed);
            host.makeTransaction(transaction);
            return true;
        }
        case 2:
            // Both throws, this TracedException and the int 42 of item 6, escape handle, leaving
            // the host to deal with a known and an unknown exception type.
            throw orvanta::TracedException(String("test_failure"), String("TestMenu::handle"));
        case 3: {
            // The loop checks for cancel before each of the three steps of the Counting phase; a
            // cancel prints and returns early, so skipPhases is not reached.
            auto window = orvanta::ProgressWindow::open(String("Testing"), 2);
            window->setPhase(String("Counting"), 3);
            for (int i = 0; i < 3; ++i) {
                if (window->isCancelled()) {
                    print("progress cancelled");
                    return true;
                }
                window->step();
            }
            window->skipPhases(1);
            print("progress done");
            return true;
        }
        case 4:
            // Publishes ('TEST','PRIO'), the key the four PrioritySubscribers take, so their
            // prints show the order of the offers.
            theAddon->publish(orvanta::Event(orvanta::EventKey{'TEST', 'PRIO'}));
            return true;
        case 5: {
            TestTransaction transaction("Outer Step", TestTransaction::Kind::Nest);
            host.makeTransaction(transaction);
            return true;
        }
        case 6:
            throw 42;
        case 7: {
            TestTransaction transaction("Failing Step", TestTransaction::Kind::Fail);
            host.makeTransaction(transaction);
            return true;
        }
        case 8: {
            TestTransaction transaction("Throwing Step", TestTransaction::Kind::Throw);
            host.makeTransaction(transaction);
            // The count is printed after makeTransaction returns, so it shows what the host left
            // after the throwing run.
            print("unlocked after " +
                  orvanta::toString(static_cast<std::int32_t>(transaction.getEditManager().getUnlockedCount())));
            return true;
        }
        case 9: {
            // A test may nest a callback in the 'PROJ' request between the two.
            TestTransaction first("First Step", TestTransaction::Kind::Succeed);
            host.makeTransaction(first);
            host.isProjectOpen();
            TestTransaction second("Second Step", TestTransaction::Kind::Succeed);
            host.makeTransaction(second);
            return true;
        }
        case 10: {
            TestDialog dialog;
            // Prints the answer first; only an accepted dialog shows its summary in a notify
            // alert.
            const std::int32_t result = dialog.open();
            print("dialog answered " + orvanta::toString(result));
            if (result == orvanta::Dialog::Accepted)
                orvanta::NotifyAlert().show(dialog.summary);
            return true;
        }
        case 12: {
            ListDialog dialog;
            const std::int32_t result = dialog.open();
            if (result == orvanta::Dialog::Accepted)
                orvanta::NotifyAlert().show(dialog.summary);
            return true;
        }
        case 11: {
            NameFilter filter;
            // The filter vets each name; the name is printed with " (cancelled)" added when the
            // request was cancelled.
            orvanta::NameRequest request(&filter, String(), String(), String("Plan"));
            const String name = request.getName();
            print("name " + name + (request.cancelled() ? " (cancelled)" : ""));
            return true;
        }
        default:
            return false;
        }
    }
};

// Entry table data: the add-on's name, a resource id, the factory, the destroyer and the resource
// module.
const orvanta::AddonEntry entry{"Halden Tools Migration", 32526, &createAddon, &destroyAddon, &addonResources};

}  // namespace

TestAddon::TestAddon() : identity(String("Halden Tools Migration")) {}

TestAddon::~TestAddon()
{
    // Runs in the body, so subscriptions are cleared while tools still holds the subscribers; the
    // vector is destroyed only after this body.
    clearSubscriptions();
}

const orvanta::AddonIdentity& TestAddon::getIdentity() const
{
    return identity;
}

// Fixed version string; getBuild likewise answers a fixed build.
String TestAddon::getVersion() const
{
    return String("1.03");
}

String TestAddon::getBuild() const
{
    return String("16");
}

bool TestAddon::keepsProjectVersion() const
{
    return true;
}

void TestAddon::launch()
{
    print("launch ran");
}

void TestAddon::setUp()
{
    // In "throw" mode, set-up fails before any tool is made, so nothing is subscribed.
    if (modeIs("throw"))
        throw std::runtime_error("set-up failed");
    tools.push_back(std::make_unique<TestMenu>());
    tools.push_back(std::make_unique<TestProjectSubscriber>());
    tools.push_back(std::make_unique<PrioritySubscriber>("low", 1));
    tools.push_back(std::make_unique<PrioritySubscriber>("first high", 5));
    tools.push_back(std::make_unique<PrioritySubscriber>("second high", 5));
    tools.push_back(std::make_unique<PrioritySubscriber>("highest", 9));
    if (modeIs("refuse"))
        tools.push_back(std::make_unique<Refuser>());
    // Subscribes in the order of tools; in "refuse" mode the Refuser is last.
    for (const auto& tool : tools)
        subscribe(tool.get());
}

std::int32_t createAddon()
{
    // A nonzero code from the framework is passed on unchanged, and no add-on is made.
    const std::int32_t code = orvanta::initialiseFramework(false);
    if (code != 0)
        return code;
    // "factory" mode answers 1 after the framework is initialised, without making the add-on.
    if (modeIs("factory"))
        return 1;
    theAddon = new TestAddon;
    // The add-on is registered with the host before setUp, so theAddon and the host's pointer are
    // both set while tools are subscribed.
    Host::setAddon(theAddon);
    theAddon->setUp();
    return 0;
}

std::int32_t destroyAddon()
{
    // Deleting first runs the destructor's clearSubscriptions while the host still points at the
    // add-on; the framework's end code is the answer.
    delete theAddon;
    theAddon = nullptr;
    Host::setAddon(nullptr);
    return orvanta::terminateFramework();
}

}  // namespace testaddon

// Hands the host's function table to the framework; default visibility keeps both functions
// exported by name.
extern "C" __attribute__((visibility("default"))) std::int32_t OrvantaAddonImportHostTable(const API::HostTable* table)
{
    return orvanta::importHostTable(table);
}

extern "C" __attribute__((visibility("default"))) std::int32_t OrvantaAddonExportEntryTable(API::EntryTable* table)
{
    // Fills the host's entry table from entry.
    return orvanta::exportEntryTable(table, testaddon::entry);
}
