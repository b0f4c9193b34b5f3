/*
 * Style definitions that move values between the rows of a library part's parameters and the
 * records of a preset database. applyTo reads each row's status code within indexRange. Depending
 * on that code it loads the row from a record, saves the row into a record, or runs a two-step
 * pick by typed name; afterwards it fills the menu parameter's value list. Loading, saving and
 * lookups also follow nested styles held in identifier fields, through visitNestedFields. A static
 * chain of records being followed stops cycles. The getTag, getChildCount, makeChild and getChild
 * calls read and write a definition as XML, using the childTags order.
 */
#include "presets/Preset.h"

#include "elements/ComponentElem.h"
#include "elements/Element.h"
#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "presets/OrvantaLibrary.h"
#include "parameters/ParameterList.h"
#include "parameters/StringParameter.h"
#include "presets/PresetDatabase.h"
#include "persistence/RecordTexts.h"
#include "persistence/UniqueName.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLTypeProxy.h"
#include "presets/PresetCells.h"
#include "presets/PresetField.h"
#include "presets/PresetRecord.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace orvanta {

namespace {

// The position of each tag is its child index in makeChild. Indexes 0 and 1 are the type and
// menuName attributes, 2 is the filter, 3 to 6 are the four parameter records, 7 is the settings,
// 8 is the range, and index 9 onward holds one "subtype" per entry.
const std::array<const char*, 10> childTags = {"type",          "menuName",     "filter",          "nameParameter",
                                               "echoParameter", "keyParameter", "statusParameter", "settingList",
                                               "indexRange",    "subtype"};
// Subtype entries start at child index 9; with two subtypes a definition has 11 children, and the
// subtypes sit at indexes 9 and 10.
constexpr std::uint64_t SubtypeIndex = 9;

// Status codes of a governed row.
constexpr std::int32_t InStep = 0;
// Rows marked Unavailable, like any code not handled in applyTo, are left untouched by applyTo.
constexpr std::int32_t Unavailable = 1;
constexpr std::int32_t SaveRequested = 2;
constexpr std::int32_t Reload = 4;
// Picking is entered from PickRequested: the first pass clears the row and sets Picking, and the
// next pass looks up the name the user has typed since then.
constexpr std::int32_t PickRequested = 8;
constexpr std::int32_t Picking = 9;

// One row of a part parameter named by a definition; empty when the part
// lacks the parameter, it is of another kind or it lacks the row.
class Cell {
public:
    // The cell keeps the parameter only if it has the requested kind, text for the name, echo and
    // key or integer for the status; otherwise the cell tests false and must not be read.
    Cell(const ParameterList& parameters, const PresetParameter& named, std::uint64_t r, bool text)
    {
        Parameter* found = presetParameterAt(parameters, named, r, row);
        if (text ? isTextParameter(found) : isIntegerParameter(found))
            parameter = found;
    }

