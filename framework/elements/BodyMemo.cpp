/*
 * Keeps a free form's body list and the finish index records of its materials, and answers both by
 * index with range checks. storeTo only forces a load with the whole-memo mask. loadFrom drops the
 * body list and clears the loaded mark, so the bodies are fetched again on later access.
 * findFinish turns any material index outside the list into a default surface instead of throwing.
 */
#include "elements/BodyMemo.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Finish.h"
#include "foundation/TracedException.h"

namespace orvanta {

BodyMemo::BodyMemo() : finishes(std::make_shared<FinishList>()) {}

BodyMemo::~BodyMemo() = default;

void BodyMemo::resetPart() {}

bool BodyMemo::isPartValid() const
{
    return true;
}

// Costs one host memo request per call: loadFrom never leaves the part loaded.
bool BodyMemo::storeTo(MemoStore&) const
{
    // The const_cast lets the const storeTo change the loaded state through ensureLoaded.
    const_cast<BodyMemo*>(this)->ensureLoaded(getMask());
    return true;
}

bool BodyMemo::loadFrom(MemoStore&)
{
    bodies.reset();
    setLoaded(false);
    return false;
}

std::uint32_t BodyMemo::getBodyCount() const
{
    return bodies != nullptr ? static_cast<std::uint32_t>(bodies->items.size()) : 0;
}

std::shared_ptr<Body::Data> BodyMemo::getBody(std::uint32_t index) const
{
    if (index >= getBodyCount())
        throw TracedException("out_of_range", "BodyMemo::getBody");
    return bodies->items[index];
}

std::shared_ptr<Element3D::BodyDataList> BodyMemo::getBodies() const
{
    return bodies;
}

std::int32_t BodyMemo::getFinishCount() const
{
    return static_cast<std::int32_t>(finishes->size());
}

Finish BodyMemo::getFinishAt(std::int32_t index) const
{
    if (index < 0 || index >= getFinishCount())
        throw TracedException("out_of_range", "BodyMemo::getFinish");
    // The raw record is wrapped as a Finish-type attribute link; the index and overridden mark
    // inside it are not split here.
    return Finish(AttributeLink((*finishes)[static_cast<std::size_t>(index)], AttributeType::Finish));
}

void BodyMemo::setFinishAt(const Finish& finish, std::int32_t index)
{
    if (index < 0 || index >= getFinishCount())
        throw TracedException("out_of_range", "BodyMemo::setFinish");
    (*finishes)[static_cast<std::size_t>(index)] = finish.getLink().getIndexRecord();
}

std::uint64_t BodyMemo::getMask() const
{
    return MemoMask;
}

Finish BodyMemo::findFinish(std::int16_t index) const
{
    // Out-of-range indices give a default Finish, so getFinishAt's throw never reaches callers of
    // findFinish.
    return index >= 0 && index < getFinishCount() ? getFinishAt(index) : Finish();
}

}  // namespace orvanta
