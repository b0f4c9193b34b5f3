/*
 * Implements the conversions that the 32-bit, 64-bit and real number settings share. Every getter
 * converts value to the requested type through convertNumber. Every setter funnels through take:
 * when the incoming type already matches Number, take writes the value directly. Otherwise it
 * converts and calls store, which dispatches to the virtual setter of Number's own kind, so an
 * override sees every write. The three explicit instantiations at the end supply the member
 * definitions that the headers' extern declarations rely on.
 */
#include "parameters/NumberSetting.h"

#include "foundation/Narrowing.h"
#include "parameters/Int32Setting.h"
#include "parameters/Int64Setting.h"
#include "parameters/RealSetting.h"
#include "parameters/TimeSetting.h"

#include <type_traits>

namespace orvanta {

namespace {

template <typename To, typename From>
To convertNumber(From number)
{
    // A floating number going into an integer goes through truncateToInteger. Every other pair
    // uses static_cast, so the int64 value 4294967301 (2^32 + 5) becomes 5 as an int32.
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>)
        return truncateToInteger<To>(number);
    else
        return static_cast<To>(number);
}

}  // namespace

template <typename Self, typename Number, std::int32_t kind>
void NumberSetting<Self, Number, kind>::store(Number number)
{
    // The setter for the matching type calls take with that same type, so take writes directly and
    // the call chain ends there instead of looping.
    if constexpr (std::is_same_v<Number, std::int32_t>)
        setInt32(number);
    else if constexpr (std::is_same_v<Number, std::int64_t>)
        setInt64(number);
    else
        setReal(number);
}

template <typename Self, typename Number, std::int32_t kind>
template <typename From>
void NumberSetting<Self, Number, kind>::take(From number)
{
    // Only here is value written and the setting marked modified; every store path ends in this
    // branch.
    if constexpr (std::is_same_v<Number, From>) {
        value = number;
        this->markModified();
    } else {
        // For example, setReal(3.9) on an Int32Setting converts the number to 3 and stores it
        // through setInt32.
        store(convertNumber<Number>(number));
    }
}

template <typename Self, typename Number, std::int32_t kind>
void NumberSetting<Self, Number, kind>::assign(const Setting& other)
{
    // Self-assignment returns at once, so the state is not marked modified.
    if (&other == this)
        return;
    // valueOf answers a number only for a setting of this class. That number goes through the
    // kind's setter, and every other setting falls to Setting::assign.
    if (const Number* number = valueOf(other))
        store(*number);
    else
        Setting::assign(other);
}

template <typename Self, typename Number, std::int32_t kind>
std::int64_t& NumberSetting<Self, Number, kind>::getInt64(std::int64_t& result) const
{
    result = convertNumber<std::int64_t>(value);
    return result;
}

template <typename Self, typename Number, std::int32_t kind>
DateTime& NumberSetting<Self, Number, kind>::getDateTime(DateTime& result) const
{
    // The value is narrowed to 32 bits before it is read as seconds, so an Int64Setting beyond the
    // 32-bit range gives a date from its low bits.
    result = TimeSetting::fromSeconds(convertNumber<std::int32_t>(value));
    return result;
}

template <typename Self, typename Number, std::int32_t kind>
std::int32_t& NumberSetting<Self, Number, kind>::getInt32(std::int32_t& result) const
{
    result = convertNumber<std::int32_t>(value);
    return result;
}

template <typename Self, typename Number, std::int32_t kind>
double& NumberSetting<Self, Number, kind>::getReal(double& result) const
{
    result = convertNumber<double>(value);
    return result;
}

template <typename Self, typename Number, std::int32_t kind>
void NumberSetting<Self, Number, kind>::clear()
{
    // clear goes through store, so it marks the setting modified like any other write.
    store(0);
}

template <typename Self, typename Number, std::int32_t kind>
void NumberSetting<Self, Number, kind>::setInt64(std::int64_t number)
{
    take(number);
}

template <typename Self, typename Number, std::int32_t kind>
void NumberSetting<Self, Number, kind>::setDateTime(const DateTime& date)
{
    // The date's epoch seconds are converted to Number first; a real setting, for example,
    // receives them as a double.
    store(convertNumber<Number>(date.toEpochSeconds()));
}

template <typename Self, typename Number, std::int32_t kind>
void NumberSetting<Self, Number, kind>::setInt32(std::int32_t number)
{
    take(number);
}

template <typename Self, typename Number, std::int32_t kind>
void NumberSetting<Self, Number, kind>::setReal(double number)
{
    take(number);
}

// These instantiations give the definitions for exactly these three classes. Another Number type
// would need its own line here.
template class NumberSetting<Int32Setting, std::int32_t, Setting::Int32Kind>;
template class NumberSetting<Int64Setting, std::int64_t, Setting::Int64Kind>;
template class NumberSetting<RealSetting, double, Setting::RealKind>;

}  // namespace orvanta
