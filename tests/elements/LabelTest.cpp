// Labels: the factory and the registry, the role and record tables of text
// and symbol labels, text styles, angles, sizes of symbol labels, copies,
// defaults and the memo parts.

#include "elements/Label.h"

#include "attributes/ArrowStyle.h"
#include "attributes/AttributeType.h"
#include "attributes/Font.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/ElementMemoStore.h"
#include "elements/StyledString.h"
#include "host/api/ElementRecords.h"
#include "project/ElementRegistry.h"
#include "support/LibraryFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace orvanta;
using librarytest::LibraryFixture;

using std::numbers::pi;
// Short names for the two label classes used in every table below.
constexpr std::int32_t text = API::TextLabelClass;
constexpr std::int32_t symbol = API::SymbolLabelClass;

// Builds a label-type record with only the class and library part index set explicitly.
API::Element labelRecord(std::int32_t labelClass, std::int32_t part = 0)
{
    API::Element record;
    record.header.typeId = API::LabelType;
    record.label.labelClass = labelClass;
    record.label.libraryPartIndex = part;
    return record;
}

// Wraps a record in a Label whose link is built from the label type's id.
Label recordLabel(const API::Element& record)
{
    return Label(record, ElementLink(element_id(API::LabelType)));
}

// Pen referring to the given pen table index, narrowed to 16 bits.
Pen penOf(std::int32_t index)
{
    return Pen(AttributeLink(static_cast<std::int16_t>(index), AttributeType::Pen));
}

// Registers only Label::create for the label type and adds three label parts. Marker has default
// sizes 2 and 4, Flat has zero sizes, and Stamp is fixed size. TearDown clears the creators again,
// so no later test sees them.
class LabelTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        ElementRegistry::clearCreators();
        ElementRegistry::initCreators(true);
        ElementRegistry::addCreator(element_id(API::LabelType), &Label::create);
        marker = addLabelPart("Marker", 2.0, 4.0, false);
        // lastId is overwritten by every addLabelPart, so Marker's id has to be captured straight
        // away.
        markerId = lastId;
        flat = addLabelPart("Flat", 0.0, 0.0, false);
        stamp = addLabelPart("Stamp", 1.5, 0.5, true);
    }

    void TearDown() override
    {
        ElementRegistry::clearCreators();
        LibraryFixture::TearDown();
    }

    // Adds a label part whose A and B appear both as part sizes and as length parameters. The
    // part's index in the store is returned.
    std::int32_t addLabelPart(const std::string& name, double a, double b, bool fixed)
    {
        API::StoredPart part;
        part.kind = Label::ComponentKind;
        part.documentName = name;
        part.fileName = name + ".gsm";
        // The id is offset by the current part count, so each call in a test gets a different id.
        part.uniqueId = librarytest::uniqueId(static_cast<int>(store().getPartCount()) + 300);
        lastId = part.uniqueId;
        part.a = a;
        part.b = b;
        part.fixedSize = fixed;
        part.parameters = {length("A", a), length("B", b), length("ZZYZX", 0.1)};
        return store().addPart(part);
    }

    // Kind defaults to the label kind; tests pass other kinds to check that they are rejected.
    ComponentLink partLink(std::int32_t index, std::int32_t kind = Label::ComponentKind)
    {
        return ComponentLink(index, kind, &library());
    }

    std::string lastId;
    std::string markerId;
    std::int32_t marker = 0;
    std::int32_t flat = 0;
    std::int32_t stamp = 0;
};

// ---- Factory and registry --------------------------------------------------------

