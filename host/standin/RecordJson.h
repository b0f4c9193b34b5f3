#pragma once

// Plain records as JSON objects in the stand-in's project file: one listing
// of a record's fields (a bind function) serves reading and writing, errors
// name the bad place, and fields that hold the record's default are left out.

#include "standin/HostProject.h"
#include "standin/JsonDocument.h"
#include "host/api/RequestRecords.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace API {

/// Throws std::runtime_error "place: problem".
[[noreturn]] inline void refuseJson(const std::string& place, const std::string& problem)
{
    throw std::runtime_error(place + ": " + problem);
}

/// Answers the count numbers of an array; anything else is refused naming place.
inline std::vector<double> numbersFromJson(const nlohmann::json& value, std::size_t count, const std::string& place)
{
    const std::string expected = "expected an array of " + std::to_string(count) + " numbers";
    if (!value.is_array() || value.size() != count)
        refuseJson(place, expected);
    std::vector<double> numbers;
    for (const nlohmann::json& number : value) {
        if (!number.is_number())
            refuseJson(place, expected);
        numbers.push_back(number.get<double>());
    }
    return numbers;
}

/// Answers a text, a flag, a number, a Guid, a point or a box as JSON.
template <typename T>
nlohmann::json valueToJson(const T& value)
{
    if constexpr (std::is_same_v<T, GuidRecord>)
        return guidText(value);
    else if constexpr (std::is_same_v<T, API_Coord>)
        return nlohmann::json::array({value.x, value.y});
    else if constexpr (std::is_same_v<T, API_Box>)
        return nlohmann::json::array({value.xMin, value.yMin, value.xMax, value.yMax});
    else
        return value;
}

/// Reads a text, a flag, a number, a Guid, a point ([x, y]) or a box ([xMin,
/// yMin, xMax, yMax]); a value of another kind, or a number the type cannot
/// hold, is refused naming place.
template <typename T>
T valueFromJson(const nlohmann::json& value, const std::string& place)
{
    if constexpr (std::is_same_v<T, API_Coord>) {
        const std::vector<double> numbers = numbersFromJson(value, 2, place);
        return API_Coord{numbers[0], numbers[1]};
    } else if constexpr (std::is_same_v<T, API_Box>) {
        const std::vector<double> numbers = numbersFromJson(value, 4, place);
        return API_Box{numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if constexpr (std::is_same_v<T, GuidRecord>) {
        GuidRecord guid;
        if (!value.is_string() || !parseGuid(value.get<std::string>(), &guid))
            refuseJson(place, jsonExcerpt(value) + " is not a Guid");
        return guid;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            refuseJson(place, "expected true or false");
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            refuseJson(place, "expected a text");
        return value.get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            refuseJson(place, "expected a number");
        return value.get<T>();
    } else {
        static_assert(std::is_integral_v<T>);
        if (!value.is_number_integer())
            refuseJson(place, "expected a whole number");
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                refuseJson(place, std::to_string(number) + " is out of range");
            return static_cast<T>(number);
        }
        const auto number = value.get<std::int64_t>();
        if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (number > 0 && static_cast<std::uint64_t>(number) > std::numeric_limits<T>::max()))
            refuseJson(place, std::to_string(number) + " is out of range");
        return static_cast<T>(number);
    }
}

/// Reads or writes the fields of one record as one JSON object.
class RecordBinder {
public:
    /// Writes into out.
    explicit RecordBinder(nlohmann::json& out) : out(&out) {}
    /// Reads from in; place names in in error messages. Throws unless in is an object.
    RecordBinder(const nlohmann::json& in, std::string place) : in(&in), place(std::move(place))
    {
        if (!in.is_object())
            refuseJson(this->place, "expected an object");
    }

    /// Answers whether the binder reads.
    bool reading() const { return in != nullptr; }

    /// Binds a text, a flag, a number or a Guid; an absent key keeps value.
    template <typename T>
    void field(const char* key, T& value)
    {
        if (out != nullptr)
            (*out)[key] = valueToJson(value);
        else if (in->contains(key))
            value = valueFromJson<T>(in->at(key), place + "." + key);
    }

    /// Binds a UTF-16 text field as UTF-8 text; a text too long for it is refused.
    template <std::size_t N>
    void field(const char* key, GS::uchar_t (&text)[N])
    {
        if (out != nullptr) {
            (*out)[key] = textOfField(text);
        } else if (in->contains(key)) {
            const std::string where = place + "." + key;
            if (!putTextField(text, valueFromJson<std::string>(in->at(key), where)))
                refuseJson(where, "longer than " + std::to_string(N - 1) + " characters");
        }
    }

    /// Binds a list of plain values.
    template <typename T>
    void values(const char* key, std::vector<T>& list)
    {
        if (out != nullptr) {
            nlohmann::json array = nlohmann::json::array();
            for (const T& value : list)
                array.push_back(valueToJson(value));
            (*out)[key] = std::move(array);
            return;
        }
        const nlohmann::json* array = arrayAt(key);
        if (array == nullptr)
            return;
        list.clear();
        for (std::size_t i = 0; i < array->size(); ++i)
            list.push_back(valueFromJson<T>((*array)[i], place + "." + key + "[" + std::to_string(i) + "]"));
    }

    /// Binds a nested record with its bind function.
    template <typename Record, typename Bind>
    void record(const char* key, Record& value, Bind bind)
    {
        if (out != nullptr)
            (*out)[key] = recordToJson(value, bind);
        else if (in->contains(key))
            value = recordFromJson<Record>(in->at(key), place + "." + key, bind);
    }

    /// Binds a list of records with their bind function.
    template <typename Record, typename Bind>
    void records(const char* key, std::vector<Record>& list, Bind bind)
    {
        if (out != nullptr) {
            nlohmann::json array = nlohmann::json::array();
            for (const Record& value : list)
                array.push_back(recordToJson(value, bind));
            (*out)[key] = std::move(array);
            return;
        }
        const nlohmann::json* array = arrayAt(key);
        if (array == nullptr)
            return;
        list.clear();
        for (std::size_t i = 0; i < array->size(); ++i)
            list.push_back(
                recordFromJson<Record>((*array)[i], place + "." + key + "[" + std::to_string(i) + "]", bind));
    }

    /// Answers the record as JSON, without the fields that hold its default.
    template <typename Record, typename Bind>
    static nlohmann::json recordToJson(const Record& value, Bind bind)
    {
        nlohmann::json written = nlohmann::json::object();
        nlohmann::json defaults = nlohmann::json::object();
        RecordBinder writer(written);
        RecordBinder base(defaults);
        Record copy = value;
        Record blank{};
        bind(writer, copy);
        bind(base, blank);
        for (auto entry = defaults.begin(); entry != defaults.end(); ++entry)
            if (written.contains(entry.key()) && written[entry.key()] == entry.value())
                written.erase(entry.key());
        return written;
    }

    /// Answers the record read from in (its defaults for absent fields).
    template <typename Record, typename Bind>
    static Record recordFromJson(const nlohmann::json& in, const std::string& place, Bind bind)
    {
        Record value{};
        RecordBinder reader(in, place);
        bind(reader, value);
        return value;
    }

private:
    const nlohmann::json* arrayAt(const char* key) const
    {
        if (!in->contains(key))
            return nullptr;
        const nlohmann::json& array = in->at(key);
        if (!array.is_array())
            refuseJson(place + "." + key, "expected an array");
        return &array;
    }

    nlohmann::json* out = nullptr;
    const nlohmann::json* in = nullptr;
    std::string place;
};

}  // namespace API
