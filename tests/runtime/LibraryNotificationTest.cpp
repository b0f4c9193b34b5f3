// What an add-on that uses presets or zoom images does to the project's
// library when a project opens (notifications 1, 4 and 0x10000).

#include "ScopeFixture.h"
#include "support/StyleRecord.h"

#include "standin/HostProject.h"
#include "standin/LibraryStore.h"
#include "runtime/Host.h"
#include "foundation/DataBufferOut.h"
#include "presets/PresetDatabase.h"
#include "persistence/UserDatabaseCollection.h"
#include "persistence/XMLWriter.h"
#include "project/Project.h"

#include <filesystem>
#include <fstream>

namespace envtest {

namespace {

using orvanta::PresetDatabase;
using orvanta::String;

// Each test registers Style on a freshly closed preset registry and closes the registry again
// after Scopes::TearDown, so no registration outlives the test.
class LibraryScopes : public Scopes {
protected:
    void SetUp() override
    {
        PresetDatabase::closeRegistry();
        std::unique_ptr<orvanta::PresetRecord> prototype = std::make_unique<Style>();
        PresetDatabase::registerPresetType(prototype, String("Style Part"), String(), 2);
    }
    void TearDown() override
    {
        Scopes::TearDown();
        PresetDatabase::closeRegistry();
    }

    // Starts the add-on with an embedded library and, with presets, an empty style database in the project.
    void startWith(bool presets, bool zoomImages)
    {
        // The flags are set before Scopes::SetUp, so the add-on it starts sees them.
        ScopeAddon::usesPresetsOfNext = presets;
        ScopeAddon::usesZoomImagesOfNext = zoomImages;
        Scopes::SetUp();
        const std::string embedded = root + "/Embedded";
        std::filesystem::create_directories(embedded);
        auto& libraries = host.getProject().getLibrary();
        libraries.getLibraries().push_back(API::StoredLibrary{embedded, "Embedded"});
        // The single stored library, at index 0, is the embedded one; image() looks for interface
        // images beneath it.
        libraries.setEmbeddedIndex(0);
        if (presets)
            addon().addPackage(PresetDatabase(), 0, false);
    }

    // Adds the add-on's international starter part holding one style named name.
    void addStarterStyles(const char* name)
    {
        // The part is a one-record preset database shipped into a collection, written as XML to
        // root/<name>.xml and added to the project's library under the international starter
        // document name.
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
        API::StoredPart part;
        part.kind = 10;
        part.documentName = std::string("Scopes Starter Presets-INT");
        part.fileName = std::string(name) + ".xml";
        part.location = root + "/" + part.fileName;
        std::ofstream(part.location, std::ios::binary) << text.cStr();
        host.getProject().getLibrary().addPart(part);
    }

    std::vector<std::string> styleNames()
    {
        std::vector<std::string> names;
        // Reads the names from the project's 'PSET' package; a missing database yields a marker
        // entry, so a failed comparison still prints something readable.
        auto* database = dynamic_cast<PresetDatabase*>(orvanta::Host::get().getProject()->getPackage('PSET'));
        if (database == nullptr)
            return {"<no style database>"};
        for (const auto& entry : database->getRecords())
            names.push_back(entry.second->getName().cStr());
        return names;
    }

    bool image(const char* name) const
    {
        return std::filesystem::exists(root + "/Embedded/Orvanta/Interface Images/" + name);
    }
};

// With neither presets nor zoom images, notifications 1 and 4 create no Orvanta folder in the
// embedded library.
TEST_F(LibraryScopes, AddonsWithoutPresetsOrImagesLeaveTheLibraryAlone)
{
    startWith(false, false);
    host.postNotification(1);
    host.postNotification(4);
    EXPECT_FALSE(std::filesystem::exists(root + "/Embedded/Orvanta"));
}

TEST_F(LibraryScopes, EachOpenedProjectGetsTheImagesTheAddonUses)
{
    struct Case {
        bool presets;
        bool zoomImages;
        std::int32_t notification;
    };
    // Each case pairs the flags with a different notification: presets bring the two .gdl refresh
    // images and zoom images the two .bmp window images, each pair only when its flag is on.
    const Case cases[] = {{false, true, 1}, {true, false, 4}, {true, true, 0x10000}};
    for (const Case& c : cases) {
        startWith(c.presets, c.zoomImages);
        host.postNotification(c.notification);
        EXPECT_EQ(image("Preset_Refresh_0_nocache.gdl"), c.presets) << c.notification;
        EXPECT_EQ(image("Preset_Refresh_1_nocache.gdl"), c.presets) << c.notification;
        EXPECT_EQ(image("Zoom_Window_0_nocache.bmp"), c.zoomImages) << c.notification;
        EXPECT_EQ(image("Zoom_Window_1_nocache.bmp"), c.zoomImages) << c.notification;
        // Tearing down inside the loop lets the next startWith start a fresh add-on; the fixture's
        // own TearDown still runs at the end.
        Scopes::TearDown();
    }
}

TEST_F(LibraryScopes, StarterStylesSeedOnlyAProjectWithoutStyles)
{
    // Notification 4 on a project whose style database is empty copies in the starter part's one
    // style.
    startWith(true, false);
    addStarterStyles("Thin");
    host.postNotification(4);
    EXPECT_EQ(styleNames(), std::vector<std::string>{"Thin"});

    // The project has styles now: a later opening adds none.
    host.getProject().getLibrary().clear();
    // With Thin already in the project, the Thick part added after clearing the library's parts is
    // not taken in on notification 1.
    addStarterStyles("Thick");
    host.postNotification(1);
    EXPECT_EQ(styleNames(), std::vector<std::string>{"Thin"});
}

}  // namespace

}  // namespace envtest