TEST_F(LabelTest, TheRegistryMakesLabelsAndASymbolLabelTakesItsPartIndex)
{
    // partIndex is the component link index each record should produce. Only a symbol label takes
    // the record's part index; a text label or an unknown class keeps 0.
    struct Case {
        const char* name;
        API::Element record;
        bool label;
        std::int32_t partIndex;
    };
    const std::vector<Case> cases{
        {"text label", labelRecord(text, 7), true, 0},
        {"symbol label", labelRecord(symbol, 2), true, 2},
        {"unknown class", labelRecord(0x41424344, 2), true, 0},
        {"another type",
         [] {
             API::Element record = labelRecord(symbol, 2);
             record.header.typeId = API::DoorType;
             return record;
         }(),
         false, 0},
    };
    for (const Case& entry : cases) {
        // The link is built from the record's own type id, narrowed to 8 bits.
        ElementLink link(element_id(static_cast<std::uint8_t>(entry.record.header.typeId)));
        std::unique_ptr<Element> made(ElementRegistry::makeElement(entry.record, link));
        ASSERT_NE(made, nullptr) << entry.name;
        auto* label = dynamic_cast<Label*>(made.get());
        EXPECT_EQ(label != nullptr, entry.label) << entry.name;
        const std::unique_ptr<Element> direct(Label::create(entry.record, link));
        EXPECT_EQ(direct != nullptr, entry.label) << entry.name;
        if (label == nullptr)
            continue;
        EXPECT_EQ(label->getComponentLink().getIndex(), entry.partIndex) << entry.name;
        EXPECT_EQ(label->getComponentLink().getKind(), Label::ComponentKind) << entry.name;
        EXPECT_EQ(label->getHostRecord().label.libraryPartIndex, entry.record.label.libraryPartIndex) << entry.name;
        // Text is not loaded at construction; it is fetched only when asked for.
        EXPECT_FALSE(label->TextMemo::isLoaded()) << entry.name;
    }
}

TEST_F(LabelTest, ALabelMadeWithAStoreReadsItsTextFromIt)
{
    Label written(StyledString("Room 12"), false);
    std::uint64_t mask = 0;
    // A text label's host memo carries exactly the text memo mask.
    API::ElementMemo* memo = written.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, TextMemo::MemoMask);
    ElementMemoStore store(memo);
    // Logs are cleared after the memo is built, so only requests made while creating from the
    // store are counted.
    host.clearLogs();
    API::Element record = labelRecord(text);
    ElementLink link{element_id(API::LabelType)};
    std::unique_ptr<Element> made(ElementRegistry::makeElement(record, link, &store));
    auto* label = dynamic_cast<Label*>(made.get());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->TextMemo::isLoaded());
    EXPECT_EQ(label->getText().getText(), String("Room 12"));
    // The text comes from the store alone: neither of the two counted host requests is made.
    EXPECT_EQ(count('GMEM') + count('GDEF'), 0u) << "nothing is read from the host";
}

// ---- Roles and record fields ---------------------------------------------------

TEST_F(LabelTest, PensByRoleOfTextAndSymbolLabels)
{
    using Field = std::function<std::int16_t&(API::LabelPart&)>;
    // Each Field returns a reference into the record, so the test can read back exactly what
    // setPen wrote.
    const Field contour = [](API::LabelPart& part) -> std::int16_t& { return part.contourPen; };
    const Field second = [](API::LabelPart& part) -> std::int16_t& { return part.pen8; };
    const Field textPen = [](API::LabelPart& part) -> std::int16_t& { return part.textPen; };
    const Field arrow = [](API::LabelPart& part) -> std::int16_t& { return part.arrow.pen; };
    struct Case {
        std::int32_t role;
        Field field;  // null: no field
        bool symbolServes;
    };
    // Roles 0 and 1 map to the contour pen, 8 to pen8, 16 to the text pen (text labels only) and
    // 17 to the arrow pen. Other roles have no pen: getPen gives index 0 and setPen writes
    // nothing.
    const std::vector<Case> cases{
        {0, contour, true},  {1, contour, true},  {8, second, true},    {16, textPen, false}, {17, arrow, true},
        {2, nullptr, false}, {7, nullptr, false}, {15, nullptr, false}, {18, nullptr, false}, {-1, nullptr, false},
    };
    for (const std::int32_t labelClass : {text, symbol}) {
        for (const Case& entry : cases) {
            API::Element record = labelRecord(labelClass);
            // Every pen starts at 50, so any write shows up as a change.
            record.label.contourPen = record.label.pen8 = record.label.textPen = record.label.arrow.pen = 50;
            Label label = recordLabel(record);
            // Example: role 16 on a symbol label is not served, so getPen gives 0 and textPen
            // stays 50.
            const bool served = entry.field != nullptr && (labelClass == text || entry.symbolServes);
            const std::unique_ptr<Pen> before(label.getPen(entry.role));
            EXPECT_EQ(before->getIndex(), served ? 50 : 0) << "role " << entry.role << ", class " << labelClass;
            label.setPen(penOf(7), entry.role);
            const std::unique_ptr<Pen> after(label.getPen(entry.role));
            EXPECT_EQ(after->getIndex(), served ? 7 : 0) << "role " << entry.role << ", class " << labelClass;
            if (entry.field != nullptr) {
                EXPECT_EQ(entry.field(label.editHostRecord().label), served ? 7 : 50)
                    << "role " << entry.role << ", class " << labelClass;
            }
            API::LabelPart& part = label.editHostRecord().label;
            const std::int32_t changed =
                (part.contourPen != 50) + (part.pen8 != 50) + (part.textPen != 50) + (part.arrow.pen != 50);
            EXPECT_EQ(changed, served ? 1 : 0) << "role " << entry.role << ", class " << labelClass;
        }
    }
}

