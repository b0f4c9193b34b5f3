// Event keys and the texts the event log records.

#include "parameters/CommandEvent.h"
#include "runtime/DatabaseEvent.h"
#include "runtime/Event.h"
#include "runtime/File3DEvent.h"
#include "runtime/FileEvent.h"
#include "runtime/HostEvent.h"
#include "runtime/MenuEvent.h"
#include "runtime/ProjectEvent.h"
#include "foundation/DataFile.h"
#include "host/modeler/Sight.h"
#include "parameters/LongParameter.h"
#include "parameters/StringParameter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using orvanta::EventKey;
using orvanta::String;

// Collects the event's describe output into a String and returns it as a std::string, so EXPECT_EQ
// can compare it with a plain literal.
std::string describe(const orvanta::Event& event)
{
    String text;
    event.describe(text);
    return text.cStr();
}

// The key compares class first and looks at the code only on a tie, so {1, 0xFFFFFFFF} sorts
// before {2, 0} although its code is far larger. The class 0x80000000 is taken as a large unsigned
// number, not a negative one, so it follows 0x7FFFFFFF.
TEST(EventKey, OrdersByClassThenCodeAsUnsignedNumbers)
{
    EXPECT_TRUE((EventKey{1, 0xFFFFFFFFu} < EventKey{2, 0}));
    EXPECT_TRUE((EventKey{0x7FFFFFFFu, 5} < EventKey{0x80000000u, 0}));
    // With both classes equal, the order falls to the two codes, which are multi-character
    // literals compared as integers.
    EXPECT_TRUE((EventKey{'HOST', 'MENU'} < EventKey{'HOST', 'PRJT'}));
    EXPECT_FALSE((EventKey{'HOST', 'MENU'} < EventKey{'HOST', 'MENU'}));
    EXPECT_TRUE((EventKey{'HOST', 'MENU'} == EventKey{'HOST', 'MENU'}));
}

TEST(Event, DescribesItsKeyAndHostCode)
{
    // The Case holds a reference, so every event in the list must outlive the loop; each one is
    // declared as a local just below.
    struct Case {
        const orvanta::Event& event;
        const char* text;
    };
    // A plain Event describes only its source and type. The host-event subclasses add a Method
    // field, printed as eight hex digits.
    const orvanta::Event plain(EventKey{'MGRE', 'MROE'});
    // The menu id and item do not reach the Method field, which prints 0x00000000 for this event.
    const orvanta::MenuEvent menu(32500, 3);
    const orvanta::ProjectEvent project(0x10000);
    // -1 prints as 0xFFFFFFFF, the 32-bit pattern of the value, not as a signed number.
    const orvanta::DatabaseEvent database(-1);
    // The constructor numbers of the two file events do not reach Method either: both describe
    // with host code 0, and File3DEvent reports the same FILE type as FileEvent.
    const orvanta::FileEvent file(String("model.ifc"), -7, nullptr, 3, -4);
    const orvanta::File3DEvent file3D(String("model.ifc"), 2, nullptr, 0, 0, nullptr);
    // A default Event has the zero key and no source.
    const orvanta::Event none;
    for (const Case& c :
         {Case{plain, "Source: MGRE\tType:MROE"}, Case{menu, "Source: HOST\tType:MENU\tMethod: 0x00000000"},
          Case{project, "Source: HOST\tType:PRJT\tMethod: 0x00010000"},
          Case{database, "Source: HOST\tType:DBEV\tMethod: 0xFFFFFFFF"},
          Case{file, "Source: HOST\tType:FILE\tMethod: 0x00000000"},
          Case{file3D, "Source: HOST\tType:FILE\tMethod: 0x00000000"}}) {
        EXPECT_EQ(describe(c.event), c.text);
    }
    // Checked through the HostEvent base, to show that both file kinds give the same key, host
    // code and null source through the base interface.
    const orvanta::HostEvent* const fileEvents[] = {&file, &file3D};
    for (const orvanta::HostEvent* event : fileEvents) {
        EXPECT_EQ(event->getKey(), (EventKey{'HOST', 'FILE'}));
        EXPECT_EQ(event->getHostCode(), 0);
        EXPECT_EQ(event->getSource(), nullptr);
    }
    EXPECT_EQ(none.getKey(), (EventKey{0, 0}));
    EXPECT_EQ(none.getSource(), nullptr);
}

