// What the add-on's loaded library gives the styles: the library
// configuration part, the starter styles and the interface images, and the
// "Update Styles" walk.

#include "support/InProcessFixture.h"
#include "support/StyleRecord.h"

#include "host/api/ElementRecords.h"
#include "standin/HostProject.h"
#include "host/dg/Alert.h"
#include "project/EditManager.h"
#include "elements/Object.h"
#include "runtime/Host.h"
#include "presets/OrvantaLibrary.h"
#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "parameters/IntegerParameter.h"
#include "parameters/StringArrayParameter.h"
#include "parameters/StringParameter.h"
#include "presets/PresetDatabase.h"
#include "persistence/UserDatabaseCollection.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"
#include "presets/PresetList.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace envtest {
namespace {

using orvanta::PresetDatabase;
using orvanta::String;

// Each test starts with the preset registry holding the Style prototype alone and ends with the
// registry closed, so no registered type outlives the test.
class LibraryStyles : public InProcess {
protected:
    void SetUp() override
    {
        InProcess::SetUp();
        // Closing first drops any types left registered before this test.
        PresetDatabase::closeRegistry();
        std::unique_ptr<orvanta::PresetRecord> prototype = std::make_unique<Style>();
        PresetDatabase::registerPresetType(prototype, String("Style Part"), String(), 2);
    }
    void TearDown() override
    {
        PresetDatabase::closeRegistry();
        InProcess::TearDown();
    }