TEST_F(LabelTest, LineStylesAndArrowsByRole)
{
    // Roles 0 and 1 serve both the line style and the arrow. For roles 2 and -1, getLineStyle
    // gives index 0, getArrowStyle gives null, and both setters leave the record as it was.
    for (const std::int32_t role : {0, 1, 2, -1}) {
        API::Element record = labelRecord(text);
        record.label.lineStyle = 4;
        record.label.arrow.type = 3;
        record.label.arrow.flag4 = 9;
        record.label.arrow.pen = 6;
        record.label.arrow.size = 0.5;
        Label label = recordLabel(record);
        const bool served = role == 0 || role == 1;
        const std::unique_ptr<LineStyle> line(label.getLineStyle(role));
        EXPECT_EQ(line->getIndex(), served ? 4 : 0) << "role " << role;
        label.setLineStyle(LineStyle(AttributeLink(static_cast<std::int16_t>(8), AttributeType::LineStyle)), role);
        EXPECT_EQ(label.getHostRecord().label.lineStyle, served ? 8 : 4) << "role " << role;

        const std::unique_ptr<ArrowStyle> arrow(label.getArrowStyle(role));
        ASSERT_EQ(arrow != nullptr, served) << "role " << role;
        ArrowStyle changed(11);
        changed.recordFlag4 = 1;
        changed.setPen(penOf(12));
        changed.arrowSize = 0.25;
        label.setArrowStyle(changed, role);
        const API::ArrowRecord& stored = label.getHostRecord().label.arrow;
        EXPECT_EQ(stored.type, served ? 11 : 3) << "role " << role;
        EXPECT_EQ(stored.pen, served ? 12 : 6) << "role " << role;
        EXPECT_EQ(stored.size, served ? 0.25 : 0.5) << "role " << role;
        // flag4 keeps 9 even for served roles, so setArrowStyle does not write recordFlag4 into
        // the record.
        EXPECT_EQ(stored.flag4, 9) << "role " << role;
        if (served) {
            // The arrow read before the change still shows type 3, so getArrowStyle returns a
            // separate object rather than a view of the record.
            EXPECT_EQ(arrow->arrowType, 3);
        }
    }
}

TEST_F(LabelTest, FieldsThatOnlyOneKindOfLabelTakes)
{
    struct Case {
        const char* name;
        std::function<void(Label&)> change;
        std::function<double(const API::LabelPart&)> field;
        double textValue;
        double symbolValue;
    };
    // A text label stores the angle as given. A symbol label stores an equivalent angle instead:
    // -pi/2 becomes 3pi/2 and 5pi becomes pi. Text measures are written only by text labels, and
    // the symbol flag only by symbol labels. setA writes nothing on a text label, while on Marker
    // (A = 2) setA(2.0) stores the ratio 1.0.
    const std::vector<Case> cases{
        {"angle -pi/2", [](Label& label) { label.setAngle(-pi / 2); },
         [](const API::LabelPart& part) { return part.angle; }, -pi / 2, 3 * pi / 2},
        {"angle 5 pi", [](Label& label) { label.setAngle(5 * pi); },
         [](const API::LabelPart& part) { return part.angle; }, 5 * pi, pi},
        {"first text measure", [](Label& label) { label.setTextMeasureA(3.0); },
         [](const API::LabelPart& part) { return part.textMeasureA; }, 3.0, 0.0},
        {"second text measure", [](Label& label) { label.setTextMeasureB(4.0); },
         [](const API::LabelPart& part) { return part.textMeasureB; }, 4.0, 0.0},
        {"symbol flag", [](Label& label) { label.setSymbolFlag(true); },
         [](const API::LabelPart& part) { return part.symbolFlag; }, 0.0, 1.0},
        {"size A of a text label", [](Label& label) { label.setA(2.0); },
         [](const API::LabelPart& part) { return part.sizeA; }, 0.0, 1.0},
    };
    for (const Case& entry : cases) {
        for (const std::int32_t labelClass : {text, symbol}) {
            Label label = recordLabel(labelRecord(labelClass, labelClass == symbol ? marker : 0));
            entry.change(label);
            EXPECT_NEAR(entry.field(label.getHostRecord().label),
                        labelClass == text ? entry.textValue : entry.symbolValue, 1e-12)
                << entry.name << ", class " << labelClass;
        }
    }
    // A bare text label reads parameter A as 0 with both flags off, and returns the angle exactly
    // as set.
    Label textLabel = recordLabel(labelRecord(text));
    EXPECT_EQ(textLabel.getParameterA(), 0.0);
    EXPECT_FALSE(textLabel.getSymbolFlag());
    EXPECT_FALSE(textLabel.getLabelExtraFlag());
    textLabel.setAngle(1.0);
    EXPECT_EQ(textLabel.getAngle(), 1.0);
}