// Passing 0 for both code and version yields 'EVNT' and version 1. A non-zero code and version are
// kept as given, and the list starts empty.
TEST(CommandEvent, WithoutParametersTheCodeIsEvntAndTheVersionOne)
{
    const orvanta::CommandEvent event(0, 0, nullptr, nullptr, 0);
    EXPECT_EQ(event.getCommandCode(), static_cast<std::uint32_t>('EVNT'));
    EXPECT_EQ(event.getCommandVersion(), 1);
    const orvanta::CommandEvent given('GSUP', 2, nullptr, nullptr, 0);
    EXPECT_EQ(given.getCommandCode(), static_cast<std::uint32_t>('GSUP'));
    EXPECT_EQ(given.getCommandVersion(), 2);
    EXPECT_EQ(given.size(), 0u);
}

// The copy is made before clear, so a copy that shared parameter objects with the original would
// be left empty or dangling. Size 2 and the readable "Wall" show that the copy owns its own
// parameters.
TEST(CommandEvent, CopiesItsParametersDeeply)
{
    orvanta::CommandEvent event('GSUP', 1, nullptr, nullptr, 0);
    event.append(std::make_unique<orvanta::LongParameter>(String("count"), 4));
    event.append(std::make_unique<orvanta::StringParameter>(String("name"), String("Wall")));
    const orvanta::CommandEvent copy(event);
    event.clear();
    ASSERT_EQ(copy.size(), 2u);
    const auto* name = dynamic_cast<const orvanta::StringParameter*>(copy.findParameter(String("name")));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getValue(), "Wall");
    // at counts from 0, so with two parameters index 2 is past the end and answers null.
    EXPECT_EQ(copy.at(2), nullptr);
    EXPECT_EQ(copy.findParameter(String("other")), nullptr);
    EXPECT_EQ(copy.getKey(), (EventKey{'HOST', 'CMND'}));

    // Assigning the event to a plain ParameterList copies only the list part. The differing at(0)
    // pointers show that the parameters are cloned, not shared.
    orvanta::ParameterList assigned;
    assigned = copy;
    // After this the list must still hold both of its parameters.
    assigned = *&assigned;  // a self-assignment the compiler lets through
    EXPECT_EQ(assigned.size(), 2u);
    EXPECT_NE(assigned.at(0), copy.at(0));
}

// A data file that counts the live files made from it, its clones included.
class CountedFile : public orvanta::DataFile {
public:
    // live is held by reference, so every instance, clones included, updates the one counter owned
    // by the test.
    CountedFile(const std::string& path, int& live) : DataFile(String(path.c_str()), ReadMode), live(live) { ++live; }
    // A copy shares the counter and counts itself as live, so each clone raises the count by one.
    CountedFile(const CountedFile& other) : DataFile(other), live(other.live) { ++live; }
    // Assignment is deleted, since a reference member cannot be reseated.
    CountedFile& operator=(const CountedFile&) = delete;
    ~CountedFile() override { --live; }
    // An event copy that duplicates its file through clone raises the count here, which the
    // deletion test relies on.
    CountedFile* clone() const override { return new CountedFile(*this); }

private:
    // Refers to the test's counter, which must outlive every CountedFile.
    int& live;
};

// Reads from the current position to the end. Size minus position gives the count, so for "solid"
// at position 0 it reads 5 - 0 = 5 characters.
std::string readAll(orvanta::DataFile& file)
{
    String text;
    std::int32_t count = file.getSize() - static_cast<std::int32_t>(file.getPosition());
    EXPECT_TRUE(file.readText(text, count));
    return text.cStr();
}

