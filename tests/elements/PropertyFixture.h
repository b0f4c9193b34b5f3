#pragma once

// Records and helpers shared by the property and classification tests.

#include "standin/HostProject.h"
#include "standin/PropertyStore.h"
#include "attributes/ElementLink.h"
#include "elements/ClassificationMemo.h"
#include "elements/GenericElement.h"
#include "elements/PropertyValue.h"
#include "runtime/Host.h"
#include "parameters/StringSetting.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

namespace proptest {

/// An element that carries a classification, as the element classes mix it in.
class ClassifiedElement : public orvanta::GenericElement, public orvanta::ClassificationMemo {
public:
    ClassifiedElement(const API::Element& record, const orvanta::ElementLink& link) : GenericElement(record, link) {}
};

/// The Guid the stand-in host makes of number.
inline orvanta::Guid guid(std::uint32_t number)
{
    return orvanta::Host::toGuid(API::makeGuid(number));
}

/// Answers the stand-in host's property store, or null while the host has none.
template <class Project>
API::PropertyStore* storeOf(Project& project)
{
    if constexpr (requires { project.getProperties(); }) {
        return &project.getProperties();
    } else {
        return nullptr;
    }
}

/// A text variant.
inline API::Variant textVariant(const char* text)
{
    API::Variant variant;
    variant.type = API::VariantString;
    variant.text = text;
    return variant;
}

/// An enumeration variant with key Guid number and display text.
inline API::SingleEnumerationVariant enumVariant(std::uint32_t key, const char* text)
{
    API::SingleEnumerationVariant variant;
    variant.key.type = API::VariantGuid;
    variant.key.guidValue = API::makeGuid(key);
    variant.display = textVariant(text);
    return variant;
}

/// A text definition with guid number, collection type and default texts.
inline API::PropertyDefinition textDefinition(std::uint32_t guid, std::int32_t collection,
                                              std::vector<const char*> defaults = {})
{
    API::PropertyDefinition record;
    record.guid = API::makeGuid(guid);
    record.groupGuid = API::makeGuid(900);
    record.name = "Name " + std::to_string(guid);
    record.collectionType = collection;
    record.valueType = API::VariantString;
    if (!defaults.empty()) {
        record.defaultValue.status = 2;
        record.defaultValue.single = textVariant(defaults.front());
        for (const char* text : defaults) {
            record.defaultValue.list.push_back(textVariant(text));
        }
    }
    return record;
}

/// A text value in state 2.
inline orvanta::PropertyValue text(const char* value)
{
    return orvanta::PropertyValue(orvanta::StringSetting(orvanta::String(value)));
}

/// A text value in state.
inline orvanta::PropertyValue text(const char* value, std::int32_t state)
{
    orvanta::PropertyValue made = text(value);
    made.setState(state);
    return made;
}

/// Answers the text of a value.
inline std::string textOf(const orvanta::PropertyValue& value)
{
    orvanta::String out;
    value.getValue().getText(out);
    return out.cStr();
}

}  // namespace proptest