TEST_F(LabelTest, PointsAndLocationKeepTheirCoordinates)
{
    Label label = recordLabel(labelRecord(text));
    label.setLabelPointA(CadPoint(1.0, 2.0, 9.0));
    label.setLabelPointB(CadPoint(3.0, 4.0, 9.0));
    label.setLabelPointC(CadPoint(5.0, 6.0, 9.0));
    // The z given to each setter is dropped; every getter reports z 0.
    label.setLocation(CadPoint(7.0, 8.0, 9.0));
    const API::LabelPart& part = label.getHostRecord().label;
    EXPECT_EQ(part.pointA.x, 1.0);
    EXPECT_EQ(part.pointC.y, 6.0);
    EXPECT_EQ(part.location.x, 7.0);
    for (const CadPoint& point :
         {label.getLabelPointA(), label.getLabelPointB(), label.getLabelPointC(), label.getLocation()})
        EXPECT_EQ(point.getZ(), 0.0);
    EXPECT_EQ(label.getLabelPointB().getY(), 4.0);
    EXPECT_EQ(label.getLocation().getY(), 8.0);
}

TEST_F(LabelTest, TextStylesOfTextAndSymbolLabels)
{
    TextStyle style(TextStyle::Italic, 2.5);
    style.setPen(penOf(5));
    style.setFont(Font(AttributeLink(static_cast<std::int16_t>(3), AttributeType::Font)));
    style.setSetting1(7);
    style.setSetting2(8);
    style.setSetting3(0.75);

    // A symbol label writes role 1's style into the symbol fields and takes its pen as the contour
    // pen, leaving textPen at 0. The settings are not copied one to one: the stored and read-back
    // values are the numbers fixed below.
    Label symbolLabel = recordLabel(labelRecord(symbol, marker));
    symbolLabel.setLabelTextStyle(style, 1);
    const API::LabelPart& symbolPart = symbolLabel.getHostRecord().label;
    EXPECT_EQ(symbolPart.symbolSetting, 2);
    EXPECT_EQ(symbolPart.contourPen, 5);
    EXPECT_EQ(symbolPart.symbolFont, 3);
    EXPECT_EQ(symbolPart.symbolStyleValue, TextStyle::Italic);
    EXPECT_EQ(symbolPart.symbolTextSize, 2.5);
    EXPECT_EQ(symbolPart.textPen, 0);
    const std::unique_ptr<TextStyle> symbolStyle(symbolLabel.getLabelTextStyle(0));
    ASSERT_NE(symbolStyle, nullptr);
    EXPECT_EQ(symbolStyle->getSetting1(), 6);
    EXPECT_EQ(symbolStyle->getSetting2(), 0) << "the constructor's value";
    EXPECT_EQ(symbolStyle->getFont().getIndex(), 3);
    EXPECT_EQ(symbolStyle->getSize(), 2.5);

    // A text label writes role 0's style into the text fields, leaving contourPen at 0. Reading
    // with role 1 returns every value unchanged.
    Label textLabel = recordLabel(labelRecord(text));
    textLabel.setLabelTextStyle(style, 0);
    const API::LabelPart& textPart = textLabel.getHostRecord().label;
    EXPECT_EQ(textPart.textPen, 5);
    EXPECT_EQ(textPart.textFont, 3);
    EXPECT_EQ(textPart.textSetting1, 7);
    EXPECT_EQ(textPart.textSetting2, 8);
    EXPECT_EQ(textPart.textSetting3, 0.75);
    EXPECT_EQ(textPart.contourPen, 0);
    const std::unique_ptr<TextStyle> textStyle(textLabel.getLabelTextStyle(1));
    ASSERT_NE(textStyle, nullptr);
    EXPECT_EQ(textStyle->getPen().getIndex(), 5);
    EXPECT_EQ(textStyle->getFont().getIndex(), 3);
    EXPECT_EQ(textStyle->getStyle(), TextStyle::Italic);
    EXPECT_EQ(textStyle->getSetting1(), 7);
    EXPECT_EQ(textStyle->getSetting2(), 8);
    EXPECT_EQ(textStyle->getSetting3(), 0.75);
    EXPECT_EQ(textStyle->getSize(), 2.5);

    // Role 2 is not a text style role: nothing is written, and reading it gives null.
    textLabel.setLabelTextStyle(TextStyle(0, 9.0), 2);
    EXPECT_EQ(textPart.textSize, 2.5) << "role 2 is ignored";
    EXPECT_EQ(textLabel.getLabelTextStyle(2), nullptr);

    // The largest 32-bit symbol setting comes back as the largest setting1, so reading it does not
    // wrap around.
    API::Element farRecord = labelRecord(symbol, marker);
    farRecord.label.symbolSetting = std::numeric_limits<std::int32_t>::max();
    Label far = recordLabel(farRecord);
    const std::unique_ptr<TextStyle> saturated(far.getLabelTextStyle(0));
    EXPECT_EQ(saturated->getSetting1(), std::numeric_limits<std::int32_t>::max());
}