// Because the copy reads the whole "solid" after the original has skipped 2 bytes, the copy must
// have opened its own DataFile with its own position. That file stays usable after the original
// event and its file are destroyed.
TEST(FileEvent, ACopyHasItsOwnDataFileOfTheSameFile)
{
    TemporaryFolder folder;
    const std::string path = folder.write("model.ifc", "solid");
    auto event = std::make_unique<orvanta::FileEvent>(
        String("export"), 12, std::make_unique<orvanta::DataFile>(String(path.c_str()), orvanta::DataFile::ReadMode),
        -3, 40);
    // Moves only the original's position to 2. A copy that shared this file would start reading at
    // "lid".
    ASSERT_EQ(event->getFile()->skip(2), 2) << "the original's position is its own";

    const orvanta::FileEvent copy(*event);
    ASSERT_NE(copy.getFile(), nullptr);
    EXPECT_NE(copy.getFile(), event->getFile());
    EXPECT_EQ(copy.getFile()->getLocation(), event->getFile()->getLocation());
    EXPECT_EQ(copy.getText(), "export");
    EXPECT_EQ(copy.getValue(), 12);
    EXPECT_EQ(copy.getFirstValue(), -3);
    EXPECT_EQ(copy.getSecondValue(), 40);
    EXPECT_EQ(copy.getKey(), (EventKey{'HOST', 'FILE'}));

    // The copy reads the file from its start, and still can once the original is gone.
    event.reset();
    EXPECT_EQ(readAll(*copy.getFile()), "solid");

    // An event without a file copies to an event without a file.
    const orvanta::FileEvent withoutFile(String(), 0, nullptr, 0, 0);
    EXPECT_EQ(orvanta::FileEvent(withoutFile).getFile(), nullptr);
}

