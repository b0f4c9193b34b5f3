// Parametric library-part sources: the kinds made by host type, script
// sections as texts, value lists, preview pictures, the detail record and
// what a clone keeps.

#include "support/LibraryFixture.h"

#include "foundation/Memory.h"
#include "host/gx/Image.h"
#include "runtime/Image.h"
#include "project/DoorSource.h"
#include "project/LabelSource.h"
#include "project/LampSource.h"
#include "project/ObjectSource.h"
#include "project/SkylightSource.h"
#include "project/WindowSource.h"
#include "project/ZoneSource.h"
#include "support/MemoryLeakCheck.h"
#include "support/DynamicType.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace librarytest {

namespace {

using orvanta::ComponentLink;
using orvanta::ComponentSource;
using orvanta::ParametricSource;
using orvanta::String;

std::string handleBytesOf(GSHandle handle)
{
    // A handle with no bytes, or a size below zero, gives an empty string instead of reading
    // through *handle, so a missing section compares equal to "".
    const std::int32_t size = orvanta::getHandleSize(handle);
    return size > 0 ? std::string(*handle, static_cast<std::size_t>(size)) : std::string();
}

std::string imageBytes(FTM::TypeID type, std::int32_t width, std::int32_t height)
{
    // Only the header that GX::MakeImageHeader builds for the type and size is used as the image's
    // encoded bytes, which is enough for the tests to tell JPEG from PNG and read back the bounds.
    const std::vector<unsigned char> bytes = GX::MakeImageHeader(type, width, height);
    return std::string(bytes.begin(), bytes.end());
}

class ParametricSourceTest : public LibraryFixture {
protected:
    // Kind 4 is the host type that ObjectSource::create accepts in the factory test below; every
    // part also gets lengths A = 0.9 and B = 2.1, and the store's index of the new part is
    // returned.
    std::int32_t addPartWith(const std::map<std::uint32_t, std::string>& sections, std::int32_t kind = 4)
    {
        API::StoredPart part;
        part.kind = kind;
        part.documentName = "Part";
        part.fileName = "Part.gsm";
        part.sections = sections;
        part.parameters = {length("A", 0.9), length("B", 2.1)};
        return store().addPart(part);
    }

    // getSource hands over ownership of what it makes, so a source that is not parametric is
    // deleted here and an empty pointer comes back, which the tests catch with ASSERT_NE before
    // using it.
    std::unique_ptr<ParametricSource> source(std::int32_t index)
    {
        ComponentSource* made = library().getSource(ComponentLink(index, 0, &library()));
        auto* parametric = dynamic_cast<ParametricSource*>(made);
        if (parametric == nullptr)
            delete made;
        return std::unique_ptr<ParametricSource>(parametric);
    }