// ---- Copies --------------------------------------------------------------------

TEST_F(LabelTest, ACloneHasAZeroGuidAndKeepsItsLinkAndText)
{
    // The clone's record guid is zeroed while its link guid is kept. The original keeps its guid,
    // and the clone keeps the angle, part index and loaded text.
    API::Element record = labelRecord(symbol, marker);
    record.header.guid = Host::toGuidRecord(Guid("00000000-0000-0000-0000-000000000042"));
    record.label.angle = 0.5;
    Label original(record, ElementLink(Guid("00000000-0000-0000-0000-000000000042")));
    original.setText(StyledString("copy me"), false);
    const std::unique_ptr<Element> cloned(original.clone());
    auto* copy = dynamic_cast<Label*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Host::toGuid(copy->getHostRecord().header.guid), Guid());
    EXPECT_EQ(copy->getLink().getGuid(), original.getLink().getGuid());
    EXPECT_EQ(Host::toGuid(original.getHostRecord().header.guid), Guid("00000000-0000-0000-0000-000000000042"));
    EXPECT_EQ(copy->getHostRecord().label.angle, 0.5);
    EXPECT_EQ(copy->getComponentLink().getIndex(), marker);
    EXPECT_TRUE(copy->TextMemo::isLoaded());
    EXPECT_EQ(copy->getText().getText(), String("copy me"));
}

// ---- Symbol label sizes and parts ----------------------------------------------

