/*
 * Keeps a label as a host record reduced to its header and label part, in one of two classes. Text
 * labels keep their styled text in the TextMemo part; symbol labels place a library part through
 * ComponentElem and its parameter memo. Many accessors act for one class only and do nothing for
 * the other. Font, style and size are mirrored between the text and symbol slots. loadMemo and
 * makeHostMemo send the memo through the component path for symbol labels and through a plain memo
 * for text labels, and gables are never kept. Symbol sizes are stored either as absolute values or
 * as ratios of the part's A and B parameters, depending on the record's fixed-size flag.
 */
#include "elements/Label.h"
#include "elements/DrawingPort.h"

#include "attributes/ArrowStyle.h"
#include "attributes/AttributeType.h"
#include "attributes/Font.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/ElementMemoStore.h"
#include "elements/PlanRoles.h"
#include "elements/ProjectPort.h"
#include "elements/StyledString.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "geometry/GeometryConstants.h"
#include "host/api/LibraryRecords.h"

#include <algorithm>
#include <limits>

namespace orvanta {

namespace {

constexpr std::uint64_t parametersBit = API::MemoParameters;
constexpr std::uint64_t textBits = TextMemo::MemoMask;

element_id labelType()
{
    return element_id(static_cast<std::uint8_t>(Label::HostType), 0);
}

Library* projectLibrary(const ElementLink& link)
{
    Project* project = link.getProject();
    // Falls back to the host's current project when the link has none; the answer is null when no
    // ProjectPort is found.
    if (project == nullptr)
        project = Host::get().getProject();
    ProjectPort* port = ProjectPort::of(project);
    return port != nullptr ? port->getLibrary() : nullptr;
}

// The header and the label part of record; the rest of the host record is
// not the label's.
API::Element labelShareOf(const API::Element& record)
{
    // The share starts default-constructed, so every host part other than the header and label
    // stays at its default.
    API::Element share;
    share.header = record.header;
    share.label = record.label;
    return share;
}

AttributeLink penLink(std::int32_t index)
{
    return AttributeLink(static_cast<std::int16_t>(index), AttributeType::Pen);
}

std::int16_t attributeIndex(const Attribute& attribute)
{
    return static_cast<std::int16_t>(attribute.getIndex());
}

}  // namespace

// ---- Construction ------------------------------------------------------------

Element* Label::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != HostType)
        return nullptr;
    return new Label(record, link);
}

Label::Label(bool withMemo) : ArrowedElement(ElementLink(labelType()), ComponentLink())
{
    // The memo is owned by HostMemoPointer until it is handed on, and is null when no memo is
    // wanted.
    HostMemoPointer memo(withMemo ? new API::ElementMemo() : nullptr);
    API::Element defaults;
    // When the host gives no defaults, the record is left as the base set it and no memo is read.
    if (Element::loadDefaults(defaults, memo.get())) {
        record = labelShareOf(defaults);
        record.header.hasMemo = true;
        if (memo != nullptr) {
            // The memo is released from its pointer into the store, and loadMemo receives the
            // store through a pointer it may replace.
            ElementMemoStore store(memo.release());
            ElementMemoStore* slot = &store;
            loadMemo(FullMemoMask, slot);
        }
        // Mirrored after the memo load, so both style slots match the class the defaults set.
        mirrorTextStyle();
    }
    // Runs even when loading the defaults failed; the part index then comes from whatever the
    // record holds.
    if (isSymbolLabel()) {
        setLabelClass(API::SymbolLabelClass);
        const ComponentLink part(record.label.libraryPartIndex, ComponentKind, projectLibrary(link));
        // An empty label keeps its sizes and is not rebuilt only when its memo was just read.
        ComponentElem::setComponent(part, !withMemo, !withMemo);
    }
}

Label::Label(const StyledString& text, bool keepStyling) : ArrowedElement(ElementLink(labelType()), ComponentLink())
{
    // The class is set before resetToDefaults, which keeps a text or symbol class over the
    // default's.
    setLabelClass(API::TextLabelClass);
    resetToDefaults();
    setText(text, keepStyling);
}

Label::Label(const ComponentLink& part) : ArrowedElement(ElementLink(labelType()), part)
{
    setLabelClass(API::SymbolLabelClass);
    resetToDefaults();
}

Label::Label(const String& uniqueId) : Label(ComponentLink(FamilyGuid(uniqueId), 0)) {}

Label::Label(const API::Element& source, const ElementLink& link)
    : ArrowedElement(link,
                     ComponentLink(source.label.labelClass == API::SymbolLabelClass ? source.label.libraryPartIndex : 0,
                                   ComponentKind, projectLibrary(link)))
{
    this->record = labelShareOf(source);
}

