/*
 * Serves the floor plan database: storey lookups, storey switching, view rotation and element
 * access on the plan. The storeys are read from the host once into a cached list, along with the
 * index of the storey current at that moment. Every lookup goes through storeys(), which does that
 * read on first use, and reset drops the cache so the next lookup reads again. Requests that act
 * on the host's view or storey first make the plan the current database through activate.
 */
#include "project/Plan.h"

#include "host/api/ElementRecords.h"
#include "host/api/GeometryRecords.h"
#include "attributes/DatabaseLink.h"
#include "attributes/ElementLink.h"
#include "attributes/Storey.h"
#include "runtime/Host.h"
#include "foundation/DataFile.h"
#include "foundation/MemoryBlock.h"
#include "geometry/CadPoint.h"
#include "geometry/GeometryConstants.h"
#include "elements/Element.h"
#include "project/DrawingFilter.h"
#include "project/ElementIterator.h"
#include "project/Project.h"
#include "project/StoreyList.h"

namespace orvanta {

namespace {

// The further argument the storey request is sent with.
constexpr std::int32_t StoreyRequestOption = 0x10000000;

}  // namespace

Plan::Plan(Project* project) : Drawing(project, Guid()) {}

Plan::~Plan() = default;

void Plan::reset()
{
    Drawing::reset();
    // Dropping the cache here is what makes later lookups see storeys added or changed in the host
    // since the last read.
    storeyList.reset();
}

String Plan::getTypeName() const
{
    return String("Floor Plan");
}

std::int32_t Plan::getWindowType() const
{
    return DatabaseLink::FloorPlan;
}

std::int32_t Plan::getNavigatorItemType() const
{
    return 2;
}

bool Plan::readStoreys() const
{
    // A failed read leaves the list empty until the next reset.
    storeyList = std::make_unique<StoreyList>();
    API::StoreyInfo info;
    std::int32_t option = StoreyRequestOption;
    // The list already exists when this request is sent, so storeys() can dereference it even when
    // the request fails.
    const bool read = Host::call<Requests::GetStoreys>(&info, &option) == API::NoError;
    MemoryBlock block;
    // The host's storey memory is handed to the block before the result is checked, so it is dealt
    // with the same way on success and on failure.
    block.adopt(info.storeys);
    if (!read)
        return false;
    currentIndex = info.currentStorey;
    // One entry more than storeys: the last one only gives the height of the top storey.
    const auto entries = block.getSize() / static_cast<std::int32_t>(sizeof(API::StoreyRecord));
    // For example, a block of 4 records gives 3 storeys, and with levels 0, 3.0, 6.5 and 9.0 their
    // heights are 3.0, 3.5 and 2.5. An empty block gives a count of -1, and the loop does not run.
    const auto count = static_cast<std::int16_t>(entries - 1);
    const auto* records = reinterpret_cast<const API::StoreyRecord*>(block.getData());
    // Storey takes a non-const plan, while this read runs from const lookups.
    auto* self = const_cast<Plan*>(this);
    for (std::int16_t entry = 0; entry < count; ++entry) {
        auto storey = std::make_unique<Storey>(self, records[entry], records[entry + 1].level - records[entry].level);
        storeyList->push_back(storey.get());
        // The storey is released only after push_back has returned, so a throwing push_back does
        // not leak it.
        storey.release();
    }
    return true;
}

const StoreyList& Plan::storeys() const
{
    if (storeyList == nullptr)
        readStoreys();
    return *storeyList;
}

bool Plan::loadStoreys()
{
    // A list left empty by a failed read is still held, so after a failure this answers true until
    // reset.
    return storeyList != nullptr || readStoreys();
}

const StoreyList& Plan::getStoreys()
{
    return storeys();
}

std::int16_t Plan::getStoreyCount()
{
    return static_cast<std::int16_t>(storeys().size());
}

std::int16_t Plan::getFirstStoreyIndex()
{
    const StoreyList& list = storeys();
    // An empty list answers 0, which is indistinguishable from a real storey of index 0.
    return list.empty() || list.front() == nullptr ? 0 : static_cast<std::int16_t>(list.front()->getIndex());
}

std::int16_t Plan::getLastStoreyIndex()
{
    const StoreyList& list = storeys();
    return list.empty() || list.back() == nullptr ? 0 : static_cast<std::int16_t>(list.back()->getIndex());
}

Drawing* Plan::getDrawing()
{
    return this;
}

DrawingPort* Plan::getDrawingPort()
{
    return this;
}

void Plan::walkLinks(const element_id& type, const std::function<void(const ElementLink&)>& visit)
{
    // Only the links are needed: nothing is stored back.
    iterator it;
    // The filter restricts the walk to elements of the given type.
    begin(it, false, Filter(type));
    for (; !it.isEnd(); ++it)
        visit(it->getLink());
}

bool Plan::makeCurrent()
{
    return activate();
}

Element* Plan::findElement(const Guid& guid)
{
    ElementLink link;
    if (!getElementHead(guid, &link))
        return nullptr;
    return getElement(link);
}

Storey* Plan::findStorey(std::int16_t index)
{
    // A linear search over the cached list; null entries are skipped.
    for (Storey* storey : storeys()) {
        if (storey != nullptr && static_cast<std::int16_t>(storey->getIndex()) == index)
            return storey;
    }
    return nullptr;
}

Storey* Plan::findStoreyByName(const String& name)
{
    for (Storey* storey : storeys()) {
        if (storey != nullptr && storey->getName() == name)
            return storey;
    }
    return nullptr;
}

Storey* Plan::findStoreyByNumber(std::int16_t number)
{
    for (Storey* storey : storeys()) {
        if (storey != nullptr && storey->getStoreyId() == number)
            return storey;
    }
    return nullptr;
}

Storey* Plan::findStoreyByLevel(double height)
{
    const StoreyList& list = storeys();
    // The scan runs from the back, so the first storey found whose level is at most height is the
    // answer. With levels 0, 3 and 6 and a height of 4, it skips 6 (4 − 6 = −2) and returns the
    // storey at 3. A height of 2.999995 still returns the storey at 3, because the difference is
    // within the tolerance.
    for (auto storey = list.rbegin(); storey != list.rend(); ++storey) {
        if (*storey != nullptr && height - (*storey)->getLevel() >= -geometryTolerance)
            return *storey;
    }
    return nullptr;
}

Storey* Plan::getCurrentStorey()
{
    // The index is noted while the storeys are read.
    storeys();
    // The call to storeys() only ensures currentIndex has been noted by a read.
    return findStorey(currentIndex);
}

bool Plan::setCurrentStorey(const Storey& storey, bool flag)
{
    if (!activate())
        return false;
    API::StoreyChange change;
    change.kind = 0;
    change.index = static_cast<std::int16_t>(storey.getIndex());
    // The flag is inverted: true is sent as 0 and false as 1.
    change.flag = flag ? 0 : 1;
    // The host's answer is kept as the last error on success too, so a success clears an earlier
    // error.
    setLastError(Host::call<Requests::ChangeStorey>(&change));
    return getLastError() == API::NoError;
}

double Plan::getViewRotation()
{
    if (!activate())
        return 0.0;
    API_Tranmat view;
    // The matrix is zeroed so that nothing indeterminate is read if the host leaves it unfilled.
    for (double& value : view.tmx)
        value = 0.0;
    if (Host::call<Requests::GetZoom>(nullptr, &view) != API::NoError)
        return 0.0;
    // The rotation is the plan angle of the direction (tmx[0], tmx[4]) taken from the view matrix,
    // measured from the origin.
    return CadPoint(0.0, 0.0, 0.0).getPlanAngle(CadPoint(view.tmx[0], view.tmx[4], 0.0));
}

DatabaseLink Plan::getDatabaseLink() const
{
    DatabaseLink link(DatabaseLink::FloorPlan, getGuid(), 0);
    // getCurrentStorey is non-const because it may read the storeys.
    if (const Storey* storey = const_cast<Plan*>(this)->getCurrentStorey())
        link.setStorey(*storey);
    return link;
}

String Plan::getDatabaseName() const
{
    String name;
    if (Project* project = getProject()) {
        if (std::unique_ptr<DataFile> file = project->getProjectFile())
            name = file->getName(true);
    }
    name += " / ";
    if (const Storey* storey = const_cast<Plan*>(this)->getCurrentStorey()) {
        String number;
        // The number written is the storey's index; ". " follows it even when the storey has no
        // name.
        number.setNumber(static_cast<std::int16_t>(storey->getIndex()));
        name += number;
        name += ". ";
        const String storeyName = storey->getName();
        if (!storeyName.isEmpty())
            name += storeyName;
    }
    return name;
}

}  // namespace orvanta
