/*
 * Provides test doubles for the preset code: Style is a PresetRecord whose number and identifier
 * fields are added by chained calls and kept in insertion order, and Part is a ParameterList of
 * named text, integer and menu parameters that stands for a placed part. Free functions register a
 * Style copy as a type prototype, read a Preset from XML text, and add a renamed copy of a Style
 * to a PresetDatabase under a fresh Guid. A test registers prototypes first, adds records with
 * addStyle, and builds a Part. It then applies a Preset to the Part's list and reads the results
 * back through Part's accessors or through the Style that addStyle returned.
 */
#pragma once

// Style records with fields, and the parameters of a placed part, for the
// tests that move values between parts and saved styles.

#include "foundation/DataBufferIn.h"
#include "parameters/IntegerParameter.h"
#include "parameters/Setting.h"
#include "parameters/ParameterList.h"
#include "parameters/StringArrayParameter.h"
#include "parameters/StringParameter.h"
#include "presets/PresetDatabase.h"
#include "persistence/XMLReader.h"
#include "presets/Preset.h"
#include "presets/PresetCells.h"
#include "presets/PresetField.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace presettest {

using orvanta::Guid;
using orvanta::Parameter;
using orvanta::ParameterList;
using orvanta::PresetDatabase;
using orvanta::PresetField;
using orvanta::PresetIdentifierField;
using orvanta::PresetRecord;
using orvanta::String;

/// An integer field.
class NumberField : public PresetField {
public:
    explicit NumberField(std::int32_t value = 0) : value(value) {}
    bool writeTo(Parameter& parameter, std::uint32_t row) const override
    {
        return orvanta::writePresetInteger(parameter, row, value);
    }
    void readFrom(const Parameter& parameter, std::uint32_t row) override
    {
        // When the parameter has no integer at row, the current value is kept rather than reset.
        value = orvanta::presetIntegerAt(parameter, row).value_or(value);
    }
    std::int32_t value;
};

/// A style record of a type with named number fields and identifier fields;
/// an identifier field may carry an embedded record.
class Style : public PresetRecord {
public:
    explicit Style(const char* type = "lineStyle") : type(type) {}
    // Embedded records are deep-copied, so a copy, such as a registered prototype or a record made
    // by addStyle, owns its own nested styles.
    Style(const Style& other)
        : PresetRecord(other), type(other.type), numbers(other.numbers), ids(other.ids), order(other.order)
    {
        for (const auto& [name, record] : other.embedded)
            embedded[name] = std::make_unique<Style>(*record);
    }
    std::unique_ptr<orvanta::UserDataRecord> clone() const override { return std::make_unique<Style>(*this); }
    const char* getTag() const override { return type; }

    // Number fields are searched before identifier fields, so a name used for both resolves to the
    // number field; an unknown name gives nullptr.
    const PresetField* getField(const String& name) const override
    {
        const std::string key = name.cStr();
        if (auto number = numbers.find(key); number != numbers.end())
            return &number->second;
        if (auto id = ids.find(key); id != ids.end())
            return &id->second;
        return nullptr;
    }
    // Counts entries of order, which gets one entry per number or id call, so adding the same name
    // twice counts it twice while the maps hold it once.
    std::uint64_t getFieldCount() const override { return order.size(); }
    /// A number field takes the value; the index is kept as the last one given.
    void setLegacyValue(const String& name, const orvanta::Setting& setting, std::int32_t index) override
    {
        // Names that are not number fields, identifier fields included, are ignored and leave
        // lastIndex unchanged.
        auto number = numbers.find(name.cStr());
        if (number == numbers.end())
            return;
        // getInt32 writes into the field's value; lastIndex keeps the index exactly as the caller
        // passed it, so tests can check what the caller computed.
        setting.getInt32(number->second.value);
        lastIndex = index;
    }
    String getFieldName(std::uint64_t index) const override
    {
        // An out-of-range index gives an empty String instead of failing.
        return index < order.size() ? String(order[index].c_str()) : String();
    }
    const PresetRecord* getSubRecord(std::uint64_t index) const override
    {
        // Positions follow order; a number field, or an id field without an embedded record, gives
        // nullptr.
        if (index >= order.size())
            return nullptr;
        auto found = embedded.find(order[index]);
        return found != embedded.end() ? found->second.get() : nullptr;
    }

    /// Adds a number field.
    Style& number(const char* name, std::int32_t value)
    {
        // Assigning replaces an existing field of the same name, but order still gets a new entry.
        numbers[name] = NumberField(value);
        order.push_back(name);
        return *this;
    }
    /// Adds an identifier field naming guid, with an embedded record or none.
    Style& id(const char* name, const Guid& guid, std::unique_ptr<Style> inside = nullptr)
    {
        ids[name].setGuid(guid);
        // Without inside, the field is only a reference to guid; an embedded record stored earlier
        // under the same name is not removed.
        if (inside)
            embedded[name] = std::move(inside);
        order.push_back(name);
        return *this;
    }
    // at throws std::out_of_range when the field was never added; inner instead answers nullptr.
    NumberField& numberField(const char* name) { return numbers.at(name); }
    PresetIdentifierField& idField(const char* name) { return ids.at(name); }
    Style* inner(const char* name) { return embedded.count(name) != 0 ? embedded.at(name).get() : nullptr; }

