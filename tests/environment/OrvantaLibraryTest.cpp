/*
 * Checks the library configuration: writing an empty library gives its version and a platform
 * record, and reading a file takes its version, raises one alert when the platform version text or
 * signature differs, and answers false when the unchanged file is read again. Without a library
 * file, the add-on's library stays unloaded.
 */
#include "ScopeFixture.h"

#include "dg/Alert.h"
#include "environment/OrvantaLibrary.h"
#include "foundation/DataBufferOut.h"
#include "foundation/DataFile.h"
#include "persistence/XMLWriter.h"

namespace envtest {

namespace {

// Builds a library file of format version 3 whose platform record carries the given version text
// and signature attributes, with an empty preset list.
std::string configuration(const char* version, const char* host)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<orvantaLibrary>\n\t<version>3</version>\n"
                       "\t<platform>\n\t\t<version>") +
           version + "</version>\n\t\t<signature " + host +
           "/>\n\t</platform>\n\t<presetList/>\n</orvantaLibrary>\n";
}

TEST_F(Scopes, ALibraryConfigurationIsWrittenWithItsPlatformRecord)
{
    orvanta::OrvantaLibrary library;
    orvanta::String text;
    {
        orvanta::DataBufferOut stream;
        stream.setTarget(text);
        orvanta::XMLWriter writer(&stream);
        EXPECT_TRUE(writer.write(library, true, true, true, true));
    }
    EXPECT_EQ(std::string(text.cStr()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<orvantaLibrary>\n\t<version>0</version>\n"
              "\t<platform>\n\t\t<version></version>\n\t\t<signature host=\"ArchiCAD\" version=\"24\"/>\n\t</platform>\n</orvantaLibrary>\n");
}

TEST_F(Scopes, ALibraryConfigurationIsReadOnceAndWarnsOfAnotherVersionOrPlatform)
{
    struct Case {
        const char* version;
        const char* host;
        std::size_t alerts;
    };
    // The first case is read without an alert; a different version text or a different host
    // version in the signature each raises one alert, and the library version 3 is taken in every
    // case.
    const Case cases[] = {
        {"1.03", "host=\"ArchiCAD\" version=\"24\"", 0},
        {"1.02", "host=\"ArchiCAD\" version=\"24\"", 1},
        {"1.03", "host=\"ArchiCAD\" version=\"23\"", 1},
    };
    for (const Case& c : cases) {
        const std::string path = root + "/library/configuration.xml";
        writeFile(path, configuration(c.version, c.host));
        orvanta::OrvantaLibrary library;
        orvanta::DataFile file(orvanta::String(path.c_str()), orvanta::DataFile::ReadMode);
        // Alerts are cleared on each case, so the count covers only this load.
        DG::AlertScript::Clear();
        EXPECT_TRUE(library.loadFile(file, addon().getIdentity())) << c.version << " " << c.host;
        EXPECT_EQ(library.getVersion(), 3u);
        EXPECT_EQ(DG::AlertScript::GetRecords().size(), c.alerts) << c.version << " " << c.host;
        EXPECT_FALSE(library.loadFile(file, addon().getIdentity())) << "unchanged: not read again";
    }
}

TEST_F(Scopes, WithoutALibraryNothingIsLoaded)
{
    orvanta::OrvantaLibrary& library = addon().getLibrary();
    library.load(addon().getIdentity());
    // With no library file under the fixture root, the loaded time stays at the default DateTime.
    EXPECT_TRUE(library.getLoadedTime() == orvanta::DateTime());
    EXPECT_EQ(&addon().getLibrary(), &library) << "made once";
}

}  // namespace

}  // namespace envtest
