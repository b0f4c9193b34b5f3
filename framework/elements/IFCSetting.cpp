/*
 * Implements IFCSetting, which holds one value in the field its kind uses: integer for booleans
 * and both integer kinds, real for lengths and reals, text for text, guid plus text for
 * identifiers, and date for times. Every getter converts from the stored field and every setter
 * converts into it, so a setter may narrow its input or fall back for input the kind cannot hold.
 * The numeric setters share writeNumber, and date input to the other kinds goes through the
 * day/month/year text that setText parses. Ordering compares kind first, and equality is derived
 * from that ordering.
 */
#include "elements/IFCSetting.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

// A boolean is false when its magnitude is at most this, both from setReal and from numeric text:
// 1e-6 gives false and 2e-5 gives true.
constexpr double BooleanTolerance = 1e-5;
// Lengths are formatted in getText and parsed in setText with this format.
constexpr NumberFormat LengthFormat{6};

// Reads "d/m/yyyy" or "yyyy-mm-dd"; false when the text is neither.
bool parseDate(const String& text, DateTime& date)
{
    int first = 0;
    int second = 0;
    int third = 0;
    char separator[2] = {};
    // Day/month/year is tried first. "%1[/]" requires a slash after the first number, so dashed
    // text fails this pattern and is read by the next one as year, month, day. Text after the
    // fourth number is ignored.
    if (std::sscanf(text.cStr(), "%d%1[/]%d/%d", &first, separator, &second, &third) == 4) {
        date = DateTime(third, second, first, 0, 0, 0);
        return true;
    }
    if (std::sscanf(text.cStr(), "%d%1[-]%d-%d", &first, separator, &second, &third) == 4) {
        date = DateTime(first, second, third, 0, 0, 0);
        return true;
    }
    return false;
}

bool isInteger(std::int32_t kind)
{
    return kind == IFCSetting::BooleanKind || kind == IFCSetting::Int32Kind || kind == IFCSetting::Int64Kind;
}

bool isReal(std::int32_t kind)
{
    return kind == IFCSetting::LengthKind || kind == IFCSetting::RealKind;
}

}  // namespace

IFCSetting::IFCSetting(std::int32_t kind) : kind(kind) {}

bool IFCSetting::isKnownKind(std::int32_t kind)
{
    return kind >= BooleanKind && kind <= StringKind;
}

std::unique_ptr<Setting> IFCSetting::clone() const
{
    return std::make_unique<IFCSetting>(*this);
}

std::int64_t IFCSetting::getInt64() const
{
    // Reals truncate toward zero and text is parsed; the time and identifier kinds answer 0.
    if (isInteger(kind)) {
        return integer;
    }
    if (isReal(kind)) {
        return static_cast<std::int64_t>(real);
    }
    if (kind == StringKind) {
        return parseInt64(text).value;
    }
    return 0;
}

bool IFCSetting::getBool() const
{
    return getInt64() != 0;
}

std::int64_t& IFCSetting::getInt64(std::int64_t& value) const
{
    value = getInt64();
    return value;
}

DateTime& IFCSetting::getDateTime(DateTime& value) const
{
    value = date;
    return value;
}

std::int32_t& IFCSetting::getInt32(std::int32_t& value) const
{
    value = static_cast<std::int32_t>(getInt64());
    return value;
}

bool& IFCSetting::getBool(bool& value) const
{
    value = getBool();
    return value;
}

double& IFCSetting::getReal(double& value) const
{
    // The integer kinds convert from the 64-bit value, and the time and identifier kinds get 0
    // through getInt64.
    if (isReal(kind)) {
        value = real;
    } else if (kind == StringKind) {
        value = parseDouble(text).value;
    } else {
        value = static_cast<double>(getInt64());
    }
    return value;
}

String& IFCSetting::getText(String& value) const
{
    switch (kind) {
    case BooleanKind:
        value = integer != 0 ? "1" : "0";
        break;
    case TimeKind: {
        char buffer[32];
        // The day, month and year are written without zero padding, in the order parseDate tries
        // first, so the text reads back through setText.
        std::snprintf(buffer, sizeof buffer, "%d/%d/%d", date.getDay(), date.getMonth(), date.getYear());
        value = buffer;
        break;
    }
    case IDKind:
        // An identifier that is no Guid text (an IFC GlobalId) keeps its own text.
        value = guid.isValid() ? guid.toString() : text;
        break;
    case Int32Kind:
    case Int64Kind:
        value = toString(integer);
        break;
    case LengthKind:
        value = toString(real, LengthFormat);
        break;
    case RealKind:
        value = toString(real);
        break;
    default:
        value = text;
        break;
    }
    return value;
}

// The time and identifier kinds stay unchanged and are not marked modified. The text kind formats
// value in its own type, so setReal writes the double's text and setInt64 the integer's.
template <class Number>
void IFCSetting::writeNumber(Number value, std::int64_t integral)
{
    switch (kind) {
    case BooleanKind:
    case Int32Kind:
    case Int64Kind:
        integer = integral;
        break;
    case LengthKind:
    case RealKind:
        real = static_cast<double>(value);
        break;
    case StringKind:
        text = toString(value);
        break;
    default:
        return;
    }
    markModified();
}

void IFCSetting::setInt64(std::int64_t value)
{
    // Booleans collapse to 1 or 0, and the 32-bit kind keeps only the low 32 bits, so 4294967297
    // becomes 1. The full 64-bit value still goes to writeNumber for the real and text kinds.
    std::int64_t integral = value;
    if (kind == BooleanKind)
        integral = value != 0 ? 1 : 0;
    else if (kind == Int32Kind)
        integral = static_cast<std::int32_t>(value);
    writeNumber(value, integral);
}