    // Stays -1 until setLegacyValue stores a value.
    std::int32_t lastIndex = -1;

private:
    // Only the pointer is kept, so the tag text must outlive the Style; the tests pass string
    // literals.
    const char* type;
    std::map<std::string, NumberField> numbers;
    std::map<std::string, PresetIdentifierField> ids;
    std::map<std::string, std::unique_ptr<Style>> embedded;
    // Field names in insertion order; this is the index used by getFieldName and getSubRecord.
    std::vector<std::string> order;
};

/// Reads a style definition from its XML text.
inline std::unique_ptr<orvanta::Preset> readPreset(const std::string& text)
{
    auto preset = std::make_unique<orvanta::Preset>();
    // The stream covers exactly text.size() bytes of the caller's string, which must stay alive
    // while reading.
    orvanta::DataBufferIn stream(text.data(), static_cast<std::int32_t>(text.size()), 99);
    orvanta::XMLReader reader(&stream);
    // A failed read is reported along with the XML text, but the preset is still returned, so the
    // test carries on.
    EXPECT_TRUE(reader.read(*preset)) << text;
    return preset;
}

/// The parameters of a placed part, built by name.
class Part {
public:
    Part& text(const char* name, const std::vector<const char*>& rows)
    {
        std::vector<String> cells;
        for (const char* row : rows)
            cells.push_back(String(row));
        auto parameter = std::make_unique<orvanta::StringParameter>(String(name), String());
        // A single row is set as a plain value; zero or several rows go through setValues with the
        // cells as given.
        if (cells.size() != 1)
            parameter->setValues(cells, 1);
        else
            parameter->setValue(cells[0]);
        list.append(std::move(parameter));
        return *this;
    }
    Part& text(const char* name, const char* value) { return text(name, std::vector<const char*>{value}); }
    Part& number(const char* name, const std::vector<std::int16_t>& rows)
    {
        // The first row, or 0 for an empty list, is the initial value; when there is not exactly
        // one row, setValues then sets all of them.
        auto parameter = std::make_unique<orvanta::IntegerParameter>(String(name), rows.empty() ? 0 : rows[0]);
        if (rows.size() != 1)
            parameter->setValues(rows, 1);
        list.append(std::move(parameter));
        return *this;
    }
    Part& number(const char* name, std::int16_t value) { return number(name, std::vector<std::int16_t>{value}); }
    Part& menu(const char* name, const std::vector<const char*>& rows)
    {
        // One text row per menu entry, in the order given.
        const auto count = static_cast<std::uint32_t>(rows.size());
        auto parameter = std::make_unique<orvanta::StringArrayParameter>(String(name), count);
        for (std::uint32_t row = 0; row < rows.size(); ++row)
            parameter->setValueText(row, String(rows[row]));
        list.append(std::move(parameter));
        return *this;
    }

    /// Sets the first value of an integer parameter.
    void setNumber(const char* name, std::int16_t value)
    {
        // Needs an existing IntegerParameter of that name; the dynamic_cast to a reference throws
        // std::bad_cast for any other type.
        dynamic_cast<orvanta::IntegerParameter&>(*list.find(String(name))).setValue(value);
    }
    /// Sets the first value of a text parameter.
    void setText(const char* name, const char* value)
    {
        // Writes row 0 through the same text helper that presets use.
        orvanta::writePresetText(*list.find(String(name)), 0, String(value));
    }

    std::string textAt(const char* name, std::uint64_t row = 0) const
    {
        const Parameter* parameter = list.find(String(name));
        return parameter != nullptr ? orvanta::presetTextAt(*parameter, row).cStr() : "<none>";
    }
    std::int32_t numberAt(const char* name, std::uint64_t row = 0) const
    {
        const Parameter* parameter = list.find(String(name));
        // -999 marks both a missing parameter and a row without an integer.
        return parameter != nullptr ? orvanta::presetIntegerAt(*parameter, row).value_or(-999) : -999;
    }
    std::vector<std::string> menuRows(const char* name) const
    {
        std::vector<std::string> rows;
        // A missing parameter, or one that is not a string array, yields an empty vector.
        auto parameter = dynamic_cast<const orvanta::StringArrayParameter*>(list.find(String(name)));
        for (std::uint32_t row = 0; parameter != nullptr && row < parameter->getRowCount(); ++row)
            rows.push_back(parameter->getValueText(row).cStr());
        return rows;
    }

    ParameterList list;
};

/// Registers the type of prototype, whose copies are its new records; names are left as given.
inline void registerStyleType(const Style& style, const char* part)
{
    // The registered prototype is a separate copy of style, so later changes to the caller's Style
    // do not reach it.
    std::unique_ptr<PresetRecord> prototype = std::make_unique<Style>(style);
    PresetDatabase::registerPresetType(prototype, String(part), String(), 0);
}

/// Adds a record of type named name to database and answers its Guid and record.
inline std::shared_ptr<Style> addStyle(PresetDatabase& database, const Style& style, const char* name, Guid& guid,
                                       bool cut = false)
{
    // guid is overwritten with a fresh value, which is how the caller learns the new record's key.
    guid.generate();
    auto record = std::make_shared<Style>(style);
    // The name and the cut flag are set on the copy before it is added.
    record->rename(String(name));
    record->setCut(cut);
    database.addRecord(PresetDatabase::Entry(guid, record));
    // Answers the record as the database gives it back for guid, cast to Style, so tests can
    // inspect and change the stored record rather than their own copy.
    return std::dynamic_pointer_cast<Style>(database.getRecord(guid, false));
}

}  // namespace presettest