    // A null record gives an empty vector, the same as a record with no fields, so tests that must
    // tell the two apart check for nullptr separately.
    static std::vector<std::string> valuesOf(const orvanta::TextRecord* record)
    {
        std::vector<std::string> values;
        if (record != nullptr)
            for (const orvanta::TextField* field : *record)
                values.emplace_back(field->text().cStr());
        return values;
    }
};

// Every creator is given every one of the seven host types, so each kind must refuse the six that
// are not its own; for example DoorSource::create given type 2 must return nullptr, while given 3
// it must make a DoorSource whose clone is a DoorSource too.
TEST_F(ParametricSourceTest, EachFactoryMakesItsKindForItsHostTypeOnly)
{
    struct Kind {
        ComponentSource::Creator create;
        std::int32_t type;
        const std::type_info& made;
    } kinds[] = {
        {&orvanta::DoorSource::create, 3, typeid(orvanta::DoorSource)},
        {&orvanta::WindowSource::create, 2, typeid(orvanta::WindowSource)},
        {&orvanta::SkylightSource::create, 13, typeid(orvanta::SkylightSource)},
        {&orvanta::ObjectSource::create, 4, typeid(orvanta::ObjectSource)},
        {&orvanta::LabelSource::create, 9, typeid(orvanta::LabelSource)},
        {&orvanta::LampSource::create, 5, typeid(orvanta::LampSource)},
        {&orvanta::ZoneSource::create, 6, typeid(orvanta::ZoneSource)},
    };
    for (const Kind& kind : kinds) {
        for (const std::int32_t type : {2, 3, 4, 5, 6, 9, 13}) {
            SCOPED_TRACE(std::to_string(kind.type) + " given " + std::to_string(type));
            API::LibraryPart record;
            record.typeId = type;
            record.index = 1;
            // The unique_ptr owns whatever the creator returns, so a refused type leaves nothing
            // to free and the made source and its clone are deleted at the end of each pass.
            std::unique_ptr<ComponentSource> made(kind.create(record, ComponentLink(1, type, &library())));
            if (type != kind.type) {
                EXPECT_EQ(made, nullptr);
                continue;
            }
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(testsupport::dynamicType(*made), kind.made);
            std::unique_ptr<ComponentSource> copy(made->clone());
            EXPECT_EQ(testsupport::dynamicType(*copy), kind.made);
        }
    }
}

// Only the '1DSC' and '2DSC' sections are stored, so the 3D script and the text section must read
// back empty rather than fail.
TEST_F(ParametricSourceTest, ScriptSectionsAreTextsKeptInTheSource)
{
    const std::int32_t index = addPartWith({{'1DSC', "A = 1"}, {'2DSC', "LINE2 0, 0, A, 0"}});
    auto part = source(index);
    ASSERT_NE(part, nullptr);
    EXPECT_STREQ(part->get1DScript().cStr(), "A = 1");
    EXPECT_STREQ(part->get2DScript().cStr(), "LINE2 0, 0, A, 0");
    EXPECT_TRUE(part->get3DScript().isEmpty());
    EXPECT_TRUE(part->getTextSection().isEmpty());

    // Each case pairs a setter and a getter through member pointers with the section code where
    // that text must land, so one loop covers all six script sections.
    struct Case {
        void (ParametricSource::*set)(const String&);
        String (ParametricSource::*get)();
        std::uint32_t code;
    } cases[] = {
        {&ParametricSource::set1DScript, &ParametricSource::get1DScript, '1DSC'},
        {&ParametricSource::set2DScript, &ParametricSource::get2DScript, '2DSC'},
        {&ParametricSource::set3DScript, &ParametricSource::get3DScript, '3DSC'},
        {&ParametricSource::setTextSection, &ParametricSource::getTextSection, 'CTXT'},
        {&ParametricSource::setValueListScript, &ParametricSource::getValueListScript, 'VLSC'},
        {&ParametricSource::setInterfaceScript, &ParametricSource::getInterfaceScript, 'UISC'},
    };
    for (const Case& c : cases) {
        // The text is 10 UTF-8 bytes (two for the umlaut), and its section must hold 11: the same
        // bytes followed by a terminating NUL.
        const String text("\xC3\xA4 written");
        (part.get()->*c.set)(text);
        EXPECT_EQ((part.get()->*c.get)(), text);
        EXPECT_EQ(handleBytesOf(part->getSection(c.code)), std::string("\xC3\xA4 written") + '\0') << "with its NUL";
    }
    // Setting sections only changes the source's own copies; nothing is sent to the host until the
    // library writes the part back.
    EXPECT_EQ(count('LPUS') + count('LPAS'), 0u) << "the library writes sections, not the source";
}

// Each case lists names with the values expected for them; the scripts cover both quote styles,
// name case, a statement that carries on after a trailing comma, and malformed input.
TEST_F(ParametricSourceTest, ValueListsAreReadFromTheValuesStatements)
{
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::pair<const char*, std::vector<std::string>>> lists;
    } cases[] = {
        {"two statements, both quotes, name case ignored",
         "VALUES \"mat\" \"Wood\", \"Steel\"\nvalues \"Col\" 'Red', 'Blue'\n",
         {{"MAT", {"Wood", "Steel"}}, {"col", {"Red", "Blue"}}}},
        {"a trailing comma goes on to the next line",
         "VALUES \"a\" \"x\",\r\n  \"y\", \"z\"\r\nVALUES \"b\" \"q\" \"r\"",
         {{"a", {"x", "y", "z"}}, {"b", {"q"}}}},
        {"a span closes only with its own quote",
         "VALUES \"q\" 'say \"hi\"', \"it's\"",
         {{"q", {"say \"hi\"", "it's"}}}},
        {"unquoted values take the next statement's texts",
         "VALUES \"n\" 1, 2, 3\nVALUES \"m\" \"p\", \"q\"\n",
         {{"n", {"m", "q"}}, {"m", {"p", "q"}}}},
        {"an empty name is passed over",
         "VALUES \"\" \"x\"\nVALUES \"real\" \"v\"",
         {{"real", {"v"}}, {"", {}}, {"x", {}}}},
        {"a name without values", "VALUES \"lonely\"", {{"lonely", {}}}},
        {"no statement", "A = 1", {{"A", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto part = source(addPartWith({{'VLSC', c.script}}));
        ASSERT_NE(part, nullptr);
        // When the case expects no values, the name must have no list at all (nullptr), except
        // "lonely", whose statement exists but names no values and so must give an empty, non-null
        // record.
        for (const auto& [name, values] : c.lists) {
            EXPECT_EQ(valuesOf(part->getValueList(String(name))), values) << name;
            if (values.empty() && std::string(name) != "lonely") {
                EXPECT_EQ(part->getValueList(String(name)), nullptr) << name;
            }
        }
    }
    // A part with no 'VLSC' section has no lists, so any name looked up gives nullptr.
    auto without = source(addPartWith({}));
    EXPECT_EQ(without->getValueList(String("A")), nullptr);
}

TEST_F(ParametricSourceTest, APreviewIsWrittenAsJpegAndReadBackAsPng)
{
    const std::int32_t index = addPartWith({});
    auto part = source(index);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getPreview(), nullptr) << "no preview section";

    const std::string jpeg = imageBytes(FTM::JpegType, 40, 30);
    orvanta::Image image{std::vector<unsigned char>(jpeg.begin(), jpeg.end())};
    part->setPreview(image);
    // The section stores the MIME type, a NUL, then the JPEG bytes exactly as given, because this
    // image already carries encoded JPEG data.
    EXPECT_EQ(handleBytesOf(part->getSection('GIFF')), std::string("image/jpeg") + '\0' + jpeg);

    // A picture without encoded data is encoded as JPEG for the section.
    const std::string png = imageBytes(FTM::PngType, 12, 8);
    // This image holds only a pixel map, 12 by 8, so setPreview must encode it itself; the section
    // then holds JPEG bytes for a 12 by 8 picture.
    orvanta::Image decodedOnly(GXCreateGSPixMap(12, 8, 72.0, GXPixelTypeARGB));
    part->setPreview(decodedOnly);
    EXPECT_EQ(handleBytesOf(part->getSection('GIFF')),
              std::string("image/jpeg") + '\0' + imageBytes(FTM::JpegType, 12, 8));

    // Reading the preview back costs exactly one 'CMPI' request, and the image it returns carries
    // PNG data of the same 12 by 8 bounds, checked on the first 8 bytes of a PNG header.
    const std::size_t before = count('CMPI');
    std::unique_ptr<orvanta::Image> preview = part->getPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(count('CMPI'), before + 1);
    EXPECT_EQ(preview->getBounds().getWidth(), 12);
    EXPECT_EQ(preview->getBounds().getHeight(), 8);
    const orvanta::MemoryBlock& encoded = preview->getEncodedData();
    EXPECT_EQ(std::string(encoded.getData(), 8), png.substr(0, 8)) << "PNG data";

    // When that 'CMPI' request fails, getPreview returns nullptr instead of an image.
    host.injectFailure('CMPI', API::ErrBadParameters);
    EXPECT_EQ(part->getPreview(), nullptr);
}

TEST_F(ParametricSourceTest, PicturesAreCopiesOfTheirSection)
{
    const std::string png = imageBytes(FTM::PngType, 5, 6);
    auto part = source(addPartWith({{'PICT', png}}));
    ASSERT_NE(part, nullptr);
    // Two calls give two separate images that compare equal, and neither call takes the data out
    // of the 'PICT' section.
    std::unique_ptr<orvanta::Image> first = part->getPicture();
    std::unique_ptr<orvanta::Image> second = part->getPicture();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(first->getBounds().getWidth(), 5);
    EXPECT_EQ(handleBytesOf(part->getSection('PICT')), png) << "the section keeps its data";
    // A part with no 'PICT' section has no picture.
    EXPECT_EQ(source(addPartWith({}))->getPicture(), nullptr);
}

TEST_F(ParametricSourceTest, TheDetailRecordIsReadOnlyFromAPartReadFromTheHost)
{
    API::StoredPart stored;
    stored.kind = 4;
    stored.documentName = "Fixed";
    stored.fixedSize = true;
    stored.detailFlag2 = 1;
    const std::int32_t index = store().addPart(stored);

    auto read = source(index);
    ASSERT_NE(read, nullptr);
    // The two flags come from one detail record, so reading both must cost a single 'LPDT'
    // request, after which the record is kept.
    const std::size_t before = count('LPDT');
    EXPECT_TRUE(read->isFixedSize());
    EXPECT_TRUE(read->isDetailFlag2());
    EXPECT_EQ(count('LPDT'), before + 1) << "read once and kept";
    // setFixedSize returns the changed record and alters only the source's copy; the part held by
    // the store keeps fixedSize true.
    EXPECT_FALSE(read->setFixedSize(false).fixedSize);
    EXPECT_FALSE(read->isFixedSize());
    EXPECT_TRUE(store().findPart(index)->fixedSize) << "the host's part is unchanged";

    // Not read from the host: the default object and a source of a link alone.
    orvanta::ObjectSource empty;
    // The default ObjectSource points at type 4 and index 0 without asking the host for anything.
    EXPECT_EQ(empty.getRecord().typeId, 4);
    EXPECT_EQ(empty.getRecord().index, 0);
    orvanta::ObjectSource alone(ComponentLink(index, 4, &library()));
    for (ParametricSource* unread : {static_cast<ParametricSource*>(&empty), static_cast<ParametricSource*>(&alone)}) {
        const API::LibraryPartDetails& details = unread->getDetails();
        const auto* bytes = reinterpret_cast<const unsigned char*>(&details);
        // Each unread record is expected to hold 3200 zero bytes, so neither source filled its
        // details from the host; the request count below confirms that no 'LPDT' went out.
        EXPECT_EQ(std::count(bytes, bytes + sizeof details, 0), 3200);
    }
    EXPECT_EQ(count('LPDT'), before + 1);

    // The stored part is fixed size, yet with 'LPDT' failing the fresh source reports false.
    host.injectFailure('LPDT', API::ErrBadIndex);
    auto refused = source(index);
    EXPECT_FALSE(refused->isFixedSize()) << "a failed request leaves the record zero-filled";
}

TEST_F(ParametricSourceTest, AClonesKeepsSectionsAndDetailsButBuildsItsValueListsAgain)
{
    auto part = source(addPartWith({{'VLSC', "VALUES \"m\" \"old\""}}));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(valuesOf(part->getValueList(String("m"))), std::vector<std::string>{"old"});
    part->setValueListScript(String("VALUES \"m\" \"new\""));
    part->set2DScript(String("edited"));
    part->setDetailFlag2(true);
    // Value lists are built on the first lookup and kept, so the changed script has no effect on
    // this source.
    EXPECT_EQ(valuesOf(part->getValueList(String("m"))), std::vector<std::string>{"old"}) << "built once";

    // The clone keeps the edited 2D script and the changed detail flag, but builds its lists from
    // the new script, so "m" reads "new".
    std::unique_ptr<ComponentSource> clone(part->clone());
    auto* copy = dynamic_cast<ParametricSource*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->get2DScript().cStr(), "edited");
    EXPECT_TRUE(copy->isDetailFlag2());
    EXPECT_EQ(valuesOf(copy->getValueList(String("m"))), std::vector<std::string>{"new"});
    // Converting to an ObjectSource through its copy constructor also keeps the edited script.
    orvanta::ObjectSource converted(*part);
    EXPECT_STREQ(converted.get2DScript().cStr(), "edited");
}

TEST_F(ParametricSourceTest, TheParameterSectionHandleIsTheCallersAndFreedOnce)
{
    const std::int32_t index = addPartWith({{'1DSC', "A = 1"}});
    // The leak check spans the block, so the source and every handle it builds must be freed by
    // the end.
    MemoryLeakCheck leaks;
    {
        auto part = source(index);
        ASSERT_NE(part, nullptr);
        // The 'PARD' handle is built on each request and belongs to the caller, who frees it with
        // disposeParameterHandle.
        GSHandle parameters = part->getSection('PARD');
        ASSERT_NE(parameters, nullptr);
        API::disposeParameterHandle(&parameters);
        std::uint32_t code = 0;
        // getSectionAt builds 'PARD' for the caller in the same way, so the loop frees that handle
        // and no other.
        for (std::size_t position = 0; position < part->getSectionCount(); ++position) {
            GSHandle section = part->getSectionAt(position, code);
            if (code == 'PARD')
                orvanta::disposeHandle(section);  // built for the caller
        }
        // Script sections stay owned by the source and must not be freed here.
        EXPECT_NE(part->getSection('1DSC'), nullptr) << "owned by the source";
        // Writing the part back frees the handles it builds.
        EXPECT_TRUE(library().storeSource(*part));
    }
    // Balanced only if the handles storeSource builds, the 'PARD' copies, and the source itself
    // were each freed exactly once.
    leaks.expectBalanced();
}

}  // namespace

}  // namespace librarytest
