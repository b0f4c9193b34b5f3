#pragma once

#include "foundation/Guid.h"
#include "foundation/String.h"

#include <cstdint>

namespace API {
struct TeamworkUser;
}

namespace orvanta {

/// A teamwork user of the project.
class User {
public:
    /// Longest name kept, in characters.
    static constexpr std::int32_t MaxNameLength = 256;

    /// The empty user: null Guid, empty names, id 0, flag 0.
    User() = default;
    /// A user of name and id: null Guid, empty second name, flag 0. The Host
    /// makes one with an empty name and id 0 when there is no teamwork user.
    User(const String& name, std::int16_t id);
    /// The user of a host user record; the names are cut to MaxNameLength.
    explicit User(const API::TeamworkUser& record);
    virtual ~User() = default;
    User(const User&) = default;
    User& operator=(const User&) = default;

    /// Answers the user's Guid.
    const Guid& getGuid() const { return guid; }
    /// Answers the user's name.
    const String& getName() const { return name; }
    /// Answers the user's second name.
    const String& getSecondText() const { return secondName; }
    /// Answers the user id that element owners are compared with (0 outside
    /// a shared project).
    std::int16_t getId() const { return id; }
    /// Answers the 8-bit flag taken over from the host record.
    std::uint8_t getFlag() const { return flag; }

private:
    Guid guid;
    String name;
    String secondName;
    std::int16_t id = 0;
    std::uint8_t flag = 0;
};

}  // namespace orvanta
