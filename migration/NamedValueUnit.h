#pragma once

// A value shipped as one of a fixed set of words, e.g. "door" for the
// library-part type 3.

#include "foundation/String.h"
#include "persistence/XMLUnit.h"

#include <cstddef>
#include <cstring>

namespace migration {

/// A unit bound to a member of enumerated values, written and read as the
/// words of a table. Strict units fail on a word or value outside the table;
/// lenient ones take their fallback instead.
template <typename T>
class NamedValueUnit : public orvanta::XMLUnit {
public:
    /// One value and its word.
    struct Name {
        T value;
        const char* text;
    };
    /// How a word or value outside the table is taken.
    struct Fallback {
        bool lenient = false;
        T value{};
        const char* text = nullptr;
    };

    /// Binds member under tag with count names; fallback decides what is
    /// made of values and words the table lacks.
    NamedValueUnit(T* member, const char* tag, const Name* names, std::size_t count, bool attribute,
                   Fallback fallback = {})
        : XMLUnit(attribute), member_(member), tag_(tag), names_(names), count_(count), fallback_(fallback)
    {
    }
    NamedValueUnit(const NamedValueUnit&) = delete;
    NamedValueUnit& operator=(const NamedValueUnit&) = delete;

    /// Puts the member's word into out; a value outside the table gives the
    /// fallback word, or false when strict.
    bool writeText(orvanta::String& out) override
    {
        for (std::size_t index = 0; index < count_; ++index) {
            if (names_[index].value == *member_) {
                out = orvanta::String(names_[index].text);
                return true;
            }
        }
        if (!fallback_.lenient || fallback_.text == nullptr)
            return false;
        out = orvanta::String(fallback_.text);
        return true;
    }
    /// Sets the member from its word, compared exactly; a word outside the
    /// table gives the fallback value, or false when strict.
    bool readText(const orvanta::String& text) override
    {
        for (std::size_t index = 0; index < count_; ++index) {
            if (std::strcmp(text.cStr(), names_[index].text) == 0) {
                *member_ = names_[index].value;
                return true;
            }
        }
        if (!fallback_.lenient)
            return false;
        *member_ = fallback_.value;
        return true;
    }
    /// Sets the member to the fallback value.
    void resetValue() override { *member_ = fallback_.value; }
    /// Answers the tag.
    const char* getTag() const override { return tag_; }

private:
    T* member_;
    const char* tag_;
    const Name* names_;
    std::size_t count_;
    Fallback fallback_;
};

}  // namespace migration
