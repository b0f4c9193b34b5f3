#pragma once

// An ordered list of named parameters that owns them: the parameters of a
// library part, of an element or of an add-on command call. It converts
// itself to and from a library part's parameter handle (LibraryParameter
// records back to back).

#include "api/RequestRecords.h"
#include "gsroot/MemoryManager.h"
#include "parameters/Parameter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

/// A list of parameters, copied deeply.
class ParameterList {
public:
    /// The index answered when a name is not found.
    static constexpr std::size_t NotFound = 0xFFFFFFFFu;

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
    virtual std::size_t size() const;
    /// Answers the index of the first parameter of name, ignoring case;
    /// NotFound when none.
    virtual std::size_t indexOf(const String& name) const;
    /// Answers the parameter at index, or null past the end.
    virtual Parameter* at(std::size_t index) const;
    /// Answers the first parameter of name, ignoring case, or null.
    virtual Parameter* find(const String& name) const;
    /// Deletes and removes the parameter at index; nothing past the end.
    virtual void erase(std::size_t index);
    /// Deletes every parameter.
    virtual void clear();
    /// Takes parameter: replaces the one at index, or appends past the end.
    virtual void set(std::unique_ptr<Parameter> parameter, std::size_t index);
    /// Takes parameter and appends it (null is ignored).
    virtual void append(std::unique_ptr<Parameter> parameter);
    /// Takes into this list's parameters the values of other's parameters of
    /// the same name (exact); "A", "B" and "ZZYZX" are left alone with
    /// skipSizes. Nothing is added or removed.
    virtual void assignValues(const ParameterList& other, bool skipSizes, bool allowRowChange,
                              bool allowColumnChange);
    /// Brings a list a user may have changed (this one) from a library
    /// part's old defaults to its new ones: parameters the part dropped are
    /// erased, new ones appended, changed defaults taken where the user kept
    /// the old default.
    virtual void merge(const ParameterList& newDefaults, const ParameterList& oldDefaults);

    /// Makes a new handle of one host record per parameter into handle (the
    /// old handle is not freed); false (handle null) when a parameter cannot
    /// be written. An empty list gives an empty handle.
    bool writeHandle(GSHandle& handle) const;
    /// Replaces the parameters by those of a parameter handle; false with an
    /// empty list when a record's type has no class. Null: empty, true.
    bool readHandle(GSHandle handle);
    /// Answers whether both hold equal parameters in the same order.
    bool operator==(const ParameterList& other) const;

    /// Answers the number of parameters.
    std::int32_t getCount() const;
    /// Answers the parameter at index, or null outside the list.
    const Parameter* getParameter(std::int32_t index) const;
    /// Answers the first parameter of name (exact), or null.
    const Parameter* findParameter(const String& name) const;
    /// Appends a parameter (null is ignored).
    void addParameter(std::unique_ptr<Parameter> parameter);

private:
    std::vector<std::unique_ptr<Parameter>> parameters;
};

}  // namespace orvanta
