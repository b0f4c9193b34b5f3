// Elements in the project file: parameters as names, types and values (the
// earlier hexadecimal records still read), a placed part's defaults when its
// entry names none, the sample saved small and as it was read, and a failed
// save that leaves the earlier file whole.

#include "standin/ElementParameters.h"
#include "standin/HostProject.h"

#include "standin/gsroot/HexText.h"
#include "host/gsroot/MemoryManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using API::HostProject;
using API::StoredParameter;
using nlohmann::json;

// Builds one length parameter holding exactly one number, which is the shape every parameter
// expectation in this file is written in.
StoredParameter length(const std::string& name, double value)
{
    StoredParameter made;
    made.type = API::ParLengthType;
    made.name = name;
    made.numbers = {value};
    return made;
}

// Turns parameters into the raw record bytes that an element keeps in its "params" memo part, so
// that expectations can be compared byte for byte. The handle is copied into a string before it is
// disposed, so the result does not depend on the handle.
std::string recordsOf(const std::vector<StoredParameter>& parameters)
{
    GSHandle handle = API::parameterHandle(parameters);
    // The copy length comes from BMGetHandleSize rather than from a terminator, so zero bytes
    // inside the records are kept.
    std::string bytes(*handle, static_cast<std::size_t>(BMGetHandleSize(handle)));
    API::disposeParameterHandle(&handle);
    return bytes;
}

// The sample's path is fixed under ORVANTA_SOURCE_DIR, so moving the file makes the load in the
// sample test fail.
const std::filesystem::path Sample = std::filesystem::path(ORVANTA_SOURCE_DIR) / "host/program/projects/sample.json";

// Reads in binary mode so that sizes and text compare exactly. A file that cannot be opened yields
// an empty string rather than an error.
std::string textOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Finds an element by its guid rather than by position, so the saved order of elements is not
// checked. It throws std::out_of_range naming the guid when nothing matches, which fails the
// calling test.
const json& elementNamed(const json& document, const std::string& guid)
{
    for (const json& element : document.at("elements"))
        if (element.at("guid") == guid)
            return element;
    throw std::out_of_range(guid);
}

// A project file of the earlier form: the parameter records as hexadecimal
// memo parts.
TEST(ProjectFileParameters, TheEarlierHexadecimalRecordsStillRead)
{
    // Two parameters with names of different lengths, so a layout that only works for one name
    // size would not match.
    const std::string records = recordsOf({length("A", 0.7), length("ZZYZX", 1.4)});
    // The entry carries its parameters only as hexadecimal "params" memo text, next to an
    // unrelated "gables" memo part.
    const std::string text =
        R"({"storeys": [{"index": 0}], "elements": [{"guid": "E1000000-0000-0000-0000-000000000001",
        "type": "object", "floor": 0, "layer": 1, "memo": {"params": ")" +
        GS::HexOfBytes(records.data(), records.size()) + R"(", "gables": "0a0b"}}]})";
    HostProject project;
    std::string error;
    ASSERT_TRUE(project.loadText(text, &error)) << error;
    API::GuidRecord guid;
    ASSERT_TRUE(API::parseGuid("E1000000-0000-0000-0000-000000000001", &guid));
    const API::HostElement* placed = project.findElement(guid);
    ASSERT_NE(placed, nullptr);
    // Loading turns the hexadecimal text back into exactly the bytes that were encoded.
    EXPECT_EQ(placed->memo.at("params").bytes(), records);

    // Saving writes the records in the named form under "parameters" and drops "params" from the
    // memo. Comparing dump() output also fixes key order and number formatting.
    const json saved = json::parse(project.saveText());
    const json& entry = saved.at("elements").at(0);
    EXPECT_EQ(entry.at("parameters").dump(),
              R"([{"name":"A","type":"length","value":0.7},{"name":"ZZYZX","type":"length","value":1.4}])");
    EXPECT_EQ(entry.at("memo").dump(), R"({"gables":"0a0b"})") << "other memo parts stay as they were";
    HostProject again;
    // Loading the named form must give the same memo map as the hexadecimal form did.
    ASSERT_TRUE(again.loadText(saved.dump(), &error)) << error;
    EXPECT_EQ(again.findElement(guid)->memo, placed->memo);

    // The same records given both as memo text and as a "parameters" list (even an empty one) are
    // refused, and the message names the entry's place.
    const std::string twice =
        R"({"storeys": [{"index": 0}], "elements": [{"guid": "E1000000-0000-0000-0000-000000000001",
        "type": "object", "memo": {"params": ")" +
        GS::HexOfBytes(records.data(), records.size()) + R"("}, "parameters": []}]})";
    EXPECT_FALSE(again.loadText(twice, &error));
    EXPECT_EQ(error, "elements[0].parameters: the parameters are given twice (also as \"memo\" records)");
}

