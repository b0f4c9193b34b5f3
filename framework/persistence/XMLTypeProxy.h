#pragma once

#include <cstdint>
#include <type_traits>

#include "foundation/Formatting.h"
#include "foundation/Guid.h"
#include "foundation/SmallObject.h"
#include "persistence/XMLUnit.h"

namespace orvanta {

/// A unit bound to a value member of another object: what a container's makeChild hands out
/// for each plain value. It never owns the member and must not outlive it. The text rules are
/// those of the value type (one specialisation of readText per type).
template <typename T>
class XMLTypeProxy : public XMLUnit, public SmallObject {
public:
    /// Binds the unit to member under tag; written as an attribute when attribute is set.
    XMLTypeProxy(T* member, const char* tag, bool attribute = false, const char* prefix = nullptr)
        : XMLUnit(attribute), member_(member), tag_(tag), prefix_(prefix)
    {
    }
    XMLTypeProxy(const XMLTypeProxy&) = delete;
    XMLTypeProxy& operator=(const XMLTypeProxy&) = delete;

    /// Puts the member's text form into out (numbers in decimal, doubles with 6 significant
    /// digits, a Guid in its text form); true.
    bool writeText(String& out) override
    {
        // Numbers are formatted in out's own buffer as toString formats them, without a
        // temporary String.
        if constexpr (isPlainNumber)
            out.setNumber(*member_);
        else
            out = toString(*member_);
        return true;
    }
    /// Sets the member from its text form; false when the text is not one of the type.
    bool readText(const String& text) override;
    /// Sets the member to the type's default (empty text, false, 0, the null Guid).
    void resetValue() override { *member_ = T(); }

    /// Answers the tag.
    const char* getTag() const override { return tag_; }
    /// Answers the prefix, or null.
    const char* getPrefix() const override { return prefix_; }
    /// Replaces the tag.
    void setTag(const char* tag) override { tag_ = tag; }

    /// Answers the bound member.
    virtual T* getValuePointer() const { return member_; }
    /// Assigns the bound member.
    virtual void setValue(const T& value) { *member_ = value; }

private:
    static constexpr bool isPlainNumber = std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> ||
                                          std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
                                          std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
                                          std::is_same_v<T, double>;

    T* member_;
    const char* tag_;
    const char* prefix_;
};

template <>
bool XMLTypeProxy<String>::writeText(String& out);
template <>
bool XMLTypeProxy<String>::readText(const String& text);

template <>
bool XMLTypeProxy<bool>::writeText(String& out);
template <>
bool XMLTypeProxy<bool>::readText(const String& text);

template <>
bool XMLTypeProxy<std::int16_t>::readText(const String& text);

template <>
bool XMLTypeProxy<std::int32_t>::readText(const String& text);

template <>
bool XMLTypeProxy<std::uint32_t>::readText(const String& text);

template <>
bool XMLTypeProxy<std::uint64_t>::readText(const String& text);

template <>
bool XMLTypeProxy<double>::readText(const String& text);

template <>
bool XMLTypeProxy<Guid>::readText(const String& text);

}  // namespace orvanta