    explicit operator bool() const { return parameter != nullptr; }
    String text() const { return presetTextAt(*parameter, row); }
    bool write(const String& value) const { return writePresetText(*parameter, row, value); }
    // A missing integer value reads as 0, which is the same as InStep.
    std::int32_t code() const { return presetIntegerAt(*parameter, row).value_or(0); }
    bool write(std::int32_t value) const { return writePresetInteger(*parameter, row, value); }

private:
    Parameter* parameter = nullptr;
    std::uint64_t row = 0;
};

// The text cells of row r that name its preset: the name typed, its echo
// and the key.
struct NameCells {
    Cell name;
    Cell echo;
    Cell key;
};

NameCells nameCells(const ParameterList& parameters, std::uint64_t r, const PresetParameter& name,
                    const PresetParameter& echo, const PresetParameter& key)
{
    return {Cell(parameters, name, r, true), Cell(parameters, echo, r, true), Cell(parameters, key, r, true)};
}

String keyText(const Guid& guid)
{
    // An invalid guid becomes empty key text, so a row bound to no style has an empty key.
    return guid.isValid() ? guid.toString() : String();
}

// The definition the add-on's library holds for nested records of type keyed by key.
const Preset* libraryPreset(const String& type, const String& key)
{
    Addon* addon = Host::getAddon();
    return addon != nullptr ? addon->getLibrary().findPreset(type, key) : nullptr;
}

// The records whose nested styles are being followed. A style that names
// itself, directly or through others, is not followed again: the walk ends.
std::vector<const PresetRecord*>& nestingChain()
{
    // Being a function-local static, the chain is shared by every walk in every Preset; Following
    // pushes and pops entries around each record's walk.
    static std::vector<const PresetRecord*> chain;
    return chain;
}

bool isBeingFollowed(const PresetRecord& record)
{
    const auto& chain = nestingChain();
    return std::find(chain.begin(), chain.end(), &record) != chain.end();
}

class Following {
public:
    // The push and pop are paired through the object's lifetime, so returning early from a walk
    // still unwinds the chain. Copying is disabled so that a copy cannot pop an entry twice.
    explicit Following(const PresetRecord& record) { nestingChain().push_back(&record); }
    ~Following() { nestingChain().pop_back(); }
    Following(const Following&) = delete;
    Following& operator=(const Following&) = delete;
};

// The definition that follows nested, keyed by the part parameter key; null without a record,
// for one already being followed or when the library has no such definition.
const Preset* nestedPreset(const PresetRecord* nested, const String& key)
{
    // A record already on the chain yields no definition, so a cycle such as A nesting B nesting A
    // stops at the second A.
    if (nested == nullptr || isBeingFollowed(*nested))
        return nullptr;
    return libraryPreset(nested->getTypeName(), key);
}

// Calls visit(index, parameter, field) for each field of record, followed
// meanwhile, that a named part parameter of preset governs and that holds a
// nested style's identifier (read through getField for a const Field, else
// editField); stops at the first visit answering true and answers whether
// one did.
template <class Field, class Record, class Visit>
bool visitNestedFields(const Preset& preset, Record& record, Visit visit)
{
    // The record is pushed before its fields are visited, so a nested style that leads back to it
    // is recognised as already followed.
    const Following following(record);
    for (std::uint64_t index = 0; index < record.getFieldCount(); ++index) {
        const String fieldName = record.getFieldName(index);
        const PresetParameter parameter = preset.findFieldParameter(fieldName);
        // Fields without a name, or not governed by any setting of this definition, are skipped.
        if (fieldName.isEmpty() || !parameter.isNamed())
            continue;
        Field* field = nullptr;
        // For read-only walks (loadRecord, handlesParameter) the field is fetched with getField;
        // walks that change fields (storeRecord, storeLegacyValue) use editField.
        if constexpr (std::is_const_v<Field>)
            field = dynamic_cast<Field*>(record.getField(fieldName));
        else
            field = dynamic_cast<Field*>(record.editField(fieldName));
        if (field != nullptr && visit(index, parameter, *field))
            return true;
    }
    return false;
}

// The name the database would give name, and the record that bears it already (none when no
// record does).
String uniqueName(const PresetDatabase& database, const String& name, PresetDatabase::RecordPtr& holder)
{
    // Every record name is gathered for makeUniqueName, and holder becomes the first record whose
    // name equals name.
    std::vector<const String*> names;
    for (const auto& entry : database.getRecords()) {
        if (!entry.second)
            continue;
        names.push_back(&entry.second->getName());
        if (!holder && entry.second->getName() == name)
            holder = entry.second;
    }
    bool clash = false;
    return makeUniqueName(name, names, clash);
}

}  // namespace

Preset::Preset(const String& type, const String& menuName) : type(type), menuName(menuName) {}

// The filter is cloned, so a copy never shares its filter with the original; every other member is
// copied by value.
Preset::Preset(const Preset& other)
    : Shipping(other), ShippingAssembly(other), XMLShipping(other), XMLAssembly(other), type(other.type),
      menuName(other.menuName), nameParameter(other.nameParameter), echoParameter(other.echoParameter),
      keyParameter(other.keyParameter), statusParameter(other.statusParameter), settingList(other.settingList),
      indexRange(other.indexRange), subtypes(other.subtypes), filter(other.filter ? other.filter->clone() : nullptr)
{
}

