#pragma once

// How a style definition narrows the styles it offers on a placed part: the
// part names, in a text parameter, the Guid of a record of another style
// type, and one identifier field of that record decides which styles pass.

#include "foundation/String.h"
#include "presets/PresetDatabase.h"
#include "persistence/XMLAssembly.h"
#include "presets/PresetParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class ParameterList;

/// The filter of a style definition.
class PresetFilter : public XMLAssembly {
public:
    /// A filter of type; no key field or parameter.
    explicit PresetFilter(const String& type = String()) : type(type) {}
    PresetFilter(const PresetFilter&) = default;
    PresetFilter& operator=(const PresetFilter&) = delete;

    /// Answers a new copy.
    std::unique_ptr<PresetFilter> clone() const;

    /// Answers a record filter (owned by the caller) that passes the styles
    /// whose Guid the identifier field keyFilterField of the record named by
    /// the part's key parameter holds; null, so that every style passes, when
    /// a name is empty, the part lacks the parameter or its row, or the
    /// record is missing, of another type or without such a field.
    std::unique_ptr<PresetDatabase::Filter> makeKeyFilter(const ParameterList& parameters,
                                                          const PresetDatabase* database) const;

    /// Answers whether the filter may stand as an empty-element tag: only
    /// with a type.
    bool readEmpty() override { return !type.isEmpty(); }

    /// Answers "filter".
    const char* getTag() const override;
    /// Answers 3: "type" and "keyFilterField" (attributes) and "keyParameter".
    std::uint64_t getChildCount() const override;
    /// Answers the unit of child index.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers the unit of tag; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Empties type, key field and key parameter.
    void resetValue() override;

    /// The style type of the record the part's key names.
    String type;
    /// The identifier field of that record that decides which styles pass.
    String keyFilterField;
    /// The part's text parameter holding that record's Guid, at its own row.
    PresetParameter keyParameter;
};

}  // namespace orvanta
