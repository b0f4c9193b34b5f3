/*
 * Checks the add-on's library configuration: a default library writes its version and platform
 * signature as XML, and a loaded file gives its version, raises one warning alert when its
 * platform version or signature differ from the add-on's, and is not read again while unchanged.
 * Style definitions loaded from a configuration are found by a legacy parameter name for a record
 * and by type and key, and an add-on without a library loads nothing.
 */
#include "ScopeFixture.h"

#include "host/dg/Alert.h"
#include "presets/OrvantaLibrary.h"
#include "foundation/DataBufferOut.h"
#include "foundation/DataFile.h"
#include "presets/PresetDatabase.h"
#include "persistence/XMLWriter.h"
#include "presets/PresetList.h"
#include "support/StyleRecord.h"

namespace envtest {

namespace {

// Builds a configuration with library version 3 and the given platform version; host is pasted
// into the signature element as raw attribute text.
std::string configuration(const char* version, const char* host)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<orvantaLibrary>\n\t<version>3</version>\n"
                       "\t<platform>\n\t\t<version>") +
           version + "</version>\n\t\t<signature " + host + "/>\n\t</platform>\n\t<presetList/>\n</orvantaLibrary>\n";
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
    // A default library writes version 0, an empty platform version and the running host's
    // signature.
    EXPECT_EQ(
        std::string(text.cStr()),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<orvantaLibrary>\n\t<version>0</version>\n"
        "\t<platform>\n\t\t<version></version>\n\t\t<signature host=\"ArchiCAD\" version=\"24\"/>\n\t</platform>\n"
        "\t<presetList/>\n</orvantaLibrary>\n");
}

TEST_F(Scopes, ALibraryConfigurationIsReadOnceAndWarnsOfAnotherVersionOrPlatform)
{
    struct Case {
        const char* version;
        const char* host;
        const char* warning;  // null: none
    };
    // Against add-on version 1.03 and host version 24: both matching gives no alert, 1.02 gives
    // the full version warning, both differing still gives that single alert, and a platform
    // mismatch alone gives the platform warning.
    const Case cases[] = {
        {"1.03", "host=\"ArchiCAD\" version=\"24\"", nullptr},
        {"1.02", "host=\"ArchiCAD\" version=\"24\"",
         "The loaded library for \"Scopes\" is the wrong version. The library version is 1.02, but the add-on version "
         "is 1.03. Please check your loaded libraries or reinstall Scopes"},
        {"1.02", "host=\"ArchiCAD\" version=\"23\"", "is the wrong version"},  // the version is told first
        {"1.03", "host=\"ArchiCAD\" version=\"23\"", "is not for this platform"},
    };
    for (const Case& c : cases) {
        const std::string path = root + "/library/configuration.xml";
        writeFile(path, configuration(c.version, c.host));
        orvanta::OrvantaLibrary library;
        orvanta::DataFile file(orvanta::String(path.c_str()), orvanta::DataFile::ReadMode);
        // Cleared for each case, so the size check counts only this load's alerts.
        DG::AlertScript::Clear();
        EXPECT_TRUE(library.loadFile(file, addon().getIdentity())) << c.version << " " << c.host;
        // The file's version 3 is taken whatever the warning.
        EXPECT_EQ(library.getVersion(), 3u);
        const auto& alerts = DG::AlertScript::GetRecords();
        ASSERT_EQ(alerts.size(), c.warning != nullptr ? 1u : 0u) << c.version << " " << c.host;
        if (c.warning != nullptr) {
            EXPECT_NE(alerts[0].text.find(c.warning), std::string::npos) << alerts[0].text;
            EXPECT_EQ(alerts[0].title, "Warning");
        }
        EXPECT_FALSE(library.loadFile(file, addon().getIdentity())) << "unchanged: not read again";
    }
}

// A configuration of three style definitions: two of "style" keyed by "lineKey" (the
// second also maps the legacy name "oldWeight") and one of "fillStyle".
const char* const presetConfiguration =
    "<orvantaLibrary><version>4</version><presetList>"
    "<preset type=\"style\" menuName=\"lineMenu\"><keyParameter name=\"lineKey\"/>"
    "<settingList><setting field=\"pen\"><parameter name=\"linePen\"/></setting></settingList></preset>"
    "<preset type=\"style\" menuName=\"lineMenu2\"><keyParameter name=\"lineKey\"/>"
    "<settingList><setting field=\"weight\"><parameter name=\"lineWeight\"/>"
    "<legacy name=\"oldWeight\"/></setting></settingList></preset>"
    "<preset type=\"fillStyle\"><keyParameter name=\"fillKey\"/>"
    "<settingList><setting field=\"pen\"><parameter name=\"linePen\"/></setting></settingList></preset>"
    "</presetList></orvantaLibrary>";

TEST_F(Scopes, TheStyleDefinitionsAreFoundByTypeAndByWhatTheyHandle)
{
    const std::string path = root + "/library/presets.xml";
    writeFile(path, presetConfiguration);
    orvanta::OrvantaLibrary library;
    orvanta::DataFile file(orvanta::String(path.c_str()), orvanta::DataFile::ReadMode);
    ASSERT_TRUE(library.loadFile(file, addon().getIdentity()));
    const orvanta::PresetList& presets = library.getPresets();
    ASSERT_EQ(presets.size(), 3u);

    const orvanta::PresetDatabase database;
    const Style record;
    struct Case {
        const char* legacyName;
        std::ptrdiff_t preset;  // -1: none
    };
    // linePen finds preset 0 though preset 2 names it too; oldWeight finds preset 1 through its
    // legacy entry, and fillPen matches nothing.
    const Case forRecord[] = {{"linePen", 0}, {"lineWeight", 1}, {"oldWeight", 1}, {"fillPen", -1}};
    for (const Case& c : forRecord) {
        const orvanta::Preset* found = library.findPresetFor(orvanta::String(c.legacyName), record, database);
        EXPECT_EQ(found, c.preset < 0 ? nullptr : presets[c.preset].get()) << c.legacyName;
    }
    struct KeyCase {
        const char* type;
        const char* key;
        std::ptrdiff_t preset;
    };
    // Type and key must both match: fillStyle with lineKey and an unknown type both find nothing.
    const KeyCase byKey[] = {{"style", "lineKey", 0},
                             {"fillStyle", "fillKey", 2},
                             {"fillStyle", "lineKey", -1},
                             {"doorStyle", "lineKey", -1}};
    for (const KeyCase& c : byKey) {
        const orvanta::Preset* found = library.findPreset(orvanta::String(c.type), orvanta::String(c.key));
        EXPECT_EQ(found, c.preset < 0 ? nullptr : presets[c.preset].get()) << c.type << " " << c.key;
    }
}

TEST_F(Scopes, WithoutALibraryNothingIsLoaded)
{
    orvanta::OrvantaLibrary& library = addon().getLibrary();
    // Without a library, load leaves the loaded time at the default DateTime, and getLibrary keeps
    // returning the same object.
    library.load(addon().getIdentity());
    EXPECT_TRUE(library.getLoadedTime() == orvanta::DateTime());
    EXPECT_EQ(&addon().getLibrary(), &library) << "made once";
}

}  // namespace

}  // namespace envtest