Preset::~Preset() = default;

std::unique_ptr<Preset> Preset::clone() const
{
    return std::make_unique<Preset>(*this);
}

bool Preset::acceptsVariation(std::uint32_t variation) const
{
    // Without subtypes every variation is accepted. With subtypes {2, 5}, variation 5 is accepted
    // and variation 3 is refused.
    if (subtypes.empty())
        return true;
    for (std::uint32_t subtype : subtypes) {
        if (subtype == variation)
            return true;
    }
    return false;
}

bool Preset::accepts(const Element& element) const
{
    return acceptsVariation(static_cast<std::uint32_t>(element.getVariation()));
}

// Maps a part parameter name, current or legacy, to the name of the record field its setting
// fills. A legacy match also carries that legacy parameter's column offset, and no match gives an
// unnamed result.
PresetParameter Preset::findSettingParameter(const String& parameterName) const
{
    PresetParameter found;
    for (const auto& setting : settingList) {
        if (setting->parameter.name == parameterName) {
            found.name = setting->field;
            break;
        }
        for (std::uint64_t index = 0; index < setting->getLegacyCount(); ++index) {
            const PresetParameter& legacy = setting->getLegacyParameter(index);
            if (legacy.name == parameterName) {
                found.name = setting->field;
                found.column = legacy.column;
                break;
            }
        }
    }
    return found;
}

PresetParameter Preset::findFieldParameter(const String& fieldName) const
{
    // The reverse lookup, from a record field to its setting's part parameter; the first setting
    // for that field wins.
    for (const auto& setting : settingList) {
        if (setting->field == fieldName)
            return setting->parameter;
    }
    return PresetParameter();
}

bool Preset::apply(Element& element, PresetDatabase& database) const
{
    auto placed = dynamic_cast<ComponentElem*>(&element);
    return placed != nullptr && applyTo(placed->getList(), database);
}

bool Preset::applyTo(ParameterList& parameters, PresetDatabase& database) const
{
    // Without an integer status parameter no row can be governed, so nothing is applied.
    Parameter* status = statusParameter.isNamed() ? parameters.find(statusParameter.name) : nullptr;
    if (!isIntegerParameter(status))
        return false;
    bool changed = false;
    // The loop covers rows row to row+count-1; for example row 2 and count 3 give rows 2, 3 and 4.
    // Status rows are shifted by statusParameter.row: with an offset of 1, row 2 reads status row
    // 3, and the loop ends at the first status row past the end.
    for (std::uint64_t r = indexRange.row; r != indexRange.row + indexRange.count; ++r) {
        const std::uint64_t s = statusParameter.row + r;
        if (s >= status->getRowCount())
            break;
        // When the database holds no record of this type, rows that are in step or due for reload
        // are marked Unavailable instead of loaded.
        const bool typed = database.hasRecordOfType(type);
        switch (presetIntegerAt(*status, s).value_or(0)) {
        case InStep:
        case Reload:
            if (typed ? updateFromDatabase(parameters, r, database) : markUnavailable(parameters, r))
                changed = true;
            break;
        case SaveRequested:
            // Only the reset of the status to InStep counts toward changed; the writes saveRecord
            // makes are not reported.
            saveRecord(parameters, r, database);
            if (writePresetInteger(*status, s, InStep))
                changed = true;
            break;
        case PickRequested:
        case Picking:
            if (selectByName(parameters, r, database))
                changed = true;
            break;
        default:
            break;
        }
    }
    // When menuName names a text parameter, its value list is refilled with records of this type,
    // narrowed by the key filter the definition's filter builds, if there is one.
    if (!menuName.isEmpty()) {
        if (auto menu = dynamic_cast<StringParameter*>(parameters.find(menuName))) {
            std::unique_ptr<PresetDatabase::Filter> keyFilter;
            if (filter)
                keyFilter = filter->makeKeyFilter(parameters, &database);
            if (database.fillValueList(*menu, type, keyFilter.get()))
                changed = true;
        }
    }
    return changed;
}

