/*
 * Reveals the current drawing's selected elements in the plan. receive passes the current drawing
 * to revealInPlan. revealInPlan counts elements the renovation filter hides and elements on a
 * storey other than the first accepted one. It selects the rest in the plan with their layers
 * shown and reports the counts in one note built from numbered resource strings. When nothing is
 * revealed, receive makes the starting drawing current again.
 */
#include "PlanRevealTool.h"

#include "attributes/ElementLink.h"
#include "attributes/Storey.h"
#include "project/EditManager.h"
#include "runtime/Host.h"
#include "runtime/NotifyAlert.h"
#include "foundation/Formatting.h"
#include "project/Drawing.h"
#include "attributes/ElementLinkList.h"
#include "project/Plan.h"

#include <algorithm>

namespace shortcut {

namespace {

constexpr std::int32_t Messages = 32522;

enum Message { AllHidden = 1, PleaseNote = 2, HiddenLine = 3, OtherStoreyLine = 4, NothingShown = 5 };

orvanta::String message(std::int32_t item)
{
    return orvanta::Host::get().getResourceString(Messages, item);
}

void notify(const orvanta::String& text)
{
    orvanta::NotifyAlert().show(text);
}

// A line of the note with its count in place of "$1".
orvanta::String countLine(std::int32_t item, std::uint32_t count)
{
    orvanta::String line = message(item);
    line.replaceAll("$1", orvanta::toString(count, false));
    return line;
}

}  // namespace

void PlanRevealTool::getKeys(std::vector<orvanta::EventKey>& keys)
{
    keys.push_back(Key);
}

bool PlanRevealTool::receive(const orvanta::Event&)
{
    orvanta::Host& host = orvanta::Host::get();
    orvanta::Drawing* start = host.getCurrentDrawing();
    // revealInPlan may already have activated the plan before failing, so the starting drawing is
    // brought back; with no current drawing nothing happens.
    if (start != nullptr && !revealInPlan(*start))
        host.activateDrawing(start);
    return true;
}

bool PlanRevealTool::revealInPlan(orvanta::Drawing& drawing)
{
    orvanta::Host& host = orvanta::Host::get();
    orvanta::Plan* plan = host.getPlan();
    if (plan == nullptr)
        return false;

    orvanta::ElementLinkList selection;
    if (!drawing.appendSelectedLinks(selection)) {
        notify(message(NothingShown));
        return false;
    }

    orvanta::EditManager editManager(true, true);
    orvanta::ElementLinkList revealed;
    const orvanta::Storey* firstStorey = nullptr;
    std::uint32_t hidden = 0;
    std::uint32_t otherStorey = 0;

    // The element selected last decides the storey.
    std::reverse(selection.begin(), selection.end());
    host.activateDrawing(plan);
    for (const orvanta::ElementLink* link : selection) {
        // Elements of databases without storeys are neither shown nor counted.
        const orvanta::Storey* storey = link->getDatabaseLink().getStorey();
        if (storey == nullptr)
            continue;
        // The filter is checked before the storey, so a hidden element never fixes the storey:
        // with A selected on storey 1, B hidden and C on storey 2, the loop visits C, B, A, giving
        // storey 2, hidden 1 and otherStorey 1.
        if (!editManager.passesRenovationFilter(*link)) {
            ++hidden;
            continue;
        }
        if (firstStorey == nullptr)
            firstStorey = storey;
        else if (storey->getIndex() != firstStorey->getIndex()) {
            ++otherStorey;
            continue;
        }
        revealed.append(*link);
        editManager.showElementLayer(*link);
    }

    // otherStorey can only grow once an element was revealed, so an empty result means every
    // element with a storey was hidden, or none had a storey.
    if (revealed.empty()) {
        notify(message(hidden > 0 ? AllHidden : NothingShown));
        return false;
    }
    if (hidden + otherStorey > 0) {
        orvanta::String note = message(PleaseNote);
        if (hidden > 0)
            note += countLine(HiddenLine, hidden);
        if (otherStorey > 0)
            note += countLine(OtherStoreyLine, otherStorey);
        notify(note);
    }
    host.activateModel(plan);
    plan->setCurrentStorey(*firstStorey, true);
    plan->select(revealed);
    plan->zoomToSelection();
    return true;
}

}  // namespace shortcut
