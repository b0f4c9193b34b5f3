#pragma once

// The ordered list of parameters of one library part, element or add-on
// command, which owns them: lookups by index and by name (ignoring case),
// values copied between lists by name, the merge of a user's parameters with
// a library part's changed defaults, and the exchange with the host's
// parameter handles and add-on command parameter lists.

#include "host/api/RequestRecords.h"
#include "host/gsroot/MemoryManager.h"
#include "parameters/Parameter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvanta {

class ParameterLink;
class Setting;

/// The owned entries of a parameter list.
using ParameterVector = std::vector<std::unique_ptr<Parameter>>;

/// A list of parameters, copied deeply.
class ParameterList {
public:
    /// The index answered when a name is not found (in the 64-bit field).
    static constexpr std::uint64_t NotFound = 0xFFFFFFFFu;

    /// An empty list with room for reserve entries.
    explicit ParameterList(std::size_t reserve = 0);
    /// The parameters of a received add-on command list (see readCommandList).
    explicit ParameterList(API::CommandParameterHandle handle);
    /// A deep copy.
    ParameterList(const ParameterList& other);
    /// Deletes the parameters, then copies other's deeply; itself: nothing.
    ParameterList& operator=(const ParameterList& other);
    /// Deletes the parameters.
    virtual ~ParameterList();

    /// Answers the number of entries.
    virtual std::size_t size() const;
    /// Answers the index of the first parameter whose name equals name
    /// ignoring case; NotFound when none.
    virtual std::uint64_t indexOf(const String& name) const;
    /// Answers the parameter at index; null past the end.
    virtual Parameter* at(std::size_t index) const;
    /// Answers the first parameter whose name equals name ignoring case; null when none.
    virtual Parameter* find(const String& name) const;
    /// Answers the first parameter; throws "out_of_range" "ParameterList::front" when empty.
    virtual Parameter& front() const;
    /// Answers the last parameter; throws "out_of_range" "ParameterList::back" when empty.
    virtual Parameter& back() const;
    /// Answers the named parameter's Setting of the cell; null when there is
    /// no such parameter.
    virtual std::unique_ptr<Setting> makeSetting(const String& name, std::uint64_t row, std::uint64_t column);
    /// Deletes and removes the entry at index; nothing past the end.
    virtual void erase(std::size_t index);
    /// Deletes every parameter.
    virtual void clear();
    /// Takes parameter: replaces (and deletes) the entry at index, or appends past the end.
    virtual void set(std::unique_ptr<Parameter> parameter, std::size_t index);
    /// Takes parameter: puts it before the entry at index, or appends past the end.
    virtual void insert(std::unique_ptr<Parameter> parameter, std::size_t index);
    /// Takes parameter and appends it (null is ignored).
    virtual void append(std::unique_ptr<Parameter> parameter);
    /// Sets the named parameter's cell from setting; false when there is no
    /// such parameter.
    virtual bool setValue(const Setting& setting, const String& name, std::uint64_t row, std::uint64_t column);
    /// Copies the named parameter's shape and values from other (only with
    /// both permissions): every value when rows is NotFound, else the cells of
    /// rows rows; nothing more when column is not NotFound.
    virtual void copyParameter(const ParameterList& other, const String& name, std::uint64_t rows, std::uint64_t column,
                               bool allowRowChange, bool allowColumnChange);
    /// Takes into this list's parameters the values of other's parameters of
    /// the same (exact) name that fit (see Parameter::assign); "A", "B" and
    /// "ZZYZX" are left alone with skipSizes. Nothing is added or removed.
    virtual void assignValues(const ParameterList& other, bool skipSizes, bool allowRowChange, bool allowColumnChange);
    /// Gives every parameter its default values (titles lose their texts).
    virtual void clearValues();
    /// Brings a list a user may have changed (this one) from a library
    /// part's old defaults to its new ones: parameters the part dropped are
    /// erased, new ones appended, cells whose default changed take the new
    /// default, parameters of another type are replaced.
    virtual void merge(const ParameterList& newDefaults, const ParameterList& oldDefaults);

    /// Answers the entry at index; throws "out_of_range" "ParameterList::operator[]" past the end.
    std::unique_ptr<Parameter>& operator[](std::size_t index);
    /// Answers the entry at index; throws "out_of_range" "ParameterList::operator[] const" past the end.
    const Parameter* operator[](std::size_t index) const;
    /// Answers the parameter a link names: by name, else by a non-zero index; else null.
    Parameter* findByLink(const ParameterLink& link) const;
    /// Answers a map from exact name to index, the lowest index winning among equal names.
    static std::map<String, std::size_t> makeNameIndex(const ParameterList& list);
    /// Answers the first parameter whose name equals name exactly, or null.
    const Parameter* findParameter(const String& name) const;

    /// Makes a new handle of one host parameter record per entry into
    /// handle; false (handle null, nothing leaked) when a parameter refuses
    /// its record. Throws "bad_alloc" after disposing what it made.
    bool writeHandle(GSHandle& handle) const;
    /// Replaces the parameters by those of a parameter handle's whole
    /// records; false with an empty list when a record has no class or a
    /// grid that does not fit its handle. Null or short: empty, true.
    bool readHandle(GSHandle handle);
    /// Replaces the parameters by those of a received command list, from the
    /// highest host index to the lowest; a parameter the host cannot give is
    /// skipped. False with an empty list when the count cannot be read or a
    /// kind has no class. Null: empty, true.
    bool readCommandList(API::CommandParameterHandle list);
    /// Adds every parameter to a command list (a new one into place with
    /// create), then "command_id" and "command_version" when commandId is not
    /// 0. On any failure the list is freed, place nulled and the answer
    /// false. The records' pointers are disposed on every path.
    bool writeCommandList(API::CommandParameterHandle* place, bool create, std::int32_t commandId,
                          std::int32_t commandVersion) const;
    /// Answers whether both hold equal parameters in the same order.
    bool operator==(const ParameterList& other) const;

private:
    ParameterVector parameters;
};

}  // namespace orvanta