Label::Label(const Label& other) : ArrowedElement(other), TextMemo(other)
{
    // The header is filled from the link again when the copy is stored.
    record.header.guid = API::GuidRecord();
}

Label::~Label() = default;

Element* Label::clone() const
{
    return new Label(*this);
}

// ---- Class and text style ------------------------------------------------------

std::int32_t Label::getLabelClass() const
{
    return record.label.labelClass;
}

bool Label::isTextLabel() const
{
    return record.label.labelClass == API::TextLabelClass;
}

bool Label::isSymbolLabel() const
{
    return record.label.labelClass == API::SymbolLabelClass;
}

bool Label::getSymbolFlag() const
{
    return isSymbolLabel() && record.label.symbolFlag != 0;
}

bool Label::getLabelExtraFlag() const
{
    return false;
}

void Label::setLabelClass(std::int32_t code)
{
    record.label.labelClass = code;
}

void Label::setSymbolFlag(bool flag)
{
    // Has no effect on text labels, matching getSymbolFlag, which answers false for them.
    if (isSymbolLabel())
        record.label.symbolFlag = flag ? 1 : 0;
}

void Label::updateLabel() {}

TextStyle* Label::getLabelTextStyle(std::int32_t role) const
{
    if (!isPlanRole(role))
        return nullptr;
    const API::LabelPart& label = record.label;
    // The caller owns the returned style; roles that are not plan roles give null.
    auto* style = new TextStyle();
    if (isSymbolLabel()) {
        style->setPen(Pen(penLink(label.contourPen)));
        style->setFont(Font(AttributeLink(label.symbolFont, AttributeType::Font)));
        style->setStyle(label.symbolStyleValue);
        // The record keeps a third of the setting; a value beyond 32 bits saturates.
        const std::int64_t setting = std::int64_t{label.symbolSetting} * 3;
        style->setSetting1(static_cast<std::int32_t>(std::clamp<std::int64_t>(
            setting, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
        style->setSize(label.symbolTextSize);
        return style;
    }
    style->setPen(Pen(penLink(label.textPen)));
    style->setFont(Font(AttributeLink(label.textFont, AttributeType::Font)));
    style->setStyle(label.textStyleValue);
    style->setSetting1(label.textSetting1);
    style->setSetting2(label.textSetting2);
    style->setSize(label.textSize);
    style->setSetting3(label.textSetting3);
    return style;
}

void Label::setLabelTextStyle(const TextStyle& style, std::int32_t role)
{
    if (!isPlanRole(role))
        return;
    API::LabelPart& label = record.label;
    if (isSymbolLabel()) {
        label.contourPen = attributeIndex(style.getPen());
        label.symbolFont = attributeIndex(style.getFont());
        label.symbolStyleValue = static_cast<std::int16_t>(style.getStyle());
        // Stores a third of the setting, the inverse of the factor 3 used when reading. With
        // integer values the remainder is lost, so 10 reads back as 9.
        label.symbolSetting = style.getSetting1() / 3;
        label.symbolTextSize = style.getSize();
        return;
    }
    label.textPen = attributeIndex(style.getPen());
    label.textFont = attributeIndex(style.getFont());
    label.textStyleValue = static_cast<std::int16_t>(style.getStyle());
    label.textSetting1 = style.getSetting1();
    label.textSetting2 = style.getSetting2();
    label.textSize = style.getSize();
    label.textSetting3 = style.getSetting3();
}

void Label::mirrorTextStyle()
{
    API::LabelPart& label = record.label;
    // Font, style and size are copied from the current class's slots to the other class's slots. A
    // class that is neither text nor symbol changes nothing.
    if (isTextLabel()) {
        label.symbolFont = label.textFont;
        label.symbolStyleValue = label.textStyleValue;
        label.symbolTextSize = label.textSize;
    } else if (isSymbolLabel()) {
        label.textFont = label.symbolFont;
        label.textStyleValue = label.symbolStyleValue;
        label.textSize = label.symbolTextSize;
    }
}

// ---- Points, measures, angle ---------------------------------------------------

CadPoint Label::getLabelPointB() const
{
    return CadPoint(record.label.pointB.x, record.label.pointB.y, 0.0);
}

CadPoint Label::getLabelPointC() const
{
    return CadPoint(record.label.pointC.x, record.label.pointC.y, 0.0);
}

CadPoint Label::getLabelPointA() const
{
    return CadPoint(record.label.pointA.x, record.label.pointA.y, 0.0);
}

void Label::setTextMeasureA(double value)
{
    if (isTextLabel())
        record.label.textMeasureA = value;
}

void Label::setTextMeasureB(double value)
{
    if (isTextLabel())
        record.label.textMeasureB = value;
}

void Label::setAngle(double angle)
{
    // Only symbol labels have their angle reduced; text labels keep the angle as given.
    record.label.angle = isSymbolLabel() ? reduceAngle(angle) : angle;
}

void Label::setLabelPointB(const CadPoint& point)
{
    record.label.pointB = API_Coord{point.getX(), point.getY()};
}

void Label::setLabelPointC(const CadPoint& point)
{
    record.label.pointC = API_Coord{point.getX(), point.getY()};
}

void Label::setLabelPointA(const CadPoint& point)
{
    record.label.pointA = API_Coord{point.getX(), point.getY()};
}

void Label::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    // The current class survives the reset when it is text or symbol; any other value takes the
    // default's class.
    const std::int32_t kept = record.label.labelClass;
    record = labelShareOf(defaults);
    if (kept == API::SymbolLabelClass || kept == API::TextLabelClass)
        record.label.labelClass = kept;
    record.header.hasMemo = true;
    const bool defaultIsText = defaults.label.labelClass == API::TextLabelClass;
    const bool defaultIsSymbol = defaults.label.labelClass == API::SymbolLabelClass;
    // For a text label, the symbol slots are refreshed only when the defaults were a text label
    // too.
    if (isTextLabel()) {
        if (defaultIsText)
            mirrorTextStyle();
        return;
    }
    // Also runs for labels whose class is neither text nor symbol.
    if (defaultIsSymbol) {
        API::LabelPart& label = record.label;
        label.textFont = label.symbolFont;
        label.textStyleValue = label.symbolStyleValue;
        label.textSize = label.symbolTextSize;
    }
    // Without a valid component the reset ends here; with one, the label becomes a symbol label of
    // that part.
    if (!component.isValid())
        return;
    setLabelClass(API::SymbolLabelClass);
    record.label.libraryPartIndex = component.getIndex();
    // fixedSize is set before setA and setB, which read it. A part that is not fixed size thus
    // stores ratio 1, its own A over A, unless A is 0.
    record.label.fixedSize = isFixedSizePart(component.getIndex()) ? 1 : 0;
    setA(ComponentParameterMemo::getA());
    setB(ComponentParameterMemo::getB());
}

// ---- Roles ------------------------------------------------------------------

Pen* Label::getPen(std::int32_t role) const
{
    const API::LabelPart& label = record.label;
    switch (role) {
    case 0:
    case 1:
        return new Pen(penLink(label.contourPen));
    case 8:
        return new Pen(penLink(label.pen8));
    case 16:
        // On a symbol label, role 16 falls back to the base element's pen.
        return isSymbolLabel() ? Element::getPen(role) : new Pen(penLink(label.textPen));
    case 17:
        return new Pen(penLink(label.arrow.pen));
    default:
        // Each branch answers a new Pen for the caller to own.
        return Element::getPen(role);
    }
}

void Label::setPen(const Pen& pen, std::int32_t role)
{
    API::LabelPart& label = record.label;
    switch (role) {
    case 0:
    case 1:
        label.contourPen = attributeIndex(pen);
        break;
    case 8:
        label.pen8 = attributeIndex(pen);
        break;
    case 16:
        if (!isSymbolLabel())
            label.textPen = attributeIndex(pen);
        break;
    case 17:
        label.arrow.pen = attributeIndex(pen);
        break;
    default:
        // Unknown roles are ignored here, while getPen passes them to the base element.
        break;
    }
}

LineStyle* Label::getLineStyle(std::int32_t role) const
{
    if (!isPlanRole(role))
        return Element::getLineStyle(role);
    return new LineStyle(AttributeLink(static_cast<std::int16_t>(record.label.lineStyle), AttributeType::LineStyle));
}

void Label::setLineStyle(const LineStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        record.label.lineStyle = style.getIndex();
}

CadPoint Label::getLocation() const
{
    return CadPoint(record.label.location.x, record.label.location.y, 0.0);
}

void Label::setLocation(const CadPoint& location)
{
    record.label.location = API_Coord{location.getX(), location.getY()};
}

// ---- Host record and memo ------------------------------------------------------

std::unique_ptr<API::Element> Label::makeHostElement() const
{
    auto made = std::make_unique<API::Element>(labelShareOf(record));
    link.fillElemHead(made->header, true);
    return made;
}

void Label::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    // During bulk loading, both the base load and the widening of the text mask are skipped.
    if (!isBulkLoading()) {
        Element::loadMemo(mask, store);
        // A text part that is not loaded, or not valid, adds its bits so that it is read as well.
        if (!TextMemo::isLoaded() || !TextMemo::isPartValid())
            mask |= textBits;
    }
    // Labels keep no gables.
    GableMemo::setLoaded(true);
    if (isTextLabel()) {
        ComponentParameterMemo::setLoaded(true);
        // A text label reads from the drawing when its link names a database; otherwise, and only
        // when text is asked for, it reads from the host's default memo.
        if (store == nullptr && link.getDatabaseLink().isDefined()) {
            if (DrawingPort* database = getDrawingPort())
                store = new ElementMemoStore(database->getMemo(link, mask));
        } else if (store == nullptr && (mask & textBits) != 0) {
            HostMemoPointer memo(new API::ElementMemo());
            API::Element defaults;
            if (Element::loadDefaults(defaults, memo.get()))
                store = new ElementMemoStore(memo.release());
        }
    } else {
        // The gables bit is removed, so the component path never reads gables.
        ComponentElem::loadMemo(mask & ~API::MemoGables, store);
    }
    if ((mask & textBits) == 0)
        return;
    if (store != nullptr)
        TextMemo::loadFrom(*store);
    // Read or not, the part counts as loaded: a second access does not ask
    // the host again.
    TextMemo::setLoaded(true);
}

API::ElementMemo* Label::makeHostMemo(std::uint64_t& mask) const
{
    API::ElementMemo* memo = nullptr;
    if (isSymbolLabel()) {
        memo = ComponentElem::makeHostMemo(mask);
        if (memo == nullptr) {
            mask = 0;
            return nullptr;
        }
        // Gables are disposed of in the component's memo, because labels keep none.
        disposeHandle(memo->gables);
        memo->gables = nullptr;
    } else {
        memo = new API::ElementMemo();
    }
    ElementMemoStore store(memo);
    // The mask is rebuilt from scratch: the parameter bit when the memo holds parameters, whatever
    // the component writer reported.
    mask = memo->params != nullptr ? parametersBit : 0;
    // The text bits are added only when text was actually written. A failed text write answers
    // null with mask 0 for text labels, while a symbol label keeps its memo without text bits.
    if (TextMemo::storeTo(store)) {
        if (memo->textContent != nullptr)
            mask |= textBits;
    } else if (isTextLabel()) {
        mask = 0;
        return nullptr;
    }
    // Marked borrowed before store goes out of scope, because the memo is returned to the caller.
    store.setBorrowed(true);
    return memo;
}

// ---- Library part and sizes ----------------------------------------------------

double Label::getAngle() const
{
    return record.label.angle;
}

void Label::setComponent(const ComponentLink& part, bool keepSizes, bool rebuild)
{
    // Kind 0 is accepted as unset; any other kind that differs leaves the label unchanged.
    if (part.getKind() != ComponentKind && part.getKind() != 0)
        return;
    setLabelClass(API::SymbolLabelClass);
    record.label.libraryPartIndex = part.getIndex();
    // The part is linked again as ComponentKind, keeping its library.
    ComponentElem::setComponent(ComponentLink(part.getIndex(), ComponentKind, part.getLibrary()), keepSizes, rebuild);
}

double Label::getParameterA() const
{
    if (!isSymbolLabel())
        return 0.0;
    // Fixed-size labels hold absolute sizes. Others hold a ratio that is multiplied by the part's
    // A: ratio 2 with A 0.5 gives 1.
    if (record.label.fixedSize != 0)
        return record.label.sizeA;
    return record.label.sizeA * const_cast<Label*>(this)->ComponentParameterMemo::getA();
}

double Label::getParameterB() const
{
    if (!isSymbolLabel())
        return 0.0;
    if (record.label.fixedSize != 0)
        return record.label.sizeB;
    return record.label.sizeB * const_cast<Label*>(this)->ComponentParameterMemo::getB();
}

void Label::setA(double value)
{
    if (!isSymbolLabel())
        return;
    // For labels that are not fixed size, the stored value is the ratio of value to the part's A.
    // Fixed-size labels store value itself and also write it to the part's A.
    setSize(record.label.sizeA, value, record.label.fixedSize != 0 ? 0.0 : ComponentParameterMemo::getA());
    if (record.label.fixedSize != 0)
        ComponentParameterMemo::setA(value);
}

void Label::setB(double value)
{
    if (!isSymbolLabel())
        return;
    setSize(record.label.sizeB, value, record.label.fixedSize != 0 ? 0.0 : ComponentParameterMemo::getB());
    if (record.label.fixedSize != 0)
        ComponentParameterMemo::setB(value);
}

void Label::setSize(double& stored, double value, double partSize)
{
    if (record.label.fixedSize != 0) {
        stored = value;
        return;
    }
    // A part without a default size gives no ratio: nothing is written
    // rather than an infinite or undefined one.
    if (partSize == 0.0)
        return;
    // Example: value 3 with part size 1.5 stores the ratio 2.
    stored = value / partSize;
}

}  // namespace orvanta
