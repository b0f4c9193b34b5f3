#pragma once

#include "interface/ItemEvent.h"

namespace orvanta {

class Parameter;

/// An edit in the parameter list, an ItemEvent (method 6) that also names
/// the edited parameter and the array row and column of the edited element.
class ParameterEditEvent : public ItemEvent {
public:
    /// The edit of parameter's element (row, column) in link's list.
    ParameterEditEvent(const ControlLink& link, Parameter* parameter, std::int32_t row, std::int32_t column,
                       void* receiver);
    ~ParameterEditEvent() override;

    /// Answers the edited parameter (not owned), or null.
    Parameter* getParameter() const { return parameter; }
    /// Answers the array row of the edited element.
    std::int32_t getRow() const { return row; }
    /// Answers the array column of the edited element.
    std::int32_t getColumn() const { return column; }

private:
    Parameter* parameter;
    std::int32_t row;
    std::int32_t column;
};

}  // namespace orvanta
