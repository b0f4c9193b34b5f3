/*
 * Delivers paint events to handle. receive keeps only PaintEvents whose item has a control. For
 * the handler call only, it lends the event's drawing context to the control's render context, and
 * it answers whatever the handler answers.
 */
#include "interface/PaintSubscriber.h"

#include "interface/PaintEvent.h"
#include "interface/PaintTarget.h"
#include "interface/DialogControl.h"
#include "interface/RenderContext.h"

namespace orvanta {

namespace {

// Gives the drawing object the context for its scope only, also when the
// handler throws.
class ContextLoan {
public:
    ContextLoan(PaintTarget* target, DG::DrawContext* context) : target(target)
    {
        if (target != nullptr)
            target->setDrawContext(context);
    }
    ~ContextLoan()
    {
        if (target != nullptr)
            target->setDrawContext(nullptr);
    }
    ContextLoan(const ContextLoan&) = delete;
    ContextLoan& operator=(const ContextLoan&) = delete;

private:
    PaintTarget* target;
};

}  // namespace

PaintSubscriber::~PaintSubscriber() = default;

void PaintSubscriber::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(EventKey{InterfaceEventClass, 'PAEV'});
}

bool PaintSubscriber::receive(const Event& event)
{
    const auto* paint = dynamic_cast<const PaintEvent*>(&event);
    if (paint == nullptr)
        return false;
    DialogControl* control = paint->getControl();
    if (control == nullptr)
        return false;
    // The loan ends when handle returns or throws, so the render context is set back to null and
    // never keeps a stale host context.
    const ContextLoan loan(control->getRenderContext(), paint->getDrawContext());
    return handle(*paint);
}

}  // namespace orvanta