TEST_F(LabelTest, SymbolLabelSizesAreRatiosUnlessFixedAndNeverDivideByZero)
{
    struct Case {
        const char* name;
        std::int32_t* part;
        bool fixed;
        double given;
        double storedA;
        double storedB;
    };
    // Sizes that are not fixed are stored as ratios to the part's defaults: 4 / 2 = 2.0 for A and
    // 4 / 4 = 1.0 for B. Fixed sizes are stored as given. A part with zero defaults writes
    // nothing, so the record keeps 0.25 and 0.5 and nothing is divided by zero.
    const std::vector<Case> cases{
        {"ratio to the part's sizes", &marker, false, 4.0, 2.0, 1.0},
        {"absolute when fixed", &marker, true, 4.0, 4.0, 4.0},
        {"a part without default sizes writes nothing", &flat, false, 4.0, 0.25, 0.5},
        {"a part without default sizes, fixed", &flat, true, 4.0, 4.0, 4.0},
    };
    for (const Case& entry : cases) {
        API::Element record = labelRecord(symbol, *entry.part);
        record.label.fixedSize = entry.fixed ? 1 : 0;
        record.label.sizeA = 0.25;
        record.label.sizeB = 0.5;
        Label label = recordLabel(record);
        label.setA(entry.given);
        label.setB(entry.given);
        const API::LabelPart& part = label.getHostRecord().label;
        EXPECT_EQ(part.sizeA, entry.storedA) << entry.name;
        EXPECT_EQ(part.sizeB, entry.storedB) << entry.name;
        // getParameterA must stay finite even when the part's default is 0. For a fixed size it
        // matches the base ComponentParameterMemo result.
        EXPECT_TRUE(std::isfinite(label.getParameterA())) << entry.name;
        if (entry.fixed) {
            EXPECT_EQ(label.getParameterA(), entry.given) << entry.name;
            EXPECT_EQ(label.ComponentParameterMemo::getParameterA(), entry.given) << entry.name;
        }
    }
    // A ratio is read back times the part's default: 0.5 * 4 = 2.0.
    Label ratio = recordLabel(labelRecord(symbol, marker));
    ratio.editHostRecord().label.sizeB = 0.5;
    EXPECT_EQ(ratio.getParameterB(), 2.0);
}

TEST_F(LabelTest, SetComponentTakesLabelPartsOnly)
{
    struct Case {
        const char* name;
        std::int32_t kind;
        bool taken;
    };
    // Kinds 0 and 9 are accepted: the text label becomes a symbol label of Marker, and its link
    // kind is normalised to the label kind. An object part (kind 4) is refused, and the label
    // stays a text label with index 0.
    for (const Case& entry : {Case{"kind 0", 0, true}, Case{"kind 9", 9, true}, Case{"an object part", 4, false}}) {
        Label label = recordLabel(labelRecord(text));
        label.setComponent(partLink(marker, entry.kind), false, false);
        EXPECT_EQ(label.isSymbolLabel(), entry.taken) << entry.name;
        EXPECT_EQ(label.getComponentLink().getIndex(), entry.taken ? marker : 0) << entry.name;
        EXPECT_EQ(label.getHostRecord().label.libraryPartIndex, entry.taken ? marker : 0) << entry.name;
        if (entry.taken) {
            EXPECT_EQ(label.getComponentLink().getKind(), Label::ComponentKind) << entry.name;
        }
    }
}

TEST_F(LabelTest, ASymbolLabelOfAPartTakesItsFixedSizeFlagAndSizes)
{
    struct Case {
        const char* name;
        std::int32_t* part;
        std::uint8_t fixed;
        double sizeA;
    };
    // A label made from a part takes that part's fixed-size flag. It stores sizeA as a ratio
    // (Marker 2 / 2 = 1.0) or, for the fixed Stamp, as the absolute 1.5. It also marks the record
    // as having a memo.
    for (const Case& entry : {Case{"ratios", &marker, 0, 1.0}, Case{"fixed", &stamp, 1, 1.5}}) {
        const Label label(partLink(*entry.part));
        EXPECT_TRUE(label.isSymbolLabel()) << entry.name;
        EXPECT_EQ(label.getHostRecord().label.libraryPartIndex, *entry.part) << entry.name;
        EXPECT_EQ(label.getHostRecord().label.fixedSize, entry.fixed) << entry.name;
        EXPECT_EQ(label.getHostRecord().label.sizeA, entry.sizeA) << entry.name;
        EXPECT_TRUE(label.getHostRecord().header.hasMemo) << entry.name;
    }
    // A label can also be constructed from a part's unique id; this one resolves to Marker.
    const Label byId{String(markerId.c_str())};
    EXPECT_TRUE(byId.isSymbolLabel());
    EXPECT_EQ(byId.getComponentLink().getIndex(), marker);
}

// ---- Defaults and memo -----------------------------------------------------------