// A placed part's entry without parameters holds its part's defaults, as the
// host gives them; saved, the defaults are left out again.
TEST(ProjectFileParameters, APlacedPartWithoutParametersHoldsItsPartsDefaults)
{
    // Each case gives the element type, the entry's extra fields, the records expected in the memo
    // after loading, and the expected saved "parameters" text. A null saved text means the key
    // must be absent.
    const struct {
        const char* what;
        const char* type;
        const char* entry;
        std::vector<StoredParameter> held;
        const char* saved;
    } cases[] = {
        {"no parameters named",
         "object",
         R"("object": {"libraryPartIndex": 1})",
         {length("A", 0.5), length("B", 0.6)},
         nullptr},
        {"a lamp", "lamp", R"("object": {"libraryPartIndex": 1})", {length("A", 0.5), length("B", 0.6)}, nullptr},
        {"a door", "door", R"("opening": {"libraryPartIndex": 1})", {length("A", 0.5), length("B", 0.6)}, nullptr},
        {"its own values",
         "object",
         R"("object": {"libraryPartIndex": 1}, "parameters": [{"name": "A", "type": "length", "value": 0.9}])",
         {length("A", 0.9)},
         R"([{"name":"A","type":"length","value":0.9}])"},
        {"none at all", "object", R"("object": {"libraryPartIndex": 1}, "parameters": [])", {}, "[]"},
        {"a part not loaded", "object", R"("object": {"libraryPartIndex": 7})", {}, nullptr},
        {"no part placed", "wall", R"("wall": {"height": 3})", {}, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The library holds one part with length defaults A = 0.5 and B = 0.6. libraryPartIndex 1
        // refers to it, while 7 refers to no loaded part, so that case gets no defaults.
        const std::string text =
            std::string(
                R"({"storeys": [{"index": 0}], "library": {"parts": [{"kind": 4, "name": "Chair", "a": 0.5, "b": 0.6,
            "parameters": [{"name": "A", "type": 2, "value": 0.5}, {"name": "B", "type": 2, "value": 0.6}]}]},
            "elements": [{"guid": "E1000000-0000-0000-0000-000000000001", "type": ")") +
            test.type + R"(", )" + test.entry + "}]}";
        HostProject project;
        std::string error;
        ASSERT_TRUE(project.loadText(text, &error)) << error;
        const API::HostElement& placed = project.getElements().front();
        // An empty expectation means no "params" memo part at all. The "none at all" case shows
        // that an explicit empty list also stores no part, yet it is still saved back as "[]".
        if (test.held.empty())
            EXPECT_EQ(placed.memo.count("params"), 0u);
        else
            EXPECT_EQ(placed.memo.at("params").bytes(), recordsOf(test.held));
        // hasMemo is set exactly when records were stored.
        EXPECT_EQ(placed.record.header.hasMemo, !test.held.empty());

        const json saved = json::parse(project.saveText());
        const json& entry = saved.at("elements").at(0);
        // Defaults filled in from the part are not written back; only parameters the entry named
        // itself appear in the saved file.
        EXPECT_EQ(entry.contains("parameters") ? entry.at("parameters").dump() : "", test.saved ? test.saved : "");
        HostProject again;
        ASSERT_TRUE(again.loadText(saved.dump(), &error)) << error;
        // Reloading the saved text fills the defaults in again, so the memo matches even though
        // they were left out of the file.
        EXPECT_EQ(again.getElements().front().memo, placed.memo);
    }
}

// The sample saved without a change: small, every element as it was read,
// the same text when saved again.
TEST(ProjectFileParameters, TheSampleSavesAsItWasRead)
{
    HostProject project;
    std::string error;
    ASSERT_TRUE(project.loadFile(Sample.string(), &error)) << error;
    const std::string saved = project.saveText();
    const std::string original = textOf(Sample);
    // Growth bound: the saved text may be at most twice the size of the sample file.
    EXPECT_LE(saved.size(), 2 * original.size());

    const json read = json::parse(original);
    const json written = json::parse(saved);
    // The counts must match, and every read element must be found by guid and be equal as JSON, so
    // neither key order nor a reordered list hides a difference.
    ASSERT_EQ(written.at("elements").size(), read.at("elements").size());
    for (const json& element : read.at("elements")) {
        SCOPED_TRACE(element.at("guid").get<std::string>());
        const json& again = elementNamed(written, element.at("guid").get<std::string>());
        EXPECT_EQ(again, element) << again.dump();
    }
    // Each element on a line of its own.
    for (const json& element : written.at("elements"))
        EXPECT_NE(saved.find("\n    " + element.dump()), std::string::npos) << element.dump();

    HostProject loaded;
    ASSERT_TRUE(loaded.loadText(saved, &error)) << error;
    // Text loaded from a save and saved again is identical, so repeated saves are stable.
    EXPECT_EQ(loaded.saveText(), saved);
    // Memos are compared pairwise in list order, which relies on the element counts having been
    // checked equal above.
    auto other = loaded.getElements().begin();
    for (const API::HostElement& element : project.getElements()) {
        EXPECT_EQ(other->memo, element.memo);
        ++other;
    }
}

// A save that cannot put the file in place leaves what was there, and no
// file of its own behind.
TEST(ProjectFileParameters, AFailedSaveLeavesTheEarlierFile)
{
    // The process id keeps concurrent runs from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvanta-save-test-" + std::to_string(::getpid()));
    // The target path is made a directory containing a file, so no save can replace it.
    std::filesystem::create_directories(folder / "project.json");
    std::ofstream(folder / "project.json" / "inside") << "earlier";
    HostProject project;
    std::string error;
    EXPECT_FALSE(project.saveFile((folder / "project.json").string(), &error));
    EXPECT_EQ(error, (folder / "project.json").string() + ": cannot be written");
    EXPECT_EQ(textOf(folder / "project.json" / "inside"), "earlier");
    // The test also requires that no sibling file with the ".saving" suffix is left behind after
    // the failure.
    EXPECT_FALSE(std::filesystem::exists(folder / "project.json.saving"));

    // A successful save writes exactly the text of saveText and also leaves no ".saving" file.
    ASSERT_TRUE(project.saveFile((folder / "saved.json").string(), &error)) << error;
    EXPECT_EQ(textOf(folder / "saved.json"), project.saveText());
    EXPECT_FALSE(std::filesystem::exists(folder / "saved.json.saving"));
    // Cleanup runs only if no ASSERT above ended the test early.
    std::filesystem::remove_all(folder);
}

}  // namespace
