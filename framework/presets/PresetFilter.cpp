/*
 * Gives a style definition's filter its XML shape: type and key-field attributes, plus a nested
 * key-parameter element. It also builds the record filter for a placed part. makeKeyFilter reads a
 * Guid from the part's key parameter and looks up that record. It then wraps the record's
 * identifier field in a one-use filter that passes only the styles whose Guid the field holds.
 */
#include "presets/PresetFilter.h"

#include "parameters/ParameterList.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLTypeProxy.h"
#include "presets/PresetCells.h"
#include "presets/PresetField.h"

#include <array>

namespace orvanta {

namespace {

// The child order is fixed: indices 0 and 1 are attributes and index 2 is the nested key
// parameter, and makeChild and getChild both depend on it.
const std::array<const char*, 3> childTags = {"type", "keyFilterField", "keyParameter"};

// Passes the styles that one identifier field holds. The field lives in a
// record that the database keeps, which outlives this one-use filter.
class PresetKeyFilter : public PresetDatabase::Filter {
public:
    explicit PresetKeyFilter(const PresetIdentifierField& field) : field(field) {}

    bool accept(const PresetDatabase::Entry& entry, const PresetDatabase::Entry&) const override
    {
        // An entry without a record is rejected; otherwise the entry's key Guid is searched for in
        // the field.
        return entry.second && field.find(entry.first, *entry.second) != -1;
    }

private:
    const PresetIdentifierField& field;
};

}  // namespace

std::unique_ptr<PresetFilter> PresetFilter::clone() const
{
    return std::make_unique<PresetFilter>(*this);
}

std::unique_ptr<PresetDatabase::Filter> PresetFilter::makeKeyFilter(const ParameterList& parameters,
                                                                    const PresetDatabase* database) const
{
    // Every failed check returns null rather than an empty filter, because null means every style
    // passes.
    if (type.isEmpty() || keyFilterField.isEmpty() || !keyParameter.isNamed() || database == nullptr)
        return nullptr;
    const Parameter* key = parameters.find(keyParameter.name);
    if (!isTextParameter(key) || !hasPresetRow(key, keyParameter.row))
        return nullptr;
    const Guid guid(presetTextAt(*key, keyParameter.row));
    const PresetDatabase::RecordPtr record = database->getRecord(guid, false);
    // The record must be of the filter's own type, so a key that names a record of another style
    // type leaves all styles passing.
    if (!record || !(record->getTypeName() == type))
        return nullptr;
    // A field under that name that is not an identifier field also yields null.
    auto field = dynamic_cast<const PresetIdentifierField*>(record->getField(keyFilterField));
    if (field == nullptr)
        return nullptr;
    return std::make_unique<PresetKeyFilter>(*field);
}

const char* PresetFilter::getTag() const
{
    return "filter";
}

std::uint64_t PresetFilter::getChildCount() const
{
    return childTags.size();
}

ShippingPtr PresetFilter::makeChild(std::uint64_t index, bool attributesOnly)
{
    // Type and key field are attributes, so they are made only in the attribute pass and are null
    // in the element pass.
    if (index < 2) {
        if (!attributesOnly)
            return nullptr;
        return std::make_unique<XMLTypeProxy<String>>(index == 0 ? &type : &keyFilterField, childTags[index], true);
    }
    // The key parameter is an element, so it is made only in the element pass.
    if (index == 2 && !attributesOnly)
        return std::make_unique<XMLAssemblyProxy>(&keyParameter, childTags[2]);
    return nullptr;
}

ShippingPtr PresetFilter::getChild(const String& tag, const String&)
{
    for (std::uint64_t index = 0; index < childTags.size(); ++index) {
        // The attribute flag is passed only for indices below 2, so makeChild does not answer null
        // for a known tag.
        if (tag == childTags[index])
            return makeChild(index, index < 2);
    }
    return nullptr;
}

void PresetFilter::resetValue()
{
    // Clears all three so that readEmpty answers false until a type is read again.
    type = String();
    keyFilterField = String();
    keyParameter.resetValue();
}

}  // namespace orvanta
