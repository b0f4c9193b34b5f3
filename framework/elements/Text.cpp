/*
 * Maps a text block between the host record and this element: style, pens, location, box and
 * anchor are record fields read and written directly, while the styled content sits in the text
 * memo part. makeHostElement derives the memo flag, run flag, line count and a single run's style
 * from the content, and loadMemo fetches that content and marks it loaded.
 */
#include "elements/Text.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Font.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/DraftingRoles.h"
#include "elements/ElementMemoStore.h"
#include "elements/PlanRoles.h"
#include "elements/WholeMemoPart.h"
#include "foundation/TextUtilities.h"
#include "geometry/Cube.h"

#include <new>
#include <vector>

namespace orvanta {

namespace {

// 12 points in millimetres.
constexpr double DefaultSize = 4.2333333333336;

void writeStyle(API::TextPart& part, const TextStyle& style)
{
    // Pen, style and font are narrowed to 16 bits; setting1 lands in the anchor field that
    // getAnchorPoint reads, and getTextStyle reads the same seven fields back.
    part.pen = static_cast<std::int16_t>(style.getPen().getIndex());
    part.styleValue = static_cast<std::int16_t>(style.getStyle());
    part.font = static_cast<std::int16_t>(style.getFont().getIndex());
    part.anchor = style.getSetting1();
    part.setting2 = style.getSetting2();
    part.size = style.getSize();
    part.setting3 = style.getSetting3();
}

}  // namespace

Element* Text::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != HostType)
        return nullptr;
    // nothrow new answers null on allocation failure, so the factory then answers null as it does
    // for a foreign type.
    return new (std::nothrow) Text(record, link);
}

Text::Text(const String& content) : RecordElement(ElementLink(element_id(static_cast<std::uint8_t>(HostType), 0)))
{
    text = StyledString(content);
    // Marked loaded before resetToDefaults, so the content just set counts as loaded when it is
    // read back.
    setLoaded(true);
    resetToDefaults();
}

Text::Text(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    record.header = source.header;
    record.text = source.text;
}

Text::Text(const Text& other) : RecordElement(other), TextMemo(other) {}

Text::~Text() = default;

Element* Text::clone() const
{
    return new Text(*this);
}

bool Text::getRecordFlag() const
{
    return record.text.recordFlag != 0;
}

std::int32_t Text::getLineCount() const
{
    return record.text.lineCount;
}

void Text::setLineCount(std::int32_t value)
{
    record.text.lineCount = value;
}

TextStyle* Text::getTextStyle(std::int32_t role) const
{
    if (!isPlanRole(role))
        return nullptr;
    const API::TextPart& part = record.text;
    auto* style = new TextStyle(Font(AttributeLink(part.font, AttributeType::Font)),
                                Pen(AttributeLink(part.pen, AttributeType::Pen)));
    style->setStyle(part.styleValue);
    style->setSetting1(part.anchor);
    style->setSetting2(part.setting2);
    style->setSize(part.size);
    style->setSetting3(part.setting3);
    return style;
}

void Text::setTextStyle(const TextStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        writeStyle(record.text, style);
}

double Text::getRecordValue() const
{
    return record.text.recordValue;
}

void Text::setWidth(double value)
{
    record.text.width = value;
}

void Text::setHeight(double value)
{
    record.text.height = value;
}

void Text::resetToDefaults()
{
    API::Element defaults;
    loadDefaults(defaults, nullptr);
    record.header = defaults.header;
    record.text = defaults.text;
    // The memo flag is cleared; makeHostElement sets it again from the content.
    record.header.hasMemo = false;
    const TextStyle style(0, DefaultSize);
    writeStyle(record.text, style);
    StyledString styled(getText());
    // count defaults to -1, so the default style covers the whole content.
    styled.applyStyle(style, 0);
    setText(styled, false);
    setLocation(CadPoint());
}

double Text::getAngle() const
{
    return record.text.recordValue;
}

CadPoint Text::getAnchorPoint() const
{
    const std::unique_ptr<Cube> bounds = getBounds(true);
    if (bounds == nullptr)
        return getLocation();
    // The record counts rows from the top, the cube from its lower side.
    const std::int32_t code = record.text.anchor;
    // The column is code % 3 and the row is flipped: code 2 gives row 0 and cube anchor 8, code 6
    // gives anchor 0; codes past 8 wrap through the modulo.
    const std::int32_t row = (code / 3) % 3;
    return bounds->getAnchor((2 - row) * 3 + code % 3);
}

Pen* Text::getPen(std::int32_t role) const
{
    // Roles 0 and 16 share the style pen; any role other than 0, 1, 6 and 16 goes to Element.
    switch (role) {
    case 0:
    case 16:
        return penOf(record.text.pen);
    case 1:
        return penOf(record.text.pen1);
    case 6:
        return penOf(record.text.pen6);
    default:
        return Element::getPen(role);
    }
}

void Text::setPen(const Pen& pen, std::int32_t role)
{
    const auto index = static_cast<std::int16_t>(pen.getIndex());
    switch (role) {
    case 0:
    case 16:
        record.text.pen = index;
        break;
    case 1:
        record.text.pen1 = index;
        break;
    case 6:
        record.text.pen6 = index;
        break;
    default:
        break;
    }
}

CadPoint Text::getLocation() const
{
    return CadPoint(record.text.location.x, record.text.location.y, 0.0);
}

void Text::setLocation(const CadPoint& location)
{
    record.text.location = API_Coord{location.getX(), location.getY()};
}

double Text::getHeight() const
{
    return record.text.height;
}

double Text::getExtentX() const
{
    return record.text.width;
}

std::unique_ptr<API::Element> Text::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->text = record.text;
    const StyledString& content = getText();
    API::TextPart& part = made->text;
    // The memo flag follows the content; empty content sets the run flag and line count to 0.
    made->header.hasMemo = content.getLength() > 0;
    if (made->header.hasMemo) {
        const std::int64_t runs = content.getStyleRunCount();
        part.multiStyle = runs > 1 ? 1 : 0;
        // A single run's style is copied into the record's style fields so record and content
        // agree; several runs only set the run flag.
        if (runs == 1) {
            if (const TextStyle* style = content.getStyleRun(0).value)
                writeStyle(part, *style);
        }
        std::vector<LineRange> lines;
        part.lineCount = splitLines(content, lines);
    } else {
        part.multiStyle = 0;
        part.lineCount = 0;
    }
    // The header is filled from the link last, over the copied header.
    link.fillElemHead(made->header, true);
    return made;
}

void Text::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    // Outside bulk loading, content not yet loaded or whose part is invalid adds the text bits to
    // mask.
    if (!Element::isBulkLoading() && !(isLoaded() && isPartValid()))
        mask |= getMemoMask();
    // When no owner memo can be fetched, the text counts as loaded and keeps its content.
    if (!fetchOwnerMemo(*this, mask, store)) {
        setLoaded(true);
        return;
    }
    // Content is read only when mask asks for the text bits.
    if ((mask & getMemoMask()) != 0) {
        loadFrom(*store);
        // A memo without content holds an empty text: nothing to ask again.
        setLoaded(true);
    }
}

API::ElementMemo* Text::makeHostMemo(std::uint64_t& mask) const
{
    // Only the TextMemo part is stored, through the memo's textContent field; mask reports what
    // was written.
    return storeMemoPart(static_cast<const TextMemo&>(*this), getMemoMask(), &API::ElementMemo::textContent, mask);
}

}  // namespace orvanta
