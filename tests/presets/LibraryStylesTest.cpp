// What the add-on's loaded library gives the styles: the library
// configuration part, the starter styles and the interface images, and the
// "Update Styles" walk.

#include "support/InProcessFixture.h"

#include "api/HostProject.h"
#include "dg/Alert.h"
#include "elements/EditManager.h"
#include "environment/Host.h"
#include "environment/OrvantaLibrary.h"
#include "foundation/DataBufferOut.h"
#include "persistence/PresetDatabase.h"
#include "persistence/UserDatabaseCollection.h"
#include "persistence/XMLWriter.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace envtest {
namespace {

using orvanta::PresetDatabase;
using orvanta::String;

class Style : public orvanta::PresetRecord {
public:
    Style() = default;
    Style(const Style&) = default;
    std::unique_ptr<orvanta::UserDataRecord> clone() const override { return std::make_unique<Style>(*this); }
    const char* getTag() const override { return "style"; }
};

class LibraryStyles : public InProcess {
protected:
    void SetUp() override
    {
        InProcess::SetUp();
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
        const std::string path = root + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Adds a loaded part of kind 10 whose file holds bytes.
    void addPart(const std::string& name, const std::string& bytes)
    {
        API::StoredPart part;
        part.kind = 10;
        part.documentName = name;
        part.fileName = name + ".xml";
        part.location = write(part.fileName, bytes);
        host.getProject().getLibrary().addPart(part);
    }
    // The export file of one style record named name.
    static std::string stylesFile(const char* name)
    {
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
        std::vector<std::string> result;
        for (const auto& entry : database.getRecords())
            result.push_back(entry.second->getName().cStr());
        return result;
    }
};

TEST_F(LibraryStyles, TheConfigurationPartNamedAfterTheAddonIsReadOnce)
{
    addPart("Unit Library Configuration",
            "<orvantaLibrary><version>7</version><platform><version>2.5</version>"
            "<signature host=\"ArchiCAD\" version=\"24\"/></platform>"
            "<presetList><preset type=\"style\" menuName=\"m\"/></presetList></orvantaLibrary>");
    orvanta::OrvantaLibrary& library = addon().getLibrary();
    library.load(addon().getIdentity());
    EXPECT_EQ(library.getVersion(), 7u);
    EXPECT_EQ(library.getPresets().size(), 1u);
    EXPECT_TRUE(DG::AlertScript::GetRecords().empty()) << "the library matches the add-on";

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
    const Case cases[] = {
        {false, false, {}},
        {false, true, {"Thin"}},
        {true, true, {"Own"}},
    };
    for (const Case& c : cases) {
        host.getProject().getLibrary().clear();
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
    libraries.getLibraries().push_back(API::StoredLibrary{embedded, "Embedded"});
    libraries.setEmbeddedIndex(0);
    const std::string folder = embedded + "/Orvanta/Interface Images/";
    write("Embedded/Orvanta/Interface Images/Preset_Refresh_0_nocache.gdl", "kept");

    orvanta::installInterfaceImages(false, false);
    EXPECT_FALSE(std::filesystem::exists(folder + "Preset_Refresh_1_nocache.gdl")) << "only for add-ons using them";
    orvanta::installInterfaceImages(true, false);
    EXPECT_EQ(read(folder + "Preset_Refresh_0_nocache.gdl"), "kept");
    EXPECT_TRUE(std::filesystem::exists(folder + "Preset_Refresh_1_nocache.gdl"));
    EXPECT_FALSE(std::filesystem::exists(folder + "Zoom_Window_0_nocache.bmp"));
    orvanta::installInterfaceImages(false, true);
    EXPECT_TRUE(std::filesystem::exists(folder + "Zoom_Window_0_nocache.bmp"));
    EXPECT_TRUE(std::filesystem::exists(folder + "Zoom_Window_1_nocache.bmp"));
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
    const Case cases[] = {{true, 0, true, 0}, {false, 1, true, 1}, {false, 2, false, 1}};
    for (const Case& c : cases) {
        DG::AlertScript::Clear();
        if (c.answer != 0)
            DG::AlertScript::PushAnswer(c.answer);
        orvanta::EditManager manager;
        EXPECT_EQ(library.updateStyles(manager, c.quiet), c.result) << c.quiet << " " << c.answer;
        EXPECT_EQ(DG::AlertScript::GetRecords().size(), c.alerts);
    }
}

}  // namespace
}  // namespace envtest