TEST_F(LabelTest, DefaultLabelsMirrorTheirTextStyle)
{
    // Changing the project default record changes what every following Label(false) starts from.
    API::Element& defaults = host.getProject().getDefaultElement(API::LabelType);
    defaults.label.textFont = 4;
    defaults.label.symbolFont = 6;
    // A text label copies its text font into symbolFont.
    const Label textLabel(false);
    EXPECT_TRUE(textLabel.isTextLabel());
    EXPECT_TRUE(textLabel.getHostRecord().header.hasMemo);
    EXPECT_EQ(textLabel.getHostRecord().label.symbolFont, 4);
    EXPECT_EQ(textLabel.getComponentLink().getIndex(), 0);

    defaults.label.labelClass = symbol;
    defaults.label.libraryPartIndex = marker;
    defaults.label.symbolTextSize = 3.5;
    // A symbol label copies the symbol font and symbol size into the text fields instead.
    const Label symbolLabel(false);
    EXPECT_TRUE(symbolLabel.isSymbolLabel());
    EXPECT_EQ(symbolLabel.getHostRecord().label.textFont, 6);
    EXPECT_EQ(symbolLabel.getHostRecord().label.textSize, 3.5);
    EXPECT_EQ(symbolLabel.getComponentLink().getIndex(), marker);
    EXPECT_EQ(symbolLabel.getComponentLink().getKind(), Label::ComponentKind);

    // When the defaults request fails, the label is left with class 0, no memo and part index 0.
    host.injectFailure('GDEF', API::ErrBadId, 1);
    const Label none(false);
    EXPECT_EQ(none.getLabelClass(), 0);
    EXPECT_FALSE(none.getHostRecord().header.hasMemo);
    EXPECT_EQ(none.getComponentLink().getIndex(), 0);
}

TEST_F(LabelTest, TheTextStoredAsDefaultComesBackWithAndWithoutMemo)
{
    Label written(StyledString("Kitchen"), false);
    // Storing the text as the default lets later default labels pick it up.
    ASSERT_TRUE(written.storeAsDefault(false));
    const Label withMemo(true);
    EXPECT_TRUE(withMemo.TextMemo::isLoaded());
    EXPECT_EQ(withMemo.getText().getText(), String("Kitchen"));
    // Without the memo the text is not loaded at construction, but getText still returns it as a
    // single style run at the default size.
    const Label withoutMemo(false);
    EXPECT_FALSE(withoutMemo.TextMemo::isLoaded());
    EXPECT_EQ(withoutMemo.getText().getText(), String("Kitchen"));
    ASSERT_EQ(withoutMemo.getText().getStyleRunCount(), 1);
    EXPECT_NEAR(withoutMemo.getText().getStyleRun(0).value->getSize(), StyledString::DefaultStyleSize, 1e-9);
}

// An unplaced label's text is empty. A text label asks the host once, and its second getText
// reuses the loaded result; a symbol label makes no request at all.
TEST_F(LabelTest, AnUnplacedLabelAsksTheHostForItsTextOnce)
{
    for (const std::int32_t labelClass : {text, symbol}) {
        Label label = recordLabel(labelRecord(labelClass, labelClass == symbol ? marker : 0));
        host.clearLogs();
        EXPECT_TRUE(label.getText().isEmpty());
        EXPECT_TRUE(label.getText().isEmpty());
        EXPECT_TRUE(label.TextMemo::isLoaded()) << "class " << labelClass;
        EXPECT_EQ(count('GDEF'), labelClass == text ? 1u : 0u) << "class " << labelClass;
        EXPECT_EQ(count('GMEM'), 0u) << "class " << labelClass;
    }
}

TEST_F(LabelTest, HostMemosOfTextAndSymbolLabels)
{
    Label emptyText = recordLabel(labelRecord(text));
    std::uint64_t mask = 99;
    // A text label with no text gives no memo and resets the mask from 99 to 0.
    EXPECT_EQ(emptyText.makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);

    Label symbolLabel = recordLabel(labelRecord(symbol, marker));
    // A symbol label's memo holds only its parameters, and its mask says so.
    API::ElementMemo* memo = symbolLabel.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, API::MemoParameters);
    EXPECT_NE(memo->params, nullptr);
    EXPECT_EQ(memo->gables, nullptr);
    // The caller owns the memo: its contents are disposed first, then the memo object itself is
    // deleted.
    API::disposeElementMemo(memo);
    delete memo;

    // The host record made from the label carries the label type and Marker's part index.
    const std::unique_ptr<API::Element> record(symbolLabel.makeHostElement());
    EXPECT_EQ(record->header.typeId, API::LabelType);
    EXPECT_EQ(record->label.libraryPartIndex, marker);
}

}  // namespace