bool Preset::updateFromDatabase(ParameterList& parameters, std::uint64_t r, PresetDatabase& database) const
{
    const auto [name, echo, key] = nameCells(parameters, r, nameParameter, echoParameter, keyParameter);
    if (!name || !echo || !key)
        return false;
    Guid guid;
    PresetDatabase::RecordPtr record;
    // A name the user typed asks for the style of that name.
    const String typed = name.text();
    // A name that differs from its echo was typed since the last load, so it takes precedence over
    // the key; a name of another type's record is ignored.
    if (!(typed == echo.text()) && !typed.isEmpty()) {
        guid = database.findRecordByName(typed, Guid());
        record = database.getRecord(guid, false);
        if (!record || !(record->getTypeName() == type)) {
            guid = Guid();
            record.reset();
        }
    }
    // Without a usable typed name, the key is used. A valid key that names no record of this type
    // falls back to the database's current record, while invalid key text leaves no record and the
    // call answers false.
    if (!guid.isValid()) {
        guid = Guid(key.text());
        if (guid.isValid()) {
            record = database.getRecord(guid, false);
            if (!record || !(record->getTypeName() == type)) {
                guid = database.getCurrentRecordGuid();
                record = database.getRecord(guid, false);
            }
        }
    }
    // A record marked as cut is never loaded into a row.
    if (!record || record->isCut() || !(record->getTypeName() == type))
        return false;
    return loadRecord(guid, *record, parameters, r, database);
}

bool Preset::loadRecord(const Guid& guid, PresetRecord& record, ParameterList& parameters, std::uint64_t r,
                        PresetDatabase& database) const
{
    const auto [name, echo, key] = nameCells(parameters, r, nameParameter, echoParameter, keyParameter);
    const Cell status(parameters, statusParameter, r, false);
    if (!name || !echo || !key || !status)
        return false;
    bool changed = false;
    // The name and echo both take the record's name, so until the user types again the two agree
    // and the next update goes by the key.
    if (name.write(record.getName()))
        changed = true;
    if (echo.write(record.getName()))
        changed = true;
    if (!(Guid(key.text()) == guid) && key.write(keyText(guid)))
        changed = true;
    if (status.write(InStep))
        changed = true;
    if (settingList.load(parameters, r, record))
        changed = true;

    visitNestedFields<const PresetIdentifierField>(
        *this, record, [&](std::uint64_t index, const PresetParameter& parameter, const PresetIdentifierField& field) {
            if (field.getFlag() != 0)
                return false;
            Guid nestedGuid = field.getGuid();
            PresetDatabase::RecordPtr held = database.getRecord(nestedGuid, false);
            PresetRecord* nested = held.get();
            // An identifier not found in the database means the nested style lives inside the
            // record, so the record's own sub-record at that field index is loaded, with an empty
            // guid.
            if (nested == nullptr) {
                nestedGuid = Guid();
                nested = record.editSubRecord(index);
            }
            const Preset* preset = nestedPreset(nested, parameter.name);
            // The nested definition writes into the same row r of the same parameter list.
            if (preset != nullptr && preset->loadRecord(nestedGuid, *nested, parameters, r, database))
                changed = true;
            return false;
        });
    return changed;
}

