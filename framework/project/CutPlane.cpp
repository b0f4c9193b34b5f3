/*
 * Implements the section and elevation window. Two filters select elements during walks, one
 * matching this window's marker in the floor plan and one matching the section element that
 * carries a model element's Guid. getElement sends a qualifying link to the link's own database,
 * and every other link goes to Drawing. The link conversions hand off to makeProxyLink and
 * makeViewElementLink.
 */
#include "project/CutPlane.h"

#include "attributes/DatabaseLink.h"
#include "elements/CutPlaneReference.h"
#include "runtime/Host.h"
#include "project/ElementIterator.h"
#include "attributes/ElementLinkList.h"
#include "project/Plan.h"
#include "project/ViewLinks.h"

#include <vector>

namespace orvanta {

CutPlane::IsCutPlaneRef::IsCutPlaneRef(const element_id& type, const Guid& cutPlaneGuid)
    : Filter(0, type, false, false), cutPlaneGuid(cutPlaneGuid)
{
}

Drawing::Filter* CutPlane::IsCutPlaneRef::clone() const
{
    return new IsCutPlaneRef(*this);
}

bool CutPlane::IsCutPlaneRef::accept(const Element& element) const
{
    // Elements that are not CutPlaneReference markers are rejected even when their type matches.
    const auto* marker = dynamic_cast<const CutPlaneReference*>(&element);
    return marker != nullptr && marker->getCutPlaneGuid() == cutPlaneGuid;
}

CutPlane::IsElementProxy::IsElementProxy(const ElementLink& modelLink)
    : Filter(0, element_id(), false, false), modelLink(modelLink)
{
}

Drawing::Filter* CutPlane::IsElementProxy::clone() const
{
    return new IsElementProxy(*this);
}

bool CutPlane::IsElementProxy::accept(const Element& element) const
{
    // Only Guids are compared, so any element whose link carries the model element's Guid matches,
    // whatever its type.
    return element.getLink().getGuid() == modelLink.getGuid();
}

CutPlane::CutPlane(Project* project, const Guid& guid) : Drawing(project, guid) {}

CutPlane::~CutPlane() = default;

Element* CutPlane::getElement(const ElementLink& link)
{
    const DatabaseLink window = getDatabaseLink();
    Drawing* database = link.getDatabase();
    // A database naming this window itself is read here, not handed back.
    if (database != nullptr && database != this && !(window == link.getDatabaseLink()) && isViewDatabaseOf(link, *this))
        return database->getElement(link);
    return Drawing::getElement(link);
}

bool CutPlane::toSectionElementLink(ElementLink& link) const
{
    return makeProxyLink(link);
}

ElementLink CutPlane::toLocalLink(const ElementLink& link)
{
    return makeViewElementLink(*this, link);
}

CutPlaneReference* CutPlane::findReference()
{
    Plan* plan = Host::get().getPlan();
    if (plan == nullptr)
        return nullptr;
    const IsCutPlaneRef filter(getMarkerType(), getGuid());
    iterator walk;
    plan->begin(walk, false, filter);
    if (walk.isEnd())
        return nullptr;
    auto* marker = dynamic_cast<CutPlaneReference*>(&*walk);
    if (marker == nullptr)
        return nullptr;
    // walk releases the marker before it is returned, so the marker goes to the caller and is no
    // longer tied to the iterator.
    walk.release(false);
    return marker;
}

ElementLink CutPlane::findSectionElement(const ElementLink& modelLink)
{
    const IsElementProxy filter(modelLink);
    const_iterator walk;
    begin(walk, filter);
    return walk.isEnd() ? ElementLink() : walk->getLink();
}

std::int32_t CutPlane::findSectionElements(const ElementLinkList& modelLinks, ElementLinkList& found)
{
    std::vector<bool> matched(modelLinks.size(), false);
    std::int32_t count = 0;
    const Filter every(0, element_id());
    const_iterator walk;
    // The walk stops early once count equals the number of model links. A null entry never
    // matches, so with one present the walk runs to the end. Found links follow walk order, not
    // the order of modelLinks.
    for (begin(walk, every); !walk.isEnd() && static_cast<std::size_t>(count) < modelLinks.size(); ++walk) {
        const ElementLink& walked = walk->getLink();
        for (std::size_t index = 0; index < modelLinks.size(); ++index) {
            const ElementLink* model = modelLinks[index];
            // matched limits each model link to one hit. A Guid listed twice is matched by the
            // same walked element for both entries, so that element is appended twice.
            if (matched[index] || model == nullptr || model->getGuid() != walked.getGuid())
                continue;
            matched[index] = true;
            found.append(walked);
            ++count;
        }
    }
    return count;
}

}  // namespace orvanta
