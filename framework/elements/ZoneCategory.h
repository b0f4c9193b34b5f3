#pragma once

// A zone category of the project (host attribute type 9): category code,
// colour and zone stamp, the library part (kind 6) that labels the zones of
// the category, with that part's parameter values for the category. Object
// migration replaces zone stamps by giving categories another stamp name.

#include "host/api/AttributeRecords.h"
#include "attributes/Attribute.h"
#include "parameters/ParameterMemo.h"
#include "elements/ComponentLink.h"

#include <cstdint>

namespace orvanta {

/// A zone category.
class ZoneCategory : public Attribute, public ParameterMemo {
public:
    /// The host memo mask bit of the stamp parameters.
    static constexpr std::uint64_t MemoMask = 4;

    /// The registry's creator: a new ZoneCategory holding a copy of record,
    /// or null when the record is not a zone category's.
    static Attribute* create(const API::Attribute& record, const AttributeLink& link);

    /// A new category: an empty link, a zeroed record of type 9, no stamp.
    ZoneCategory();
    /// The category of index in the current project's Specification; the
    /// record is read on first use.
    explicit ZoneCategory(std::int32_t index);
    /// The category of link; the record is read on first use.
    explicit ZoneCategory(const AttributeLink& link);
    /// The category named name in the current project; when name is not
    /// empty and none has it, a new (invalid) category carrying the name.
    explicit ZoneCategory(const String& name);
    /// The category of link holding a copy of record.
    ZoneCategory(const API::Attribute& record, const AttributeLink& link);
    /// Copies the link, the parameters, the record (when held) and the stamp.
    ZoneCategory(const ZoneCategory& other);
    /// Copies the link, the parameters, the record (none when other has none)
    /// and the stamp, as the copy constructor does.
    ZoneCategory& operator=(const ZoneCategory& other);
    ~ZoneCategory() override;

    // ---- Attribute ----

    /// Answers a new copy, owned by the caller.
    ZoneCategory* clone() const override;
    /// Answers 9.
    attribute_id getTypeCode() const override;
    /// Answers a new copy of the record, owned by the caller.
    API::Attribute* makeHostRecord() const override;
    /// Answers a new definition memo holding the stamp parameters, owned by
    /// the caller; null when they cannot be written.
    API::AttributeDefMemo* makeHostMemo() const override;
    /// Answers the record, read on first use.
    const API::Attribute& getHostRecord() const override;
    /// Answers the record, read on first use.
    API::Attribute& editHostRecord() override;

    // ---- The parameter memo ----

    /// Reads the record, then the stamp parameters: the host's definition
    /// memo of a stored category, else (with bit 4) the stamp part's
    /// defaults; without either the part is marked loaded without parameters.
    void loadPart(std::uint64_t mask, ElementMemoStore*& store) override;

    // ---- Values ----

    /// Answers the colour as 0xRRGGBB, each channel trunc(c * 255).
    std::uint32_t getColour() const;
    /// Sets the colour from 0xRRGGBB, each channel its byte / 255.
    void setColour(std::uint32_t colour);
    /// Answers the category code.
    String getCategoryCode() const;
    /// Sets the category code (at most 127 characters are written).
    void setCategoryCode(const String& code);
    /// Answers the stamp name.
    String getStampName() const;
    /// Gives the category the stamp part named name (at most 127 characters):
    /// the stamp link, the part's main and revision Guids when it is found,
    /// and the part's default parameters.
    void setStampName(const String& name);
    /// Answers the link to the stamp part (empty until the record is read or
    /// the stamp name set).
    const ComponentLink& getStamp() const { return stamp; }
    /// Answers a new definition memo holding the stamp part's default
    /// parameters, owned by the caller; null without a Library or when the
    /// Library cannot give them.
    API::AttributeDefMemo* makeStampDefaults() const;

    /// Reads the record when it is not held: the record of the category the
    /// link's Specification answers, with the stamp found by its name; else
    /// a zeroed record of type 9.
    void ensureRecord() const;
    /// Makes the record a zeroed one of type 9 (allocated when missing).
    void clearRecord();

private:
    mutable AttributeRecordPtr record;
    mutable ComponentLink stamp;
};

}  // namespace orvanta
