#pragma once

// How one field of a style record maps to parameters of a placed library
// part: the parameter holding the value, an optional parameter mirroring the
// field's flag, and the older parameter names under which legacy style files
// stored the field.

#include "foundation/String.h"
#include "persistence/XMLAssembly.h"
#include "presets/PresetParameter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class ParameterList;
class PresetRecord;

/// One record field and its part parameters.
class PresetSetting : public XMLAssembly {
public:
    /// The legacy names of the field, each with its column offset.
    using LegacyList = std::vector<std::unique_ptr<PresetParameter>>;

    /// An empty field and parameters, no legacy names.
    PresetSetting() = default;
    /// A copy of field, parameters and legacy names.
    PresetSetting(const PresetSetting& other);
    PresetSetting& operator=(const PresetSetting&) = delete;
    ~PresetSetting() override;

    /// Answers a new copy.
    std::unique_ptr<PresetSetting> clone() const;
    /// Answers the number of legacy names (0 without a list).
    std::uint64_t getLegacyCount() const;
    /// Answers the legacy parameter at index; throws TracedException
    /// "out_of_range" "PresetSetting::getLegacyParameter" at or past the count.
    const PresetParameter& getLegacyParameter(std::uint64_t index) const;
    /// Appends a legacy name (makes the list when there is none).
    PresetParameter& addLegacyParameter(const PresetParameter& parameter);

    /// Writes the record's field into the part's parameters at row r (plus
    /// each parameter's row): the flag into the flags parameter, and the
    /// value unless the flag is set. Answers whether a parameter changed;
    /// false when the record has no such field.
    bool load(ParameterList& parameters, std::uint64_t r, const PresetRecord& record) const;
    /// Takes the flag and, unless it is set, the value of the record's field
    /// from the part's parameters at row r; nothing when the record has no
    /// such field.
    void store(const ParameterList& parameters, std::uint64_t r, PresetRecord& record) const;

    /// Answers whether the setting may stand as an empty-element tag: only
    /// with a field.
    bool readEmpty() override { return !field.isEmpty(); }

    /// Answers "presetSetting".
    const char* getTag() const override;
    /// Answers 3 plus the number of legacy names.
    std::uint64_t getChildCount() const override;
    /// "field" (attribute), "parameter", "flags" (only when named), then one
    /// "legacy" element per legacy name.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// The unit of tag; "legacy" appends a new legacy name; null for others.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// An empty field and no legacy list (the parameters are read afresh).
    void resetValue() override;

    String field;
    PresetParameter parameter;
    PresetParameter flags;

private:
    std::unique_ptr<LegacyList> legacy;
};

}  // namespace orvanta