void Preset::saveRecord(ParameterList& parameters, std::uint64_t r, PresetDatabase& database) const
{
    const auto [nameCell, echo, key] = nameCells(parameters, r, nameParameter, echoParameter, keyParameter);
    if (!nameCell || !echo || !key)
        return;
    String name = nameCell.text();
    Guid guid(key.text());
    PresetDatabase::RecordPtr record = database.getRecord(guid, false);
    // A record is made only of this definition's own type: when the type is
    // not registered nothing is saved, rather than a style of another type.
    if (!record && PresetDatabase::selectPart(type, true) != 0) {
        // A new style keeps the name typed, even one another style bears.
        guid = database.createRecordAsNamed(name);
        record = database.getRecord(guid, false);
    }
    if (!record)
        return;
    // The name falls back first to the record's current name and then to the untitled text, so a
    // saved record never ends up with an empty name.
    if (name.isEmpty())
        name = record->getName();
    if (name.isEmpty())
        name = getRecordText(untitledRecordText);
    // When the name changes and the record holding it is cut, that record is renamed to the
    // database's unique name and this record takes the typed name; otherwise this record takes the
    // unique name.
    if (!(name == record->getName())) {
        PresetDatabase::RecordPtr holder;
        const String unique = uniqueName(database, name, holder);
        if (holder && holder->isCut())
            holder->rename(unique);
        else
            name = unique;
        record->rename(name);
    }
    // Uncutting the record lets updateFromDatabase load it again later.
    record->setCut(false);
    nameCell.write(record->getName());
    echo.write(record->getName());
    key.write(keyText(guid));
    // Settings are stored first, and nested styles after them through storeRecord.
    storeRecord(*record, parameters, r, database);
}

void Preset::storeRecord(PresetRecord& record, ParameterList& parameters, std::uint64_t r,
                         PresetDatabase& database) const
{
    settingList.store(parameters, r, record);
    visitNestedFields<PresetIdentifierField>(
        *this, record, [&](std::uint64_t index, const PresetParameter& parameter, PresetIdentifierField& field) {
            // A nested style that the database keeps is saved on its own.
            if (database.getRecord(field.getGuid(), false))
                return false;
            field.setGuid(Guid());
            PresetRecord* nested = record.editSubRecord(index);
            if (const Preset* preset = nestedPreset(nested, parameter.name))
                preset->storeRecord(*nested, parameters, r, database);
            return false;
        });
}

bool Preset::markUnavailable(ParameterList& parameters, std::uint64_t r) const
{
    const Cell status(parameters, statusParameter, r, false);
    // The call answers true only when the status cell exists and the write reports a change.
    return status && status.write(Unavailable);
}

bool Preset::selectByName(ParameterList& parameters, std::uint64_t r, PresetDatabase& database) const
{
    const auto [name, echo, key] = nameCells(parameters, r, nameParameter, echoParameter, keyParameter);
    const Cell status(parameters, statusParameter, r, false);
    if (!name || !echo || !key || !status)
        return false;
    bool changed = false;
    // The echo is cleared on both passes, so once a name is typed it differs from the echo and
    // updateFromDatabase looks it up by name.
    if (echo.write(String()))
        changed = true;
    if (!key.text().isEmpty()) {
        // The style the row named becomes the one offered first.
        const Guid named(key.text());
        if (database.getRecord(named, true))
            database.setCurrentRecord(named);
        key.write(String());
        changed = true;
    }
    // First pass: the name is cleared and the status set to Picking, and the call always answers
    // true. Later passes fall through to look up whatever name was typed.
    if (status.code() != Picking) {
        name.write(String());
        status.write(Picking);
        return true;
    }
    const String typed = name.text();
    if (typed.isEmpty())
        return changed;
    const Guid guid = database.findRecordByName(typed, Guid());
    const PresetDatabase::RecordPtr record = database.getRecord(guid, false);
    // A typed name that matches no record of this type leaves the row in Picking, so the next pass
    // tries again.
    if (!record || !(record->getTypeName() == type))
        return changed;
    key.write(keyText(guid));
    // Loading the row through updateFromDatabase sets its status back to InStep in loadRecord,
    // which ends the pick.
    return updateFromDatabase(parameters, r, database) || changed;
}

bool Preset::handlesParameter(const String& parameterName, const PresetRecord& record,
                              const PresetDatabase& database) const
{
    // A direct setting answers at once; otherwise the nested styles are searched recursively,
    // stopping at the first one that handles the name.
    if (findSettingParameter(parameterName).isNamed())
        return true;
    return visitNestedFields<const PresetIdentifierField>(
        *this, record, [&](std::uint64_t index, const PresetParameter& parameter, const PresetIdentifierField& field) {
            const PresetDatabase::RecordPtr held = database.getRecord(field.getGuid(), false);
            const PresetRecord* nested = held ? held.get() : record.getSubRecord(index);
            const Preset* preset = nestedPreset(nested, parameter.name);
            return preset != nullptr && preset->handlesParameter(parameterName, *nested, database);
        });
}

