#include "project/ParametricSource.h"

#include "host/api/LibraryRecords.h"
#include "elements/ElementMemoStore.h"

namespace orvanta {

ParametricSource::ParametricSource(const API::LibraryPart& record, const ComponentLink& link)
    : ComponentSource(record, link)
{
}

ParametricSource::ParametricSource(const ComponentLink& link) : ComponentSource(link) {}

ParametricSource::ParametricSource(const ParametricSource& other)
    : ComponentSource(other), ComponentParameterMemo(other), ComponentResourceMemo(other)
{
}

ParametricSource::~ParametricSource() = default;

std::int32_t ParametricSource::getIndex() const
{
    return link.index;
}

bool ParametricSource::isSameAs(const ComponentSource& other) const
{
    const auto* parametric = dynamic_cast<const ParametricSource*>(&other);
    if (parametric == nullptr || !ComponentSource::isSameAs(other))
        return false;
    // What one side has read the other reads too before they are compared.
    auto* self = const_cast<ParametricSource*>(this);
    auto* theirs = const_cast<ParametricSource*>(parametric);
    if (isLoaded() || parametric->isLoaded()) {
        self->ensureLoaded(PartMask);
        theirs->ensureLoaded(PartMask);
    }
    if (areDefaultsLoaded() || parametric->areDefaultsLoaded()) {
        self->getA();
        theirs->getA();
    }
    if (areSectionsRead() || parametric->areSectionsRead()) {
        self->getSectionCount();
        theirs->getSectionCount();
    }
    return getDefaultA() == parametric->getDefaultA() && getDefaultB() == parametric->getDefaultB() &&
           static_cast<const ParameterList&>(*this) == static_cast<const ParameterList&>(*parametric) &&
           isSameSections(*parametric);
}

void ParametricSource::fillHostReference(API::ParameterEditTarget& record, bool& useDefault) const
{
    record.partIndex = getComponentLink().getIndex();
    useDefault = true;
}

ComponentLink ParametricSource::getComponentLink() const
{
    return link;
}

void ParametricSource::loadPart(std::uint64_t, ElementMemoStore*& store)
{
    if (store == nullptr)
        store = new ElementMemoStore();
    // A part that is not in the library yet has no defaults: an empty list.
    if (!loadDefaults(*store, false) || !loadFrom(*store)) {
        ParameterList::clear();
        setLoaded(true);
    }
}

std::int32_t ParametricSource::getPartIndex() const
{
    return link.index;
}

// The part's sizes follow its size parameters when its sections are written.
double ParametricSource::getSizeA()
{
    return getParameterA();
}

double ParametricSource::getSizeB()
{
    return getParameterB();
}

const API::LibraryPart& ParametricSource::getPartRecord() const
{
    return record;
}

GSHandle ParametricSource::makeParameterHandle()
{
    return getSection(ParameterSection);
}

}  // namespace orvanta
