#include "PlacedObjectMap.h"

#include "MigrationPrefs.h"

#include "host/api/ElementRecords.h"
#include "elements/ComponentElem.h"
#include "runtime/Host.h"
#include "runtime/ProgressWindow.h"
#include "project/DrawingFilter.h"
#include "project/ElementIterator.h"
#include "project/Plan.h"

#include <memory>

namespace migration {

namespace {

// The object migration's progress texts.
constexpr std::int32_t ProgressTexts = 32522;
constexpr std::int32_t PlacedPartsPhase = 1;
constexpr std::int32_t ProjectObjectsPhase = 2;
constexpr std::int32_t ProgressTitle = 3;

// The scope that walks only the current drawing's selection.
constexpr std::int32_t CurrentSelection = 0;

// The element types that place migratable library parts, in filter order.
constexpr std::int32_t WalkedTypes[] = {API::ObjectType, API::DoorType, API::WindowType, API::LampType,
                                        API::SkylightType};

// Walks the placed library-part elements of scope, handing each to handle.
template <class Handler>
void walkPlacedElements(std::int32_t scope, bool quiet, std::int32_t phaseText, Handler handle)
{
    orvanta::Host& host = orvanta::Host::get();
    orvanta::Drawing* current = host.getCurrentDrawing();
    orvanta::Drawing* drawing = current != nullptr && scope != MigrationPrefs::EntireProject
                                    ? current
                                    : static_cast<orvanta::Drawing*>(host.getPlan());
    if (drawing == nullptr)
        return;
    if (current != nullptr)
        host.activateDrawing(current);

    orvanta::Drawing::Filter filter(scope == CurrentSelection, false);
    for (std::int32_t type : WalkedTypes)
        filter.addType(orvanta::element_id(static_cast<std::uint8_t>(type)));

    std::shared_ptr<orvanta::ProgressWindow> progress;
    if (!quiet) {
        progress = orvanta::ProgressWindow::open(host.getResourceString(ProgressTexts, ProgressTitle), 1);
        progress->setPhase(host.getResourceString(ProgressTexts, phaseText), drawing->countElements(filter));
    }

    // Only the links and names are kept: nothing is stored back, and each
    // element is deleted as the walk leaves it.
    orvanta::Drawing::iterator it;
    drawing->begin(it, false, filter);
    while (!it.isEnd()) {
        if (progress) {
            if (progress->isCancelled())
                break;
            progress->step();
        }
        if (const auto* element = dynamic_cast<const orvanta::ComponentElem*>(&it.getReference()))
            handle(*element);
        it.moveForward(true);
    }
}

}  // namespace

void collectProjectObjects(PlacedObjectMap& objects, std::int32_t scope, bool quiet)
{
    walkPlacedElements(scope, quiet, ProjectObjectsPhase, [&objects](const orvanta::ComponentElem& element) {
        const orvanta::String name = element.getComponentName();
        if (!name.isEmpty())
            objects[name].append(element.getLink());
    });
}

void collectPlacedParts(PlacedPartSet& parts, std::int32_t scope, bool quiet)
{
    walkPlacedElements(scope, quiet, PlacedPartsPhase,
                       [&parts](const orvanta::ComponentElem& element) { parts.insert(element.getComponentLink()); });
}

}  // namespace migration
