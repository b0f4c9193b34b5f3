/*
 * Constructs the parameter-list edit event, storing the edited parameter (not owned) and the
 * element's row and column beside the item event's link and receiver.
 */
#include "interface/ParameterEditEvent.h"

namespace orvanta {

ParameterEditEvent::ParameterEditEvent(const ControlLink& link, Parameter* parameter, std::int32_t row,
                                       std::int32_t column, void* receiver)
    : ItemEvent(link, receiver), parameter(parameter), row(row), column(column)
{
}

ParameterEditEvent::~ParameterEditEvent() = default;

}  // namespace orvanta
