/*
 * Narrows a material request to finishes: only a Finish target is filled, from the index's low 16
 * bits.
 */
#include "elements/FinishLookup.h"

#include "attributes/Finish.h"

namespace orvanta {

void FinishLookup::lookupMaterial(Attribute& out, std::uint32_t material) const
{
    if (auto* finish = dynamic_cast<Finish*>(&out))
        *finish = findFinish(static_cast<std::int16_t>(material & 0xFFFFu));
}

}  // namespace orvanta
