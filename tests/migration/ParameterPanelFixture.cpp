/*
 * Builds the library parts and the object configuration that the parameter-panel tests share,
 * opens the host dialog around a test body, and reads the panel's dialog items back for
 * assertions. SetUp adds the parts before the base fixture's SetUp runs, then resets the dialog
 * testing state, creates the script and pairs three originals with their replacements. It also
 * adds one pairing whose replacement part is never added to the library. withPanel queues a script
 * step for the host resource that runs the test body and then clicks item 2 to end the modal
 * dialog. TearDown destroys the dialog first, then checks that every queued step ran and that no
 * dialog diagnostics were recorded.
 */
#include "ParameterPanelFixture.h"

#include "interface/ParameterEditList.h"
#include "elements/ComponentLink.h"
#include "standin/vbal/Testing.h"

namespace migrationtest {

namespace {

using orvanta::String;

// The sizes every part has.
std::vector<API::StoredParameter> sizes()
{
    // Every part's parameter list begins with these three, in this order, so A, B and ZZYZX head
    // every listing in the tests.
    return {storedParameter(API::ParLengthType, "A", "Width", {}, {1.0}),
            storedParameter(API::ParLengthType, "B", "Depth", {}, {0.5}),
            storedParameter(API::ParLengthType, "ZZYZX", "Height", {}, {0.9})};
}

// The shared sizes come first and the extra parameters follow in their given order. The list order
// the panel tests expect relies on this.
std::vector<API::StoredParameter> withSizes(std::vector<API::StoredParameter> more)
{
    std::vector<API::StoredParameter> all = sizes();
    for (API::StoredParameter& parameter : more)
        all.push_back(std::move(parameter));
    return all;
}

}  // namespace

// columns is 0 unless given. The two text arrays in SetUp pass 2, with four texts each.
API::StoredParameter storedParameter(std::uint32_t type, const std::string& name, const std::string& description,
                                     std::vector<std::string> texts, std::vector<double> numbers, std::int32_t columns)
{
    API::StoredParameter parameter;
    parameter.type = type;
    parameter.name = name;
    parameter.description = description;
    parameter.texts = std::move(texts);
    parameter.numbers = std::move(numbers);
    parameter.columns = columns;
    return parameter;
}

void PanelFixture::SetUp()
{
    // The chair pair is chosen for the action tests. matText has the same name and type on both
    // sides. legs is an integer on one side and a real on the other. label, grid and frameWidth
    // exist only in the replacement. cells and note, the latter with an empty description, exist
    // only in the original.
    addPart("Old Chair", withSizes({storedParameter(API::ParTextType, "matText", "Material", {"oak"}),
                                    storedParameter(API::ParIntegerType, "legs", "Legs", {}, {4}),
                                    storedParameter(API::ParTextType, "cells", "Cells", {"a", "b", "c", "d"}, {}, 2),
                                    storedParameter(API::ParTextType, "note", "", {"n"})}));
    addPart("New Chair", withSizes({storedParameter(API::ParTextType, "matText", "Material", {"pine"}),
                                    storedParameter(API::ParRealType, "legs", "Legs", {}, {4}),
                                    storedParameter(API::ParTextType, "label", "", {""}),
                                    storedParameter(API::ParTextType, "grid", "Grid", {"1", "2", "3", "4"}, {}, 2),
                                    storedParameter(API::ParLengthType, "frameWidth", "Frame", {}, {0.05})}));
    addPart("Old Table", withSizes({storedParameter(API::ParTextType, "label", "", {"t"})}));
    addPart("New Table", withSizes({storedParameter(API::ParTextType, "label", "", {"u"})}));
    addPart("Old Lamp", sizes());
    addPart("Plain Part", sizes());
    // Called only after the parts are added to the project's library.
    MigrationInProcess::SetUp();
    DG::Testing::Reset();
    script = std::make_unique<DialogScript>();
    // A single configuration object, shared with each host dialog, so pairing changes made through
    // the panel are visible to the tests afterwards.
    configuration = std::make_shared<migration::ObjectConfiguration>(String("Chairs"));
    configurationGuid.generate();
    for (const auto& [original, replacement] :
         {std::pair{"Old Chair", "New Chair"}, std::pair{"Old Table", "New Table"},
          std::pair{"Old Lamp", "Plain Part"}}) {
        // Each replacement is linked by name with the object kind. The replacement's part is in
        // the library, so the panel can load it.
        configuration->makePairing(String(original),
                                   orvanta::ComponentLink(String(replacement), orvanta::ComponentLink::ObjectKind));
    }
    // A pairing whose replacement is not among the loaded libraries.
    migration::ObjectPairing& missing =
        configuration->makePairing(String("Old Sofa"), orvanta::ComponentLink(String("Missing Part"), 4));
    // The mapped name is set to the replacement's name. The part itself is never added to the
    // library.
    missing.setMappedName(String("Missing Part"));
}

void PanelFixture::TearDown()
{
    // The dialog goes first so that anything its destruction queues or reports is counted in the
    // checks below.
    dialog.reset();
    EXPECT_TRUE(script->finished()) << "a queued dialog action did not run";
    script.reset();
    // Any diagnostic recorded by the dialog testing layer during the test fails it here.
    EXPECT_EQ(DG::Testing::GetDiagnostics().Total(), 0);
    MigrationInProcess::TearDown();
}

// Answers whatever the library's addPart answers for the new part.
std::int32_t PanelFixture::addPart(const std::string& name, std::vector<API::StoredParameter> parameters,
                                   std::int32_t kind)
{
    API::StoredPart part;
    part.kind = kind;
    part.documentName = name;
    part.parameters = std::move(parameters);
    return project().getLibrary().addPart(part);
}

// Use only with an original that SetUp paired: the result of findPairing is dereferenced without a
// check.
migration::ObjectPairing& PanelFixture::pairing(const char* name)
{
    return *configuration->findPairing(String(name));
}

// A null original gives the dialog no pairing. The queued step captures test by reference, which
// stays valid because the modal open() returns only after that step has run and clicked item 2.
void PanelFixture::withPanel(const char* original, const std::function<void(std::int16_t page)>& test)
{
    dialog = std::make_unique<PanelHostDialog>();
    dialog->pairing = original != nullptr ? configuration->findPairing(String(original)) : nullptr;
    dialog->guid = configurationGuid;
    dialog->configuration = configuration;
    dialog->database = &database;
    script->then(PanelHostResource, [this, &test](std::int16_t id) {
        test(panel().getDialogId());
        DG::Testing::Click(id, 2);
    });
    dialog->open();
}

// A panel with no shown list answers no names. Otherwise the names come in the list's order.
std::vector<std::string> PanelFixture::listedNames()
{
    std::vector<std::string> names;
    if (const auto& shown = panel().getShownList())
        for (std::size_t index = 0; index < shown->size(); ++index)
            names.emplace_back(shown->at(index)->getName().cStr());
    return names;
}

// List rows are numbered from 1, so the index of the matching name is shifted by one. The ASSERT
// and FAIL end only this helper, and the failure is recorded for the calling test.
void PanelFixture::selectParameter(std::int16_t page, const std::string& name)
{
    const std::vector<std::string> names = listedNames();
    for (std::size_t row = 0; row < names.size(); ++row) {
        if (names[row] == name) {
            ASSERT_TRUE(VBAL::Testing::SelectRow(page, migration::ParameterPanel::ListItem,
                                                 static_cast<std::int16_t>(row + 1)));
            return;
        }
    }
    FAIL() << name << " is not listed";
}

std::vector<std::string> PanelFixture::entryTexts(std::int16_t page, std::int16_t item)
{
    std::vector<std::string> texts;
    // A separator entry is reported as "-" so separators can be checked by position in the
    // expected lists.
    for (const DG::PopUpEntry& entry : DG::Testing::FindItem(page, item)->entries)
        texts.push_back(entry.separator ? "-" : entry.text);
    return texts;
}

std::string PanelFixture::selectedText(std::int16_t page, std::int16_t item)
{
    const DG::ItemState* state = DG::Testing::FindItem(page, item);
    // selected counts entries from 1. A value of 0 or below means nothing is selected and gives an
    // empty text.
    if (state->selected <= 0)
        return "";
    return state->entries[static_cast<std::size_t>(state->selected - 1)].text;
}

bool PanelFixture::shown(std::int16_t page, std::int16_t item)
{
    return DG::Testing::FindItem(page, item)->visible;
}

std::vector<orvanta::Guid> PanelFixture::migrationsOf(const char* original)
{
    const migration::ParameterMigrationList& list = pairing(original).getParameterMigrations();
    // Copies the pairing's Guids in list order, so tests can compare them after the dialog has
    // closed.
    return std::vector<orvanta::Guid>(list.begin(), list.end());
}

}  // namespace migrationtest