// Event makes 1; its copy clones to 2; threeD makes 3 and its copy 4. Closing the inner scope
// destroys those three and brings the count back to 1, and the outer scope ends at 0.
TEST(FileEvent, EachEventDeletesItsOwnFile)
{
    TemporaryFolder folder;
    const std::string path = folder.write("plan.dwg", "lines");
    int live = 0;
    {
        const orvanta::FileEvent event(String(), 0, std::make_unique<CountedFile>(path, live), 0, 0);
        EXPECT_EQ(live, 1);
        {
            const orvanta::FileEvent copy(event);
            EXPECT_EQ(live, 2);
            const orvanta::File3DEvent threeD(String(), 0, std::make_unique<CountedFile>(path, live), 0, 0, nullptr);
            const orvanta::File3DEvent threeDCopy(threeD);
            EXPECT_EQ(live, 4);
        }
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
}

// use_count traces ownership. The test's pointer plus the event make 2, and the copy makes 3.
// Destroying the event brings it back to 2. Once the test drops its own pointer, only the copy
// keeps the Sight alive, and leaving the scope expires the weak watch.
TEST(File3DEvent, SharesTheHostsSightAndReleasesIt)
{
    // The serial 8 is read back later through getSerial, showing that the surviving copy still
    // reaches the same object.
    auto sight = std::make_shared<Modeler::Sight>(8);
    const std::weak_ptr<Modeler::Sight> watch = sight;
    {
        auto event = std::make_unique<orvanta::File3DEvent>(String("view"), 1, nullptr, 0, 0, sight);
        EXPECT_EQ(event->getSight(), sight);
        EXPECT_EQ(sight.use_count(), 2);
        const orvanta::File3DEvent copy(*event);
        EXPECT_EQ(copy.getSight(), sight) << "shared, not copied";
        EXPECT_EQ(copy.getText(), "view");
        EXPECT_EQ(sight.use_count(), 3);
        event.reset();
        EXPECT_EQ(sight.use_count(), 2);
        sight.reset();
        ASSERT_FALSE(watch.expired()) << "the copy still holds it";
        EXPECT_EQ(copy.getSight()->getSerial(), 8);
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace

#include "host/dg/DialogTypes.h"
#include "interface/FocusEvent.h"
#include "interface/ItemReceiver.h"
#include "interface/KeyEvent.h"
#include "interface/InterfacePanel.h"
#include "interface/ItemMessage.h"

namespace {

// A panel open as the host dialog of its resource id.
class OpenPanel : public orvanta::InterfacePanel {
public:
    // Sets its dialog id to its own resource id, so the registry can find it by that number.
    // getHostPanel answers null, so no host dialog is involved.
    explicit OpenPanel(std::int16_t id) : InterfacePanel(id) { setDialogId(id); }
    DG::Panel* getHostPanel() const override { return nullptr; }
};

TEST(InterfaceEvent, DescribesMethodAndItemAndFindsItsPanel)
{
    // The registry is created before the panel, so the panel can be found by its id. It is deleted
    // at the end, after which lookups find nothing.
    orvanta::InterfacePanel::createRegistry();
    OpenPanel panel(32600);
    const orvanta::ControlLink link(-3, &panel);
    const orvanta::FocusEvent focus(link, nullptr);
    // Method 9 is this focus event's code, and Item is the link's item id -3.
    EXPECT_EQ(describe(focus), "Source: INTF\tType:FOEV\tMethod: 0x00000009\tItem: -3");
    EXPECT_EQ(focus.getPanel(), &panel);
    EXPECT_EQ(focus.getLink().getPanelId(), 32600);
    EXPECT_EQ(focus.getControl(), nullptr);
    EXPECT_FALSE(focus.hasFocus());
    int anything = 0;
    // The longer constructor, given a method code and a non-null data pointer, reports focus,
    // unlike the two-argument form above.
    EXPECT_TRUE(orvanta::FocusEvent(link, nullptr, 9, &anything).hasFocus());
    EXPECT_EQ(orvanta::InterfacePanel::findPanel(32600), &panel);
    // A link made from an item id alone has no panel, so its panel id reads 0.
    EXPECT_EQ(orvanta::ControlLink(4).getPanelId(), 0);

    // A host dialog item finds the registered panel of its dialog id.
    const orvanta::ControlLink fromHost(DG::Item{32600, 7});
    // Built from a host item, the link looks up the dialog id in the registry, so it equals a link
    // made directly from the same item and panel.
    EXPECT_EQ(fromHost, orvanta::ControlLink(7, &panel));
    // An unregistered dialog id keeps the item id but leaves the panel null.
    const orvanta::ControlLink unknown(DG::Item{32601, 7});
    EXPECT_EQ(unknown.getPanel(), nullptr);
    EXPECT_EQ(unknown.getItemId(), 7);
    orvanta::InterfacePanel::deleteRegistry();
    // Once deleteRegistry has run, the lookup that succeeded above finds nothing.
    EXPECT_EQ(orvanta::ControlLink(DG::Item{32600, 7}).getPanel(), nullptr) << "no registry";
}

// The character is the value's low byte, sign-extended to 16 bits. The low byte of 0x1E9 is 0xE9,
// whose high bit is set, so it reads 0xFFE9. The low byte of 0x141 is 0x41, with the high bit
// clear, so it reads 0x41.
TEST(KeyEvent, TheCharacterIsTheSignExtendedLowByteOfTheValue)
{
    const orvanta::ControlLink link(2);
    DG::CharEnterEvent entered;
    entered.source = DG::Item{32600, 2};
    entered.charCode = 'a';
    EXPECT_EQ(orvanta::KeyEvent(link, nullptr, entered).getCharacterCode(), 'a');
    // An event built from a CharEnterEvent carries method code 10.
    EXPECT_EQ(orvanta::KeyEvent(link, nullptr, entered).getMethodCode(), 10);
    const orvanta::KeyEvent high(link, nullptr, 12, 0x1E9);
    EXPECT_EQ(high.getCharacterCode(), 0xFFE9);
    // The raw value is kept unchanged as the data pointer.
    EXPECT_EQ(high.getData(), reinterpret_cast<void*>(0x1E9));
    EXPECT_EQ(orvanta::KeyEvent(link, nullptr, 12, 0x141).getCharacterCode(), 0x41);
}

// deliverMessage hands an ItemMessage's value to the event's receiver and clears the caller's
// shared_ptr. With no other owner left, the message is destroyed, as the weak watch shows.
TEST(ItemReceiver, TakesTheValueOfAnItemMessageDelivered)
{
    orvanta::ItemReceiver receiver(5);
    const orvanta::KeyEvent event(orvanta::ControlLink(1), &receiver, DG::CharEnterEvent{{0, 1}, 'x'});
    std::shared_ptr<orvanta::Message> message = std::make_shared<orvanta::ItemMessage>(17);
    const std::weak_ptr<orvanta::Message> watch = message;
    orvanta::deliverMessage(event, message);
    EXPECT_EQ(receiver.getValue(), 17);
    EXPECT_EQ(message, nullptr);
    EXPECT_TRUE(watch.expired());

    // A plain Message is not an ItemMessage, so the receiver keeps 17.
    message = std::make_shared<orvanta::Message>();
    orvanta::deliverMessage(event, message);
    EXPECT_EQ(receiver.getValue(), 17) << "other messages change nothing";
    message = std::make_shared<orvanta::ItemMessage>(3);
    // A default Event has no receiver, yet the caller's pointer is still cleared.
    orvanta::deliverMessage(orvanta::Event(), message);
    EXPECT_EQ(message, nullptr) << "released without a receiver too";
}

}  // namespace
