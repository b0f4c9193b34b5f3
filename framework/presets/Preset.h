#pragma once

// A style definition for placed library parts, read from the library
// configuration: which parameters of a part hold the style's name, the name
// last applied, the style record's key and each row's status, which record
// fields map to which parameters, which rows it governs and for which
// element variations it holds.

#include "foundation/String.h"
#include "persistence/XMLAssembly.h"
#include "foundation/Guid.h"
#include "presets/IndexRange.h"
#include "presets/PresetFilter.h"
#include "presets/PresetParameter.h"
#include "presets/PresetSettingList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class Element;
class ParameterList;
class PresetDatabase;
class PresetRecord;
class Setting;

/// One style definition.
class Preset : public XMLAssembly {
public:
    /// A definition of type whose offered styles go into the parameter
    /// menuName; parameters and settings empty, range row 0 count 1, every
    /// variation.
    explicit Preset(const String& type = String(), const String& menuName = String());
    /// A deep copy.
    Preset(const Preset& other);
    Preset& operator=(const Preset&) = delete;
    ~Preset() override;

    /// Answers a new deep copy.
    std::unique_ptr<Preset> clone() const;

    /// Answers the style type: the type name of the records it reads and writes.
    const String& getType() const { return type; }
    /// Answers the name of the parameter that receives the offered styles.
    const String& getMenuName() const { return menuName; }
    /// Answers the name of the part's parameter holding the style record's key.
    const String& getKeyName() const { return keyParameter.name; }

    /// Answers whether the definition holds for an element variation: true
    /// when it lists no variation or lists this one.
    bool acceptsVariation(std::uint32_t variation) const;
    /// Answers whether the definition holds for element (by its variation).
    bool accepts(const Element& element) const;
    /// Answers, for a part parameter name, a parameter whose name is the
    /// record field it maps to (and, for a legacy name, whose column is the
    /// legacy column); an empty parameter when no setting maps it. A later
    /// setting's match replaces an earlier legacy match.
    PresetParameter findSettingParameter(const String& parameterName) const;
    /// Answers the parameter of the first setting of field; empty when none.
    PresetParameter findFieldParameter(const String& fieldName) const;

    /// Keeps a placed library part (a ComponentElem) in step with its styles:
    /// each governed row is loaded from, saved into or picked from the
    /// database by its status code, then the part's style menu is refilled.
    /// Answers whether the element changed; false for other elements.
    virtual bool apply(Element& element, PresetDatabase& database) const;
    /// apply over the parameters of a placed part.
    bool applyTo(ParameterList& parameters, PresetDatabase& database) const;

    /// Codes 0 and 4: loads row r from the record that its name (when the
    /// user typed another) or its key names, else from the database's
    /// current record; answers whether anything changed.
    bool updateFromDatabase(ParameterList& parameters, std::uint64_t r, PresetDatabase& database) const;
    /// Writes record (of Guid guid) into row r: name, echo, key, status 0,
    /// the settings and the nested styles; answers whether anything changed.
    bool loadRecord(const Guid& guid, PresetRecord& record, ParameterList& parameters, std::uint64_t r,
                    PresetDatabase& database) const;
    /// Code 2: saves row r into the record its key names, making one (or
    /// restoring a deleted one) as needed.
    void saveRecord(ParameterList& parameters, std::uint64_t r, PresetDatabase& database) const;
    /// Stores row r into record: the settings and the nested styles.
    void storeRecord(PresetRecord& record, ParameterList& parameters, std::uint64_t r, PresetDatabase& database) const;
    /// Writes status 1 (no style of the type) into row r; answers whether it wrote.
    bool markUnavailable(ParameterList& parameters, std::uint64_t r) const;
    /// Codes 8 and 9: lets the user pick a style of row r by typing its name;
    /// answers whether anything changed.
    bool selectByName(ParameterList& parameters, std::uint64_t r, PresetDatabase& database) const;

    /// Answers whether a value stored in a legacy style file under
    /// parameterName maps to a field of record or of one of its nested styles.
    virtual bool handlesParameter(const String& parameterName, const PresetRecord& record,
                                  const PresetDatabase& database) const;
    /// Gives the field of record (or of a nested style) that parameterName
    /// maps to the value (element index plus the legacy column); answers
    /// whether a field took it.
    virtual bool storeLegacyValue(PresetRecord& record, const String& parameterName, const Setting& value,
                                  std::int32_t index, PresetDatabase& database) const;

    /// Answers whether the definition may stand as an empty-element tag: only
    /// with a type and a menu name.
    bool readEmpty() override { return !type.isEmpty() && !menuName.isEmpty(); }

    /// Answers "preset".
    const char* getTag() const override;
    /// Answers 9 plus the number of subtypes.
    std::uint64_t getChildCount() const override;
    /// "type" and "menuName" (attributes), "filter" (when there is one), the
    /// four parameters, "settingList", "indexRange", then one "subtype"
    /// element per variation.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// The unit of tag; "subtype" appends a variation and "filter" replaces
    /// the filter by a new one; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Clears type, menu name and variations and deletes the filter.
    void resetValue() override;

    String type;
    String menuName;
    PresetParameter nameParameter;
    PresetParameter echoParameter;
    PresetParameter keyParameter;
    PresetParameter statusParameter;
    PresetSettingList settingList;
    IndexRange indexRange;
    std::vector<std::uint32_t> subtypes;
    /// Narrows the offered styles; none: every style of the type.
    std::unique_ptr<PresetFilter> filter;
};

}  // namespace orvanta