bool Preset::storeLegacyValue(PresetRecord& record, const String& parameterName, const Setting& value,
                              std::int32_t index, PresetDatabase& database) const
{
    const PresetParameter found = findSettingParameter(parameterName);
    if (found.isNamed()) {
        // The legacy column shifts the index; for example index 2 with column 3 stores the value
        // at position 5.
        record.setLegacyValue(found.name, value, index + static_cast<std::int32_t>(found.column));
        return true;
    }
    return visitNestedFields<PresetIdentifierField>(
        *this, record, [&](std::uint64_t fieldIndex, const PresetParameter& parameter, PresetIdentifierField& field) {
            const PresetDatabase::RecordPtr held = database.getRecord(field.getGuid(), false);
            PresetRecord* nested = held ? held.get() : record.editSubRecord(fieldIndex);
            const Preset* preset = nestedPreset(nested, parameter.name);
            return preset != nullptr && preset->storeLegacyValue(*nested, parameterName, value, index, database);
        });
}

const char* Preset::getTag() const
{
    return "preset";
}

std::uint64_t Preset::getChildCount() const
{
    // That is the nine fixed children plus one per subtype.
    return SubtypeIndex + subtypes.size();
}

ShippingPtr Preset::makeChild(std::uint64_t index, bool attributesOnly)
{
    // Type and menuName are read and written only as attributes, and every other child only as an
    // element.
    if (index < 2) {
        if (!attributesOnly)
            return nullptr;
        return std::make_unique<XMLTypeProxy<String>>(index == 0 ? &type : &menuName, childTags[index], true);
    }
    if (attributesOnly)
        return nullptr;
    PresetParameter* parameters[] = {&nameParameter, &echoParameter, &keyParameter, &statusParameter};
    switch (index) {
    case 2:
        // A filter child is shipped only when the definition has a filter.
        return filter ? std::make_unique<XMLAssemblyProxy>(filter.get()) : nullptr;
    case 3:
    case 4:
    case 5:
    case 6:
        return std::make_unique<XMLAssemblyProxy>(parameters[index - 3], childTags[index]);
    case 7:
        return std::make_unique<XMLArrayProxy>(&settingList, childTags[7]);
    case 8:
        return std::make_unique<XMLAssemblyProxy>(&indexRange);
    default:
        break;
    }
    // Indexes from 9 on map to subtypes[index - 9]; any index past the last subtype yields
    // nothing.
    if (index < getChildCount())
        return std::make_unique<XMLTypeProxy<std::uint32_t>>(&subtypes[index - SubtypeIndex], childTags[SubtypeIndex]);
    return nullptr;
}

ShippingPtr Preset::getChild(const String& tag, const String&)
{
    if (tag == childTags[SubtypeIndex]) {
        // Each "subtype" element appends an entry that starts at 0, and the reader then fills it
        // in through the proxy.
        subtypes.push_back(0);
        return std::make_unique<XMLTypeProxy<std::uint32_t>>(&subtypes.back(), childTags[SubtypeIndex]);
    }
    if (tag == childTags[2]) {
        // A "filter" element replaces any existing filter with a new empty one for the reader to
        // fill.
        filter = std::make_unique<PresetFilter>();
        return std::make_unique<XMLAssemblyProxy>(filter.get());
    }
    // All remaining tags map to their child index; type and menuName are requested as attributes.
    for (std::uint64_t index = 0; index < SubtypeIndex; ++index) {
        if (tag == childTags[index])
            return makeChild(index, index < 2);
    }
    return nullptr;
}

void Preset::resetValue()
{
    type = String();
    menuName = String();
    subtypes.clear();
    filter.reset();
}

}  // namespace orvanta
