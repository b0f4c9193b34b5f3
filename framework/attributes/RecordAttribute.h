#pragma once

// The common body of the attribute kinds that keep a copy of their host
// record: the record read on first use from the link's Specification (the
// link stays as it is when that fails, so an attribute that exists but could
// not be read stays invalid and is never stored as a new one), copying,
// the registry's creator and the host record operations.

#include "host/api/AttributeRecords.h"
#include "attributes/Attribute.h"
#include "attributes/AttributeTablePort.h"

#include <memory>

namespace orvanta {

/// An attribute of type code Code whose host record is kept as a copy; Kind
/// is the deriving class, with a (host record, link) constructor.
template <typename Kind, attribute_id Code>
class RecordAttribute : public Attribute {
public:
    /// The registry's creator: a new Kind holding a copy of record, or null
    /// when record's type code is not Code.
    static Attribute* create(const API::Attribute& record, const AttributeLink& link)
    {
        if (record.header.typeID != Code)
            return nullptr;
        return new Kind(record, link);
    }

    /// Answers a new copy (record included), owned by the caller.
    Attribute* clone() const override { return new Kind(static_cast<const Kind&>(*this)); }
    /// Answers the kind's type code.
    attribute_id getTypeCode() const override { return Code; }
    /// Answers a new copy of the record (a surface's texture location copied
    /// too), owned by the caller.
    API::Attribute* makeHostRecord() const override { return copyRecord(getHostRecord()).release(); }
    /// Answers null: the kind has no definition memo.
    API::AttributeDefMemo* makeHostMemo() const override { return nullptr; }
    /// Answers the record, read on first use.
    const API::Attribute& getHostRecord() const override
    {
        ensureRecord();
        return *record;
    }
    /// Answers the record, read on first use.
    API::Attribute& editHostRecord() override
    {
        ensureRecord();
        return *record;
    }

    /// Reads the record when it is not held: a copy of the record of the
    /// Kind that the link's Specification answers, else a new record.
    void ensureRecord() const
    {
        if (record != nullptr)
            return;
        if (AttributeTablePort* table = AttributeTablePort::of(getLink().getSpecification())) {
            std::unique_ptr<Attribute> found = table->readAttribute(getLink());
            if (const Kind* same = dynamic_cast<const Kind*>(found.get())) {
                record = copyRecord(same->getHostRecord());
                return;
            }
        }
        record = makeNewRecord();
    }
    /// Makes the record (when missing) a new, zero-filled one of the kind.
    void clearRecord() { record = makeNewRecord(); }
    /// Answers whether the record is held (read or made).
    bool hasRecord() const { return record != nullptr; }

protected:
    /// The attribute of link; the record is read on first use.
    explicit RecordAttribute(const AttributeLink& link) : Attribute(link, Code) {}
    /// The attribute of link holding a copy of source.
    RecordAttribute(const API::Attribute& source, const AttributeLink& link)
        : Attribute(link, Code), record(copyRecord(source))
    {
    }
    /// Copies link and record (none when other has none).
    RecordAttribute(const RecordAttribute& other)
        : Attribute(other), record(other.record != nullptr ? copyRecord(*other.record) : nullptr)
    {
    }
    /// Copies link and record (none when other has none).
    RecordAttribute& operator=(const RecordAttribute& other)
    {
        if (this != &other) {
            Attribute::operator=(other);
            record = other.record != nullptr ? copyRecord(*other.record) : nullptr;
        }
        return *this;
    }
    ~RecordAttribute() override = default;

    /// Sets the values a new record of the kind starts with; the base leaves
    /// it zero-filled (type code only).
    virtual void initialiseNewRecord(API::Attribute& /*record*/) const {}

    /// Answers a new record of the kind: zero-filled, the type code, then
    /// initialiseNewRecord.
    AttributeRecordPtr makeNewRecord() const
    {
        AttributeRecordPtr fresh = makeEmptyRecord();
        initialiseNewRecord(*fresh);
        return fresh;
    }
    /// Looks the attribute up by name among the kind's attributes of the
    /// current Specification; when name is not empty and no valid attribute
    /// was found, holds a new record carrying the name (cut to the host's
    /// field). The link stays as the search left it.
    void findByName(const String& name)
    {
        setLink(AttributeLink(name, Code));
        if (name.isEmpty() || isValid())
            return;
        record = makeNewRecord();
        copyAttributeName(name, record->header.name, sizeof record->header.name);
    }
    /// Gives up the held record to the caller (none stays behind).
    AttributeRecordPtr releaseRecord() { return std::move(record); }
    /// Replaces the held record.
    void adoptRecord(AttributeRecordPtr value) { record = std::move(value); }

    mutable AttributeRecordPtr record;
};

}  // namespace orvanta
