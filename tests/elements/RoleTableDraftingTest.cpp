// Attributes by role of the drafting element classes (lines, polylines,
// splines, texts, pictures).

#include "RoleTable.h"

#include "elements/ImageElement.h"
#include "elements/LineElement.h"
#include "elements/PolyLine.h"
#include "elements/Spline.h"
#include "elements/Text.h"

#include <optional>
#include <vector>

namespace draftingroles {

using namespace orvanta;
using namespace orvanta::roletable;

namespace {

// Leaves the record as placed; every text and picture field read here starts at 0, so a single 7
// in the expected list marks the field the setter wrote.
void asPlaced(API::Element&) {}

/// Pen 1, line type 1 and arrow pen 1 in each of the line-like parts.
void drafted(API::Element& r)
{
    // Chained assignments set the same values in all three parts, so one arrange serves the line,
    // polyline and spline rows, each of which reads only its own part.
    r.line.pen = r.polyline.pen = r.spline.pen = 1;
    r.line.lineStyle = r.polyline.lineStyle = r.spline.lineStyle = 1;
    r.line.arrow.pen = r.polyline.arrow.pen = r.spline.arrow.pen = 1;
}

std::vector<std::int64_t> lineFields(const API::Element& r)
{
    return {r.line.pen, r.line.lineStyle, r.line.arrow.pen};
}

std::vector<std::int64_t> polylineFields(const API::Element& r)
{
    return {r.polyline.pen, r.polyline.lineStyle, r.polyline.arrow.pen};
}

std::vector<std::int64_t> splineFields(const API::Element& r)
{
    return {r.spline.pen, r.spline.lineStyle, r.spline.arrow.pen};
}

std::vector<std::int64_t> textFields(const API::Element& r)
{
    return {r.text.pen, r.text.pen1, r.text.pen6};
}

std::vector<std::int64_t> pictureFields(const API::Element& r)
{
    return {r.picture.kind};
}

constexpr Given PenSeven{AttributeType::Pen, 7};
/// A pen index word with its upper half set: the drafting pens keep it whole.
constexpr std::int32_t HighPen = (3 << 16) | 7;
// HighPen is (3 << 16) | 7, i.e. 196615. The line-like rows expect it back whole in both the pen
// field and the getter's answer, while the text role 0 row given the same value expects only 7.
constexpr Given HighPenSeven{AttributeType::Pen, HighPen};
constexpr Given StyleFive{AttributeType::LineStyle, 5};
constexpr Given FillFour{AttributeType::Fill, 4};

// Pens, line types and the arrow's pen of a line, polyline or spline, which
// share their layout.
void addLineRows(std::vector<RoleRow>& rows, const char* what, std::int32_t type, Factory create,
                 std::vector<std::int64_t> (*fields)(const API::Element&))
{
    // Captures the arguments by reference and is used only inside this call; every row it appends
    // uses drafted together with the caller's type, factory and fields.
    const auto row = [&](const char* name, Operation operation, std::int32_t role, std::optional<Given> given,
                         std::vector<std::int64_t> expected, std::int32_t answer) {
        rows.push_back(
            {std::string(what) + " " + name, type, create, drafted, operation, role, given, fields, expected, answer});
    };
    // The expected lists read {pen, line style, arrow pen}, each starting at 1.
    row("pen 0 keeps the whole word", Operation::Pen, 0, HighPenSeven, {HighPen, 1, 1}, HighPen);
    row("pen 1", Operation::Pen, 1, PenSeven, {7, 1, 1}, 7);
    // Role 17 writes the arrow pen and leaves the pen and line style at 1.
    row("pen 17 is the arrow's", Operation::Pen, 17, PenSeven, {1, 1, 7}, 7);
    row("pen 2 ignored", Operation::Pen, 2, PenSeven, {1, 1, 1}, 0);
    row("pen 16 ignored", Operation::Pen, 16, PenSeven, {1, 1, 1}, 0);
    // Roles 0 and 1 both write the single line style field.
    row("line type 0", Operation::LineStyle, 0, StyleFive, {1, 5, 1}, 5);
    row("line type 1", Operation::LineStyle, 1, StyleFive, {1, 5, 1}, 5);
    row("line type 2 ignored", Operation::LineStyle, 2, StyleFive, {1, 1, 1}, 0);
    // The fill setter at role 1 changes none of the three fields, and the getter answers 0.
    row("no fill", Operation::FillOrComposite, 1, FillFour, {1, 1, 1}, 0);
}

const std::vector<RoleRow>& rows()
{
    // A function-local static, so the joined table is built once, on the first call, and the same
    // vector is returned afterwards.
    static const std::vector<RoleRow> table = [] {
        std::vector<RoleRow> joined;
        // Nine rows per line-like class, 27 in all, followed by ten text rows and two picture
        // rows.
        addLineRows(joined, "line", API::LineType, &LineElement::create, lineFields);
        addLineRows(joined, "polyline", API::PolylineType, &PolyLine::create, polylineFields);
        addLineRows(joined, "spline", API::SplineType, &Spline::create, splineFields);
        constexpr std::int32_t T = API::TextType;
        constexpr Factory TextMade = &Text::create;
        // Text pens read back as {pen, pen1, pen6}: roles 0 and 16 both write the first, role 1
        // the second and role 6 the third.
        const std::vector<RoleRow> texts = {
            {"text pen 0 is the style's", T, TextMade, asPlaced, Operation::Pen, 0, PenSeven, textFields, {7, 0, 0}, 7},
            {"text pen 16 is the style's too",
             T,
             TextMade,
             asPlaced,
             Operation::Pen,
             16,
             PenSeven,
             textFields,
             {7, 0, 0},
             7},
            {"text pen 1", T, TextMade, asPlaced, Operation::Pen, 1, PenSeven, textFields, {0, 7, 0}, 7},
            {"text pen 6", T, TextMade, asPlaced, Operation::Pen, 6, PenSeven, textFields, {0, 0, 7}, 7},
            {"text pen 2 ignored", T, TextMade, asPlaced, Operation::Pen, 2, PenSeven, textFields, {0, 0, 0}, 0},
            {"text pen 17 ignored", T, TextMade, asPlaced, Operation::Pen, 17, PenSeven, textFields, {0, 0, 0}, 0},
            {"text pen 0 keeps 16 bits",
             T,
             TextMade,
             asPlaced,
             Operation::Pen,
             0,
             HighPenSeven,
             textFields,
             {7, 0, 0},
             7},
            {"text no line type", T, TextMade, asPlaced, Operation::LineStyle, 0, StyleFive, textFields, {0, 0, 0}, 0},
            {"text no surface",
             T,
             TextMade,
             asPlaced,
             Operation::Finish,
             1,
             Given{AttributeType::Finish, 2},
             textFields,
             {0, 0, 0},
             0},
            {"text no material",
             T,
             TextMade,
             asPlaced,
             Operation::BuildingMaterial,
             0,
             Given{AttributeType::Material, Brick},
             textFields,
             {0, 0, 0},
             0},
        };
        joined.insert(joined.end(), texts.begin(), texts.end());
        constexpr std::int32_t P = API::PictureType;
        constexpr Factory PictureMade = &ImageElement::create;
        // A picture reads back only its kind, which stays 0 whatever role or attribute is given.
        const std::vector<RoleRow> pictures = {
            {"picture pen 1 ignored", P, PictureMade, asPlaced, Operation::Pen, 1, PenSeven, pictureFields, {0}, 0},
            {"picture line type ignored",
             P,
             PictureMade,
             asPlaced,
             Operation::LineStyle,
             1,
             StyleFive,
             pictureFields,
             {0},
             0},
        };
        joined.insert(joined.end(), pictures.begin(), pictures.end());
        return joined;
    }();
    return table;
}

}  // namespace

TEST_F(RoleTableTest, DraftingElementsWriteTheirRoleFields)
{
    // Runs all 39 rows of the shared table, each against a fresh element.
    checkRows(rows());
}

}  // namespace draftingroles
