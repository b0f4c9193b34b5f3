#pragma once

#include "foundation/Guid.h"
#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

/// A teamwork user of the project.
class User {
public:
    /// The empty user: null Guid, empty texts, id 0.
    User() = default;
    /// A user with all its fields.
    User(const Guid& guid, const String& name, const String& secondText, std::int16_t id,
         std::int16_t secondValue)
        : guid(guid), name(name), secondText(secondText), id(id), secondValue(secondValue)
    {
    }

    /// Answers the user's Guid.
    const Guid& getGuid() const { return guid; }
    /// Answers the user's name.
    const String& getName() const { return name; }
    /// Answers the user's second text.
    const String& getSecondText() const { return secondText; }
    /// Answers the user id (0 outside a shared project).
    std::int16_t getId() const { return id; }
    /// Answers the user's second 16-bit value.
    std::int16_t getSecondValue() const { return secondValue; }

private:
    Guid guid;
    String name;
    String secondText;
    std::int16_t id = 0;
    std::int16_t secondValue = 0;
};

}  // namespace orvanta
