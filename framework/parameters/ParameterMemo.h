#pragma once

// The parameter part of a library-part element's memo (mask bit 4): a
// parameter list that loads itself through its owner on first use and writes
// itself into the memo's parameter handle.

#include "elements/Memo.h"
#include "parameters/ParameterList.h"

#include <cstdint>

namespace orvanta {

/// A memo part holding a parameter list.
class ParameterMemo : public Memo, public ParameterList {
public:
    /// The memo mask bit of the part.
    static constexpr std::uint64_t PartMask = 4;

    /// An empty part, not loaded.
    ParameterMemo() = default;
    /// Copies the loaded state and the list (deeply).
    ParameterMemo(const ParameterMemo& other) = default;
    /// Copies the loaded state and the list (deeply).
    ParameterMemo& operator=(const ParameterMemo& other) = default;
    ~ParameterMemo() override;

    /// Brings the list from old's parameters to newer's when both are
    /// parameter memos (see ParameterList::merge); neither is loaded.
    virtual void resetPart(const ParameterMemo& newer, const ParameterMemo& old);
    /// Answers true: every loaded list is usable.
    bool isPartValid() const override { return true; }
    /// Loads the part, then writes a non-empty list into the store's
    /// parameter handle; true when the list is empty or the handle is there.
    bool storeTo(MemoStore& store) const override;
    /// Reads the list from the store's parameter handle; the part is loaded
    /// when it could be read (the answer).
    bool loadFrom(MemoStore& store) override;
    /// Answers the memo mask bit, 4.
    virtual std::uint64_t getPartMask() const { return PartMask; }

    /// Loads the part and answers the number of parameters.
    std::size_t getCount();
    /// Loads the part and answers the list.
    ParameterList& getList();
    /// Loads the part and answers the list.
    const ParameterList& getList() const;
    /// Makes the list a deep copy of list.
    void assignList(const ParameterList& list) { ParameterList::operator=(list); }
    /// Loads the part and takes the values of other's list (see
    /// ParameterList::assignValues).
    virtual void assignValues(const ParameterMemo& other, bool skipSizes, bool allowRowChange, bool allowColumnChange);
    /// Loads the part and takes the values of list.
    void assignValues(const ParameterList& list, bool skipSizes, bool allowRowChange, bool allowColumnChange) override;
    /// Loads the part and copies the named parameter from other's list with
    /// both permissions (see ParameterList::copyParameter).
    void copyParameter(const ParameterMemo& other, const String& name, std::uint64_t rows, std::uint64_t column);
    /// Loads the part and gives every parameter its default values.
    void clearValues() override;

    // The list operations that look parameters up or change the list load
    // the part first.
    std::uint64_t indexOf(const String& name) const override;
    Parameter* at(std::size_t index) const override;
    Parameter* find(const String& name) const override;
    void erase(std::size_t index) override;
    void clear() override;
    void set(std::unique_ptr<Parameter> parameter, std::size_t index) override;
    void append(std::unique_ptr<Parameter> parameter) override;
    void insert(std::unique_ptr<Parameter> parameter, std::size_t index) override;
    std::unique_ptr<Setting> makeSetting(const String& name, std::uint64_t row, std::uint64_t column) override;
    bool setValue(const Setting& setting, const String& name, std::uint64_t row, std::uint64_t column) override;
    using ParameterList::copyParameter;

protected:
    /// Loads the part through the owner (mask 4) unless it is loaded.
    void load() const;
};

}  // namespace orvanta
