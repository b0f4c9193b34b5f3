/*
 * Delivers interface resize events to the subclass handler inside a host move-grow batch for the
 * event's panel id. The guard ends the batch on a normal return and when handle throws.
 */
#include "interface/ResizeSubscriber.h"

#include "host/dg/ItemFunctions.h"
#include "interface/InterfaceEvent.h"
#include "interface/ResizeEvent.h"

namespace orvanta {

namespace {

// Ends a host move-grow batch on every way out of a handler.
class MoveGrowBatch {
public:
    // Begin runs on construction and End in the destructor; copying is deleted so each Begin gets
    // exactly one End.
    explicit MoveGrowBatch(std::int16_t dialId) : dialId(dialId) { DGBeginMoveGrowItems(dialId); }
    ~MoveGrowBatch() { DGEndMoveGrowItems(dialId); }
    MoveGrowBatch(const MoveGrowBatch&) = delete;
    MoveGrowBatch& operator=(const MoveGrowBatch&) = delete;

private:
    std::int16_t dialId;
};

}  // namespace

ResizeSubscriber::~ResizeSubscriber() = default;

void ResizeSubscriber::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(EventKey{InterfaceEventClass, 'RSEV'});
}

bool ResizeSubscriber::receive(const Event& event)
{
    const auto* resize = dynamic_cast<const ResizeEvent*>(&event);
    if (resize == nullptr)
        return false;
    // Declared before handle so the batch is open for the whole call and closes after it answers.
    const MoveGrowBatch batch(resize->getLink().getPanelId());
    return handle(*resize);
}

}  // namespace orvanta
