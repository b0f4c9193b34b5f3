#pragma once

#include <cstdint>
#include <memory>

#include "foundation/DateTime.h"
#include "foundation/String.h"
#include "persistence/XMLAssembly.h"

namespace orvanta {

/// The base of every record kept in a user database: a name, the time of the last edit, a count
/// of current uses, a cut flag that marks the record as deleted but restorable, and a transient
/// status. It ships "cut" (attribute, only when set), "edit" (attribute) and "name" (element)
/// as its first three children; record classes add theirs after them.
class UserDataRecord : public XMLAssembly {
public:
    /// A record named name: edited now, or never (the empty date) when name is empty.
    explicit UserDataRecord(const String& name = String());
    /// Copies name, edit time, use count, cut flag and status.
    UserDataRecord(const UserDataRecord& other);
    UserDataRecord& operator=(const UserDataRecord&) = delete;
    ~UserDataRecord() override;

    /// Answers whether names, edit times and cut flags are equal (use count and status aside).
    virtual bool equals(const UserDataRecord& other) const;
    /// Answers not equals.
    virtual bool differs(const UserDataRecord& other) const;
    /// Orders by name, then edit time; of otherwise equal records a cut one comes first.
    virtual bool isBefore(const UserDataRecord& other) const;
    /// Answers the name.
    virtual const String& getName() const;
    /// Answers a copy of the name.
    virtual String getNameText() const;
    /// Answers the text shown for the record: a copy of the name.
    virtual String getLabelText() const;
    /// Answers the time of the last edit.
    virtual const DateTime& getEditTime() const;
    /// Answers whether this record was edited before other.
    virtual bool isOlderThan(const UserDataRecord& other) const;
    /// Answers the cut flag.
    virtual bool isCut() const;
    /// Answers whether the record is built in (false in every record class of the system).
    virtual bool isBuiltIn() const;
    /// Answers whether the use count is above 0.
    virtual bool isInUse() const;
    /// Answers the transient status.
    virtual std::uint8_t getStatus() const;
    /// Touches the record and takes text as its name when it differs; else nothing.
    virtual void rename(const String& text);
    /// Touches the record and stores cut when it differs; else nothing.
    virtual void setCut(bool cut);
    /// Stores the edit time.
    virtual void setEditTime(const DateTime& time);
    /// Sets the edit time to now.
    virtual void touch();
    /// Sets the use count to 0.
    virtual void resetUseCount();
    /// Adds one use.
    virtual void addUse();
    /// Drops one use (none below 0); answers the count left.
    virtual std::uint32_t releaseUse();
    /// Stores the transient status.
    virtual void setStatus(std::uint8_t status);
    /// Answers a new record of the same class and content.
    virtual std::unique_ptr<UserDataRecord> clone() const = 0;
    /// Answers a full copy (clone).
    virtual std::unique_ptr<UserDataRecord> copy() const;

    /// Answers the number of children: 3 here, record classes add theirs.
    std::uint64_t getChildCount() const override;
    /// Answers "cut", "edit" or "name" for indices 0 to 2; "name" is null with attributesOnly.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Looks up "cut", "edit" or "name"; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Empties name, edit time, cut flag and use count; the status stays.
    void resetValue() override;

private:
    String name_;
    DateTime editTime_;
    std::uint32_t useCount_ = 0;
    bool cut_ = false;
    std::uint8_t status_ = 0;
};

}  // namespace orvanta
