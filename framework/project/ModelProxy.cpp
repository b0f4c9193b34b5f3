/*
 * Walks the 3D model one element at a time. An iterator owns its current element and a clone of
 * its filter. On each step it asks the element's own ModelProxy for the neighbour in the walk's
 * direction. The proxy makes its Model the host's current drawing again before every step, then
 * builds the next element from the cached 3D model. A missing proxy, Model or model ends the walk.
 */
#include "project/ModelProxy.h"

#include "elements/Element3D.h"
#include "foundation/TracedException.h"
#include "host/modeler/Model.h"
#include "project/DrawingFilter.h"
#include "project/Model.h"
#include "project/Project.h"

#include <utility>

namespace orvanta {

const FinishLookup* FinishLookup::of(const ModelProxy* proxy)
{
    // The proxy's Model is the finish lookup, since Model derives from FinishLookup. A null proxy
    // gives null.
    return proxy != nullptr ? proxy->getModel() : nullptr;
}

// ---- ModelProxy::Iterator ---------------------------------------------------

ModelProxy::Iterator::Iterator(std::unique_ptr<Element3D> first, const Drawing::Filter* walkFilter, bool backward)
    : current(std::move(first)), filter(walkFilter != nullptr ? walkFilter->clone() : nullptr), reverse(backward)
{
}

ModelProxy::Iterator::Iterator(Iterator&& other) noexcept = default;
ModelProxy::Iterator& ModelProxy::Iterator::operator=(Iterator&& other) noexcept = default;
ModelProxy::Iterator::~Iterator() = default;

void ModelProxy::Iterator::release(bool deleteElement)
{
    // With false, the element is dropped without being deleted, so the caller must already own it.
    if (deleteElement)
        current.reset();
    else
        (void)current.release();
}

Element3D& ModelProxy::Iterator::getReference() const
{
    if (!current)
        throw TracedException("out_of_range", "ModelProxy::Iterator::getReference");
    return *current;
}

ModelProxy::Iterator& ModelProxy::Iterator::operator++()
{
    if (!current)
        throw TracedException("out_of_range", "ModelProxy::Iterator::moveForward");
    const ModelProxy* proxy = current->getModel();
    // The direction passed is the inverse of reverse. An element without a proxy ends the walk.
    std::unique_ptr<Element3D> next = proxy != nullptr ? proxy->getNext(*current, !reverse) : nullptr;
    current = std::move(next);
    return *this;
}

// ---- ModelProxy -------------------------------------------------------------

ModelProxy::ModelProxy(Model* model) : model(model) {}

std::unique_ptr<Element3D> ModelProxy::getNext(const Element3DLink& link, bool forward) const
{
    // The Model must become the host's current drawing before each step, or no element is
    // answered.
    if (model == nullptr || model->getProject() == nullptr || !model->getProject()->activateDrawing(model))
        return nullptr;
    const ModelerAPI::Model* hostModel = model->get3DModel();
    if (hostModel == nullptr)
        return nullptr;
    const std::int32_t count = hostModel->GetElementCount();
    std::int32_t index = link.getModelIndex();
    if (index < 0 || index >= count)
        return nullptr;
    // For example, with 3 elements, forward from position 2 gives 3, which is past the end, so
    // null. Backward from 0 gives null at once.
    if (forward)
        ++index;
    else if (index > 0)
        --index;
    else
        return nullptr;
    if (index >= count)
        return nullptr;
    // The new link copies the old one with the same proxy and only the position changed.
    return std::make_unique<Element3D>(Element3DLink(link, link.getModel(), index), *hostModel);
}

}  // namespace orvanta