    std::string write(const std::string& name, const std::string& bytes)
    {
        // Files go under the fixture's root directory and are written in binary, so the bytes
        // match exactly.
        const std::string path = root + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as bytes.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Adds a loaded part of kind 10 whose file holds bytes.
    void addPart(const std::string& name, const std::string& bytes)
    {
        API::StoredPart part;
        part.kind = 10;
        part.documentName = name;
        part.fileName = name + ".xml";
        // The part's location points at the written file, named after the document with ".xml"
        // added.
        part.location = write(part.fileName, bytes);
        host.getProject().getLibrary().addPart(part);
    }
    // The export file of one style record named name.
    static std::string stylesFile(const char* name)
    {
        // Builds one record in a fresh database, ships it into a collection and writes it with
        // declaration, indentation, line breaks and prefixes on.
        PresetDatabase source;
        source.createRecord(orvanta::Guid(), String(name), orvanta::Guid());
        orvanta::UserDatabaseCollection collection;
        source.ship(collection, false, {});
        String text;
        {
            orvanta::DataBufferOut stream;
            stream.setTarget(text);
            orvanta::XMLWriter writer(&stream);
            writer.write(collection, true, true, true, true);
        }
        return text.cStr();
    }
    static std::vector<std::string> names(const PresetDatabase& database)
    {
        // Names come in the order getRecords gives them.
        std::vector<std::string> result;
        for (const auto& entry : database.getRecords())
            result.push_back(entry.second->getName().cStr());
        return result;
    }
};

TEST_F(LibraryStyles, TheConfigurationPartNamedAfterTheAddonIsReadOnce)
{
    // The part holds library version 7, the platform signature and one style preset.
    addPart("Unit Library Configuration",
            "<orvantaLibrary><version>7</version><platform><version>2.5</version>"
            "<signature host=\"ArchiCAD\" version=\"24\"/></platform>"
            "<presetList><preset type=\"style\" menuName=\"m\"/></presetList></orvantaLibrary>");
    orvanta::OrvantaLibrary& library = addon().getLibrary();
    library.load(addon().getIdentity());
    EXPECT_EQ(library.getVersion(), 7u);
    EXPECT_EQ(library.getPresets().size(), 1u);
    // No alert is recorded, so the library's platform signature raises no complaint.
    EXPECT_TRUE(DG::AlertScript::GetRecords().empty()) << "the library matches the add-on";

    // Emptying the presets and loading again shows whether the file was read a second time: had it
    // been, the preset list would be filled again.
    library.getPresets().resetValue();
    library.load(addon().getIdentity());
    EXPECT_TRUE(library.getPresets().empty()) << "an unchanged file is not read again";
}

TEST_F(LibraryStyles, StarterStylesOfTheHostsLanguageComeFirst)
{
    const std::string language = orvanta::Host::get().getLanguage().cStr();
    struct Case {
        bool ownLanguage;
        bool international;
        std::vector<std::string> expected;
    };
    // With no parts, no style is installed; with only the international part, its style "Thin" is
    // installed; with both parts, only "Own" from the host's language is installed, so the
    // international file is not merged in.
    const Case cases[] = {
        {false, false, {}},
        {false, true, {"Thin"}},
        {true, true, {"Own"}},
    };
    for (const Case& c : cases) {
        // Parts from the previous case are removed, so each case sees only its own files.
        host.getProject().getLibrary().clear();
        // When the host language is itself "INT", the case uses a single INT part holding "Own",
        // rather than adding two parts with one name.
        if (c.ownLanguage && language != "INT")
            addPart("Unit Starter Presets-" + language, stylesFile("Own"));
        if (c.international)
            addPart("Unit Starter Presets-INT", stylesFile(c.ownLanguage && language == "INT" ? "Own" : "Thin"));
        PresetDatabase database;
        database.installStarterPresets(addon().getIdentity());
        EXPECT_EQ(names(database), c.expected);
    }
}

TEST_F(LibraryStyles, InterfaceImagesAreMadeOnceInTheEmbeddedLibrary)
{
    const std::string embedded = root + "/Embedded";
    std::filesystem::create_directories(embedded + "/Orvanta/Interface Images");
    auto& libraries = host.getProject().getLibrary();
    // The embedded library is the first library and is marked as the embedded one by index 0.
    libraries.getLibraries().push_back(API::StoredLibrary{embedded, "Embedded"});
    libraries.setEmbeddedIndex(0);
    const std::string folder = embedded + "/Orvanta/Interface Images/";
    // A file already present, whose content must survive the installs below.
    write("Embedded/Orvanta/Interface Images/Preset_Refresh_0_nocache.gdl", "kept");

    // With both flags off, nothing is made. The first flag adds the Preset_Refresh images and the
    // second the Zoom_Window images; a file already present is not overwritten.
    orvanta::installInterfaceImages(false, false);
    EXPECT_FALSE(std::filesystem::exists(folder + "Preset_Refresh_1_nocache.gdl")) << "only for add-ons using them";
    orvanta::installInterfaceImages(true, false);
    EXPECT_EQ(read(folder + "Preset_Refresh_0_nocache.gdl"), "kept");
    EXPECT_TRUE(std::filesystem::exists(folder + "Preset_Refresh_1_nocache.gdl"));
    EXPECT_FALSE(std::filesystem::exists(folder + "Zoom_Window_0_nocache.bmp"));
    orvanta::installInterfaceImages(false, true);
    EXPECT_TRUE(std::filesystem::exists(folder + "Zoom_Window_0_nocache.bmp"));
    EXPECT_TRUE(std::filesystem::exists(folder + "Zoom_Window_1_nocache.bmp"));
    // Asking for both sets again adds no part: the list below holds exactly three.
    orvanta::installInterfaceImages(true, true);

    // Each file made became a part of its kind owned by 'GSAC'; the kept file did not.
    std::vector<std::string> parts;
    // Part indexes run from 1 to getPartCount.
    for (std::int32_t index = 1; index <= libraries.getPartCount(); ++index) {
        const API::StoredPart* part = libraries.findPart(index);
        EXPECT_EQ(part->ownerId, static_cast<std::uint32_t>('GSAC')) << part->fileName;
        parts.push_back(part->fileName + " " + std::to_string(part->kind));
    }
    // The ".gdl" image became a part of kind 10 and the ".bmp" images parts of kind 11; the kept
    // file is not listed.
    EXPECT_EQ(parts, (std::vector<std::string>{"Preset_Refresh_1_nocache.gdl 10", "Zoom_Window_0_nocache.bmp 11",
                                               "Zoom_Window_1_nocache.bmp 11"}));
}

TEST_F(LibraryStyles, UpdatingWithoutASelectionAsksUnlessQuiet)
{
    orvanta::OrvantaLibrary& library = addon().getLibrary();
    struct Case {
        bool quiet;
        std::int16_t answer;
        bool result;
        std::size_t alerts;
    };
    // A quiet update succeeds with no alert. Otherwise one alert is shown: answer 1 lets the
    // update succeed and answer 2 makes it return false.
    const Case cases[] = {{true, 0, true, 0}, {false, 1, true, 1}, {false, 2, false, 1}};
    for (const Case& c : cases) {
        DG::AlertScript::Clear();
        // The scripted answer is given to the next alert; the quiet case scripts none.
        if (c.answer != 0)
            DG::AlertScript::PushAnswer(c.answer);
        orvanta::EditManager manager;
        EXPECT_EQ(library.updateStyles(manager, c.quiet), c.result) << c.quiet << " " << c.answer;
        EXPECT_EQ(DG::AlertScript::GetRecords().size(), c.alerts);
    }
}

// Two definitions share the key "styleKey" and fill the menus "menuA" and
// "menuB"; a third, keyed by "otherKey", holds only for variation 99.
const char* const sharedKeyPresets = "<orvantaLibrary><presetList>"
                                     "<preset type=\"style\" menuName=\"menuA\"><keyParameter name=\"styleKey\"/>"
                                     "<statusParameter name=\"styleStatus\"/></preset>"
                                     "<preset type=\"style\" menuName=\"menuB\"><keyParameter name=\"styleKey\"/>"
                                     "<statusParameter name=\"styleStatus\"/></preset>"
                                     "<preset type=\"style\" menuName=\"menuC\"><keyParameter name=\"otherKey\"/>"
                                     "<statusParameter name=\"styleStatus\"/><subtype>99</subtype></preset>"
                                     "</presetList></orvantaLibrary>";

TEST_F(LibraryStyles, APlacedPartTakesTheLaterDefinitionOfEachKeyItsVariationAllows)
{
    orvanta::OrvantaLibrary& library = addon().getLibrary();
    {
        orvanta::DataBufferIn stream(sharedKeyPresets, static_cast<std::int32_t>(std::strlen(sharedKeyPresets)), 99);
        orvanta::XMLReader reader(&stream);
        ASSERT_TRUE(reader.read(library));
    }
    // The project's 'PSET' package is the style database the presets read from; "Thin" is its only
    // style.
    auto* styles = dynamic_cast<PresetDatabase*>(addon().getProjectPackage('PSET'));
    ASSERT_NE(styles, nullptr);
    styles->createRecord(orvanta::Guid(), String("Thin"), orvanta::Guid());

    struct Case {
        std::int32_t variation;
        std::vector<std::string> menuC;
    };
    // The menuC definition holds only for variation 99. At variation 0, menuC keeps the single
    // empty row that an untouched menu such as menuA also shows.
    const Case cases[] = {{0, {""}}, {99, {"Thin"}}};
    for (const Case& c : cases) {
        API::Element record;
        record.header.typeId = API::ObjectType;
        orvanta::Object object(record, orvanta::ElementLink(orvanta::element_id(API::ObjectType), c.variation),
                               orvanta::ComponentLink(String("Part"), 10, nullptr));
        orvanta::ParameterList parameters;
        parameters.append(std::make_unique<orvanta::StringParameter>(String("styleKey"), String()));
        parameters.append(std::make_unique<orvanta::StringParameter>(String("otherKey"), String()));
        // Status 1: no row is loaded, only the menus are filled.
        parameters.append(std::make_unique<orvanta::IntegerParameter>(String("styleStatus"), 1));
        for (const char* menu : {"menuA", "menuB", "menuC"})
            parameters.append(std::make_unique<orvanta::StringArrayParameter>(String(menu)));
        object.ComponentParameterMemo::setLoaded(true);
        object.assignList(parameters);

        // The first application fills menuB and reports a change; repeating it finds nothing left
        // to change.
        EXPECT_TRUE(library.applyPresets(object)) << c.variation;
        auto rows = [&object](const char* menu) {
            auto list = dynamic_cast<orvanta::StringArrayParameter*>(object.getList().find(String(menu)));
            std::vector<std::string> texts;
            // A missing or non-array parameter gives an empty list instead of failing.
            for (std::uint32_t row = 0; list != nullptr && row < list->getRowCount(); ++row)
                texts.push_back(list->getValueText(row).cStr());
            return texts;
        };
        EXPECT_EQ(rows("menuA"), std::vector<std::string>{""}) << "the earlier definition of the key is passed over";
        EXPECT_EQ(rows("menuB"), std::vector<std::string>{"Thin"});
        EXPECT_EQ(rows("menuC"), c.menuC) << c.variation;
        EXPECT_FALSE(library.applyPresets(object)) << "nothing left to change";
    }
}

}  // namespace
}  // namespace envtest