void IFCSetting::setInt32(std::int32_t value)
{
    setInt64(value);
}

void IFCSetting::setBool(bool value)
{
    setInt64(value ? 1 : 0);
}

// The 9.2e18 limit keeps the value below the int64 maximum of about 9.22e18, where the cast is
// defined; -2.7 gives -2.
void IFCSetting::setReal(double value)
{
    // Truncated toward zero; out of range or not a number gives 0.
    std::int64_t integral = std::isfinite(value) && std::fabs(value) < 9.2e18 ? static_cast<std::int64_t>(value) : 0;
    // A boolean ignores the truncation, so 0.4 is true although it truncates to 0. The 32-bit kind
    // narrows the truncated value.
    if (kind == BooleanKind)
        integral = std::fabs(value) > BooleanTolerance ? 1 : 0;
    else if (kind == Int32Kind)
        integral = static_cast<std::int32_t>(integral);
    writeNumber(value, integral);
}

void IFCSetting::setText(const String& value)
{
    switch (kind) {
    case BooleanKind: {
        const String lower = value.toLower();
        // True and false are matched in any letter case. Any other text is true unless it is a
        // number of magnitude at most 1e-5, so "yes" gives 1 and "0.000001" gives 0.
        if (value.isEmpty() || lower == "false") {
            integer = 0;
        } else if (lower == "true") {
            integer = 1;
        } else {
            const Parsed<double> number = parseDouble(value);
            integer = number.valid && std::fabs(number.value) <= BooleanTolerance ? 0 : 1;
        }
        break;
    }
    case TimeKind:
        // Text that parseDate rejects resets the date to empty rather than keeping the old one,
        // and isEmpty then reports the value as empty.
        if (!parseDate(value, date)) {
            date = DateTime();
        }
        break;
    case IDKind:
        guid = Guid(value);
        // The text is kept only when the value is no Guid, so only one of guid and text carries
        // the value.
        text = guid.isValid() ? String() : value;
        break;
    case Int32Kind:
        integer = parseInt(value).value;
        break;
    case Int64Kind:
        integer = parseInt64(value).value;
        break;
    case LengthKind:
        real = parseDouble(value, LengthFormat).value;
        break;
    case RealKind:
        real = parseDouble(value).value;
        break;
    case StringKind:
        text = value;
        break;
    default:
        // Unknown kinds change nothing and are not marked modified.
        return;
    }
    markModified();
}

void IFCSetting::setDateTime(const DateTime& value)
{
    if (kind == TimeKind) {
        date = value;
        markModified();
    } else {
        // Other kinds receive the date as the day/month/year text of a time setting, parsed by
        // their own setText.
        String dateText;
        IFCSetting time(TimeKind);
        time.date = value;
        time.getText(dateText);
        setText(dateText);
    }
}

void IFCSetting::assign(const Setting& source)
{
    // The whole setting is copied only for a source of the same kind. Otherwise the value passes
    // through the source's text and this kind's parsing.
    if (const auto* same = dynamic_cast<const IFCSetting*>(&source); same != nullptr && same->kind == kind) {
        *this = *same;
        return;
    }
    String value;
    source.getText(value);
    setText(value);
}

void IFCSetting::clear()
{
    // Every field is reset whatever the kind, so any later read sees the empty value.
    integer = 0;
    real = 0.0;
    text = String();
    guid.clear();
    date = DateTime();
    markModified();
}

bool IFCSetting::isEmpty() const
{
    switch (kind) {
    case TimeKind:
        return date == DateTime();
    case IDKind:
        return !guid.isValid() && text.isEmpty();
    case LengthKind:
    case RealKind:
        return real == 0.0;
    case StringKind:
        return text.isEmpty();
    // Booleans, both integer kinds and unknown kinds use the integer field.
    default:
        return integer == 0;
    }
}

bool IFCSetting::less(const IFCSetting& other) const
{
    // Settings of different kinds never compare equal even when their values match, as with
    // integer 1 and real 1.0.
    if (kind != other.kind) {
        return kind < other.kind;
    }
    switch (kind) {
    case TimeKind:
        return date < other.date;
    case IDKind:
        // Identifiers order by Guid first and then by the kept text, since an identifier that is
        // no Guid lives only in text.
        if (guid != other.guid) {
            return guid < other.guid;
        }
        return text < other.text;
    case LengthKind:
    case RealKind:
        return real < other.real;
    case StringKind:
        return text < other.text;
    default:
        return integer < other.integer;
    }
}

bool IFCSetting::equals(const IFCSetting& other) const
{
    // Two settings are equal exactly when neither orders before the other.
    return !less(other) && !other.less(*this);
}

bool IFCSetting::isEqual(const Setting& other) const
{
    // A Setting of another class is neither equal nor less, so mixed comparisons answer false both
    // ways.
    const auto* same = dynamic_cast<const IFCSetting*>(&other);
    return same != nullptr && equals(*same);
}

bool IFCSetting::isLess(const Setting& other) const
{
    const auto* same = dynamic_cast<const IFCSetting*>(&other);
    return same != nullptr && less(*same);
}

bool IFCSettingLess::operator()(const std::shared_ptr<const IFCSetting>& first,
                                const std::shared_ptr<const IFCSetting>& second) const
{
    // A null comes before any setting and two nulls are equivalent, so a map keyed with this holds
    // at most one null key.
    if (!first || !second) {
        return !first && second;
    }
    return first->less(*second);
}

}  // namespace orvanta
