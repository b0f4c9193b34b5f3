#pragma once

// The two flag triples of free-form and shell records (group 0 the first,
// any other group the second), read and written byte by byte.

#include <cstdint>

namespace orvanta {

/// Access to a record's two flag triples.
class FlagTriples {
public:
    virtual ~FlagTriples() = default;

    /// Answers whether all three flags of the group's triple are set.
    virtual bool isFlagTripleSet(std::int32_t group) const;
    /// Answers the second flag of the group's triple.
    virtual bool getFlagTripleSecond(std::int32_t group) const;
    /// Answers the third flag of the group's triple.
    virtual bool getFlagTripleThird(std::int32_t group) const;
    /// Writes all three flags of the group's triple.
    virtual void setFlagTriple(std::uint8_t value, std::int32_t group);
    /// Writes the second flag of the group's triple.
    virtual void setFlagTripleSecond(std::uint8_t value, std::int32_t group);
    /// Writes the third flag of the group's triple.
    virtual void setFlagTripleThird(std::uint8_t value, std::int32_t group);

protected:
    FlagTriples() = default;
    FlagTriples(const FlagTriples&) = default;
    FlagTriples& operator=(const FlagTriples&) = default;

    /// Answers the record's triple of group.
    virtual std::uint8_t* flagTriple(std::int32_t group) = 0;

private:
    const std::uint8_t* flagTriple(std::int32_t group) const;
};

}  // namespace orvanta
