/*
 * Reads and writes a record's two three-byte flag groups through the subclass's flagTriple, which
 * picks which bytes belong to the group.
 */
#include "elements/FlagTriples.h"

namespace orvanta {

const std::uint8_t* FlagTriples::flagTriple(std::int32_t group) const
{
    // The const overload reuses the subclass's writable flagTriple, and the readers below only
    // read through it.
    return const_cast<FlagTriples*>(this)->flagTriple(group);
}

bool FlagTriples::isFlagTripleSet(std::int32_t group) const
{
    const std::uint8_t* flags = flagTriple(group);
    // A triple counts as set only when all three bytes are nonzero, so {1, 0, 1} is not set.
    return flags[0] != 0 && flags[1] != 0 && flags[2] != 0;
}

bool FlagTriples::getFlagTripleSecond(std::int32_t group) const
{
    return flagTriple(group)[1] != 0;
}

bool FlagTriples::getFlagTripleThird(std::int32_t group) const
{
    return flagTriple(group)[2] != 0;
}

void FlagTriples::setFlagTriple(std::uint8_t value, std::int32_t group)
{
    std::uint8_t* flags = flagTriple(group);
    flags[0] = value;
    flags[1] = value;
    flags[2] = value;
}

void FlagTriples::setFlagTripleSecond(std::uint8_t value, std::int32_t group)
{
    flagTriple(group)[1] = value;
}

void FlagTriples::setFlagTripleThird(std::uint8_t value, std::int32_t group)
{
    flagTriple(group)[2] = value;
}

}  // namespace orvanta
