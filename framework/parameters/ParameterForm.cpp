#include "parameters/ParameterForm.h"

#include "api/LibraryRecords.h"
#include "foundation/Memory.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace orvanta {

namespace {

// Doubles reach the integer forms truncated toward zero; values outside the
// 32-bit range (and NaN) would be undefined to convert, so they are clamped.
std::int32_t truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

template <class T>
T fromNumber(double value);

template <>
std::int16_t fromNumber<std::int16_t>(double value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(truncated(value)) & 0xFFFFu));
}

template <>
std::int32_t fromNumber<std::int32_t>(double value)
{
    return truncated(value);
}

template <>
double fromNumber<double>(double value)
{
    return value;
}

std::size_t gridCount(const API::LibraryParameter& record)
{
    const auto rows = static_cast<std::size_t>(record.dim1 < 1 ? 1 : record.dim1);
    const auto columns = static_cast<std::size_t>(record.dim2 < 1 ? 1 : record.dim2);
    return rows * columns;
}

// Number forms.
template <class T>
struct Cells {
    static void readSingle(const API::LibraryParameter& record, std::vector<T>& values)
    {
        values.push_back(fromNumber<T>(record.value));
    }
    static void readGrid(GSHandle handle, std::size_t count, std::vector<T>& values)
    {
        const std::size_t available = static_cast<std::size_t>(getHandleSize(handle)) / sizeof(double);
        const auto* numbers = reinterpret_cast<const double*>(*handle);
        for (std::size_t i = 0; i < count; ++i)
            values.push_back(i < available ? fromNumber<T>(numbers[i]) : T{});
    }
    static void writeSingle(const T& value, API::LibraryParameter& record)
    {
        record.value = static_cast<double>(value);
    }
    static GSHandle writeGrid(const std::vector<T>& values)
    {
        GSHandle handle = allocateHandle(static_cast<std::int32_t>(values.size() * sizeof(double)));
        auto* numbers = reinterpret_cast<double*>(*handle);
        for (std::size_t i = 0; i < values.size(); ++i)
            numbers[i] = static_cast<double>(values[i]);
        return handle;
    }
};

// The text form.
template <>
struct Cells<String> {
    static void readSingle(const API::LibraryParameter& record, std::vector<String>& values)
    {
        values.push_back(String::ofField(record.text));
    }
    static void readGrid(GSHandle handle, std::size_t count, std::vector<String>& values)
    {
        const std::size_t units = static_cast<std::size_t>(getHandleSize(handle)) / sizeof(GS::uchar_t);
        const auto* text = reinterpret_cast<const GS::uchar_t*>(*handle);
        std::vector<String> read;
        std::size_t start = 0;
        for (std::size_t i = 0; i < units && read.size() < count; ++i) {
            if (text[i] == 0) {
                read.emplace_back(text + start, static_cast<std::int32_t>(i - start));
                start = i + 1;
            }
        }
        // A handle short of texts gives empty texts throughout.
        if (read.size() < count)
            read.assign(count, String());
        values.insert(values.end(), read.begin(), read.end());
    }
    static void writeSingle(const String& value, API::LibraryParameter& record)
    {
        value.copyToUTF16(record.text, 256);
    }
    static GSHandle writeGrid(const std::vector<String>& values)
    {
        std::vector<GS::uchar_t> units;
        for (const String& value : values) {
            const GS::UniString text = value.toUniString();
            const GS::uchar_t* chars = text.ToUStr();
            units.insert(units.end(), chars, chars + GS::ucslen(chars));
            units.push_back(0);
        }
        GSHandle handle = allocateHandle(static_cast<std::int32_t>(units.size() * sizeof(GS::uchar_t)));
        if (!units.empty())
            std::memcpy(*handle, units.data(), units.size() * sizeof(GS::uchar_t));
        return handle;
    }
};

}  // namespace

template <class T>
bool ParameterForm<T>::unpack(const API::LibraryParameter& record)
{
    if (record.arrayFlag == 0) {
        Cells<T>::readSingle(record, values);
        return true;
    }
    if (record.arrayFlag != API::ParArray || record.array == nullptr)
        return true;
    Cells<T>::readGrid(record.array, gridCount(record), values);
    return true;
}

template <class T>
bool ParameterForm<T>::pack(API::LibraryParameter& record) const
{
    if (record.arrayFlag == 0) {
        if (!values.empty())
            Cells<T>::writeSingle(values.front(), record);
        return true;
    }
    if (record.arrayFlag != API::ParArray)
        return false;
    record.array = Cells<T>::writeGrid(values);
    return true;
}

template <class T>
bool ParameterForm<T>::equals(const Parameter& other) const
{
    if (!Parameter::equals(other))
        return false;
    const auto* form = dynamic_cast<const ParameterForm<T>*>(&other);
    return form != nullptr && form->values == values;
}

template <class T>
bool ParameterForm<T>::assign(const Parameter& other, bool allowRowChange, bool allowColumnChange)
{
    const auto* form = dynamic_cast<const ParameterForm<T>*>(&other);
    if (form == nullptr || form == this)
        return form == this;
    if ((columns == 0) != (form->columns == 0))
        return false;
    if (form->columns != columns && !allowColumnChange)
        return false;
    if (form->getRowCount() != getRowCount() && !allowRowChange)
        return false;
    values = form->values;
    columns = form->columns;
    return true;
}

template class ParameterForm<std::int16_t>;
template class ParameterForm<std::int32_t>;
template class ParameterForm<double>;
template class ParameterForm<String>;

}  // namespace orvanta
