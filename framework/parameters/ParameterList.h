#pragma once

// An ordered list of named parameters that owns them. It can be filled from
// the host's parameters of an add-on command call.

#include "api/RequestRecords.h"
#include "parameters/Parameter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

/// A list of parameters, copied deeply.
class ParameterList {
public:
    /// An empty list.
    ParameterList() = default;
    /// The parameters of an add-on command call (see readCommandParameters).
    explicit ParameterList(API::CommandParameterHandle handle);
    /// A deep copy.
    ParameterList(const ParameterList& other);
    /// Replaces the parameters by deep copies of other's.
    ParameterList& operator=(const ParameterList& other);
    virtual ~ParameterList();

    /// Replaces the parameters by those of an add-on command call, read from
    /// the last to the first; a parameter the host cannot give, or of a kind
    /// the list cannot make, leaves the list empty. A null handle: empty.
    void readCommandParameters(API::CommandParameterHandle handle);

    /// Answers the number of parameters.
    std::int32_t getCount() const;
    /// Answers the parameter at index, or null outside the list.
    const Parameter* getParameter(std::int32_t index) const;
    /// Answers the first parameter of name, or null.
    const Parameter* findParameter(const String& name) const;
    /// Appends a parameter (null is ignored).
    void addParameter(std::unique_ptr<Parameter> parameter);
    /// Removes every parameter.
    void clear();

private:
    std::vector<std::unique_ptr<Parameter>> parameters;
};

}  // namespace orvanta
