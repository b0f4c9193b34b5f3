/*
 * Packs a surface override, its index and in-force flag, into one finish link word and unpacks it.
 */
#include "elements/SurfaceOverride.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Finish.h"

namespace orvanta {

Finish* SurfaceOverride::finishOf(std::int32_t index, std::uint8_t flag)
{
    return flag != 0 ? finishWith(index, flag) : nullptr;
}

Finish* SurfaceOverride::finishWith(std::int32_t index, std::uint8_t flag)
{
    // The low 16 bits keep the index, the upper half the flag: index 7 with flag 1 gives 0x10007.
    const std::int32_t indexRecord = static_cast<std::uint16_t>(index) | (std::int32_t{flag} << 16);
    return new Finish(AttributeLink(indexRecord, AttributeType::Finish));
}

std::uint8_t SurfaceOverride::flagOf(const Finish& finish)
{
    // Any nonzero upper half counts as 1.
    return (static_cast<std::uint32_t>(finish.getLink().getIndexRecord()) >> 16) != 0 ? 1 : 0;
}

void SurfaceOverride::write(const Finish& finish, std::int32_t& index, std::uint8_t& flag)
{
    index = finish.getLink().getIndex();
    flag = flagOf(finish);
}

}  // namespace orvanta
