#include "elements/SurfaceOverride.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Finish.h"

namespace orvanta {

Finish* SurfaceOverride::finishOf(std::int32_t index, std::uint8_t flag)
{
    if (flag == 0)
        return nullptr;
    const std::int32_t indexRecord = static_cast<std::uint16_t>(index) | (std::int32_t{flag} << 16);
    return new Finish(AttributeLink(indexRecord, AttributeType::Finish));
}

void SurfaceOverride::write(const Finish& finish, std::int32_t& index, std::uint8_t& flag)
{
    const AttributeLink& given = finish.getLink();
    index = given.getIndex();
    flag = (static_cast<std::uint32_t>(given.getIndexRecord()) >> 16) != 0 ? 1 : 0;
}

}  // namespace orvanta
