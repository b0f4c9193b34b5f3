/*
 * Tracks, for one script being written, how each attribute kind and pen slot maps to a parameter
 * and which index was written last, so repeated attribute statements can be skipped. Kinds are
 * found by type code and, for pens, by slot through kindOf; the setters, the getters and
 * makeParameter all go through it. makeParameter asks makeAttributeParameter for the parameter,
 * then records the attribute's index as current whether or not anything was made. Call reset
 * between scripts so that modes and current values start over.
 */
#include "parameters/ScriptContext.h"

#include "attributes/Attribute.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "parameters/AttributeStatement.h"

namespace orvanta {

namespace {

// Never a real index, so the first attribute of a kind is always due.
constexpr std::int32_t NoneWritten = 0xFFFC;

// Slots 0 to 3 are valid; kindOf, setCurrentPen and makeParameter ignore any other slot.
bool isPenSlot(std::int32_t slot)
{
    return slot >= 0 && slot < ScriptContext::PenSlots;
}

// Only the low 16 bits are compared, so for example 0x10005 and 5 count as the same index.
bool sameIndex(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int16_t>(a) == static_cast<std::int16_t>(b);
}

// A function-local static gives the getters a lasting empty reference to answer for unknown kinds.
const String& emptyText()
{
    static const String empty;
    return empty;
}

}  // namespace

ScriptContext::ScriptContext(ParameterList* list) : list(list)
{
    // The member initializers leave every kind at 0, so this call is needed to put the non-pen
    // kinds at the none-written marker.
    resetCurrent();
}

void ScriptContext::reset(ParameterList* target)
{
    list = target;
    for (Kind* kind : {&lineType, &finish, &fill, &material, &pens[0], &pens[1], &pens[2], &pens[3]})
        kind->mode = 0;
    resetCurrent();
}

void ScriptContext::resetCurrent()
{
    // Non-pen kinds start at the marker rather than 0, so hasCurrent answers true for them from
    // the start, and makeParameter relies on the index comparison to find them due.
    for (Kind* kind : {&lineType, &finish, &fill, &material})
        kind->current = NoneWritten;
    // Pens start at 0, which makeParameter treats as never written, so the first pen in a slot is
    // always made.
    for (Kind& pen : pens)
        pen.current = 0;
    currentPen = 0;
    // -1 matches no slot, so isChanged finds a parameter-backed pen due until a pen slot has been
    // recorded.
    currentPenSlot = -1;
}

ScriptContext::Kind* ScriptContext::kindOf(attribute_id type, std::int32_t slot)
{
    // The non-const overload reuses the const lookup so the switch lives in one place; the pointer
    // it answers points into this object, which is non-const here.
    return const_cast<Kind*>(static_cast<const ScriptContext*>(this)->kindOf(type, slot));
}

const ScriptContext::Kind* ScriptContext::kindOf(attribute_id type, std::int32_t slot) const
{
    switch (type) {
    case AttributeType::Pen:
        // A pen needs a slot from 0 to 3; every other kind ignores the slot.
        return isPenSlot(slot) ? &pens[static_cast<std::size_t>(slot)] : nullptr;
    case AttributeType::LineStyle:
        return &lineType;
    case AttributeType::Fill:
        return &fill;
    case AttributeType::Finish:
        return &finish;
    case AttributeType::Material:
        return &material;
    default:
        return nullptr;
    }
}

void ScriptContext::setLineTypeParameter(const String& name, const String& description, std::int32_t mode)
{
    // Non-pen kinds have a single entry, so the 0 passed as slot only fills the signature.
    setParameter(AttributeType::LineStyle, name, description, mode, 0);
}

void ScriptContext::setFinishParameter(const String& name, const String& description, std::int32_t mode)
{
    setParameter(AttributeType::Finish, name, description, mode, 0);
}

void ScriptContext::setFillParameter(const String& name, const String& description, std::int32_t mode)
{
    setParameter(AttributeType::Fill, name, description, mode, 0);
}

void ScriptContext::setMaterialParameter(const String& name, const String& description, std::int32_t mode)
{
    setParameter(AttributeType::Material, name, description, mode, 0);
}

void ScriptContext::setPenParameter(std::int32_t slot, const String& name, const String& description, std::int32_t mode)
{
    setParameter(AttributeType::Pen, name, description, mode, slot);
}

void ScriptContext::setParameter(attribute_id type, const String& name, const String& description, std::int32_t mode,
                                 std::int32_t slot)
{
    if (Kind* kind = kindOf(type, slot)) {
        kind->name = name;
        kind->description = description;
        kind->mode = mode;
    }
}

std::int32_t ScriptContext::getMode(attribute_id type, std::int32_t slot) const
{
    const Kind* kind = kindOf(type, slot);
    return kind != nullptr ? kind->mode : 0;
}

const String& ScriptContext::getName(attribute_id type, std::int32_t slot) const
{
    const Kind* kind = kindOf(type, slot);
    return kind != nullptr ? kind->name : emptyText();
}

const String& ScriptContext::getDescription(attribute_id type, std::int32_t slot) const
{
    const Kind* kind = kindOf(type, slot);
    return kind != nullptr ? kind->description : emptyText();
}

std::int32_t ScriptContext::getCurrent(attribute_id type) const
{
    if (type == AttributeType::Pen)
        return currentPen;
    const Kind* kind = kindOf(type, 0);
    return kind != nullptr ? kind->current : 0;
}

bool ScriptContext::hasCurrent(attribute_id type, std::int32_t slot) const
{
    const Kind* kind = kindOf(type, slot);
    // Example: a fresh context answers false for any pen slot but true for a line type, whose
    // start value is the non-zero marker.
    return kind != nullptr && kind->current != 0;
}

void ScriptContext::setCurrent(attribute_id type, std::int32_t value, std::int32_t slot)
{
    if (type == AttributeType::Pen) {
        // Pens are routed through setCurrentPen so that currentPen and currentPenSlot change
        // together with the slot's value.
        setCurrentPen(slot, value);
        return;
    }
    if (Kind* kind = kindOf(type, slot))
        kind->current = value;
}

void ScriptContext::setCurrentPen(std::int32_t slot, std::int32_t value)
{
    if (!isPenSlot(slot))
        return;
    currentPen = value;
    pens[static_cast<std::size_t>(slot)].current = value;
    currentPenSlot = slot;
}

bool ScriptContext::isChanged(const Attribute& attribute, std::int32_t slot) const
{
    const attribute_id type = attribute.getTypeCode();
    const std::int32_t mode = getMode(type, slot);
    // Mode -4 decides first, even for a pen that was never written.
    if (mode == Never)
        return false;
    // A parameter reference names the slot's parameter, so another slot is
    // another statement even for the same pen.
    if (type == AttributeType::Pen && mode != Literal && slot != currentPenSlot)
        return true;
    // For pens getCurrent answers currentPen, so a literal pen, or a parameter-backed pen in the
    // last slot, is compared with the pen written last in any slot.
    return !sameIndex(getCurrent(type), attribute.getIndex());
}

Parameter* ScriptContext::makeParameter(const Attribute& attribute, std::uint64_t& row, bool onlyIfChanged,
                                        std::int32_t slot)
{
    const attribute_id type = attribute.getTypeCode();
    const std::int32_t index = attribute.getIndex();
    Parameter* made = nullptr;
    // Pens take their own path because writing one must also update currentPen, which the slot's
    // entry does not hold.
    if (type == AttributeType::Pen) {
        if (!isPenSlot(slot))
            return nullptr;
        Kind& pen = pens[static_cast<std::size_t>(slot)];
        // A slot's first pen (current 0) is always made; otherwise isChanged decides, with its
        // mode and slot rules.
        if (!onlyIfChanged || pen.current == 0 || isChanged(attribute, slot))
            made = makeAttributeParameter(attribute, list, pen.name, pen.description, pen.mode, row);
        // Both values are updated even when nothing was made, so the next call compares against
        // this pen; unlike setCurrentPen, this path leaves currentPenSlot as it was.
        currentPen = index;
        pen.current = index;
        return made;
    }
    Kind* kind = kindOf(type, slot);
    if (kind == nullptr)
        return nullptr;
    // Example: with the line type's current at 7 and onlyIfChanged set, an attribute of index 7
    // makes nothing while index 8 makes its parameter. The mode is not checked here; it is passed
    // on to makeAttributeParameter.
    if (!onlyIfChanged || kind->current == 0 || !sameIndex(kind->current, index))
        made = makeAttributeParameter(attribute, list, kind->name, kind->description, kind->mode, row);
    kind->current = index;
    return made;
}

Parameter* ScriptContext::makeLineTypeParameter(const LineStyle& value, std::uint64_t& row, bool onlyIfChanged)
{
    // These wrappers pass slot 0, which non-pen kinds ignore.
    return makeParameter(value, row, onlyIfChanged, 0);
}

Parameter* ScriptContext::makeFinishParameter(const Finish& value, std::uint64_t& row, bool onlyIfChanged)
{
    return makeParameter(value, row, onlyIfChanged, 0);
}

Parameter* ScriptContext::makeFillParameter(const Fill& value, std::uint64_t& row, bool onlyIfChanged)
{
    return makeParameter(value, row, onlyIfChanged, 0);
}

Parameter* ScriptContext::makeMaterialParameter(const Material& value, std::uint64_t& row, bool onlyIfChanged)
{
    return makeParameter(value, row, onlyIfChanged, 0);
}

Parameter* ScriptContext::makePenParameter(const Pen& pen, std::int32_t slot, std::uint64_t& row, bool onlyIfChanged)
{
    return makeParameter(pen, row, onlyIfChanged, slot);
}

}  // namespace orvanta
