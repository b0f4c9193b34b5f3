#pragma once

// The base of the framework's objects for host attributes (and of the kinds
// that are not host attributes: storeys, renovation phases, text and arrow
// styles, type code 0). It holds the link naming the attribute; the host
// record itself belongs to the kind, which keeps a copy of it made on first
// use (loadHostRecord).

#include "attributes/AttributeLink.h"
#include "foundation/String.h"

#include <cstdint>
#include <memory>

namespace API {
union Attribute;
struct AttributeDefMemo;
}  // namespace API

namespace NewDisplay {
class NativeContext;
}

namespace orvanta {

class MemoryBlock;
class ScreenPoint;

/// Frees a host attribute record and what it owns (a surface's texture location).
struct AttributeRecordDeleter {
    void operator()(API::Attribute* record) const;
};
/// An owned host attribute record.
using AttributeRecordPtr = std::unique_ptr<API::Attribute, AttributeRecordDeleter>;

/// A host attribute (or a kind of the same shape with type code 0).
class Attribute {
public:
    /// An attribute of link's index and Specification with the type code type.
    Attribute(const AttributeLink& link, attribute_id type);
    /// Copies the link.
    Attribute(const Attribute& other);
    /// Copies the link.
    Attribute& operator=(const Attribute& other);
    virtual ~Attribute();

    /// Answers a new attribute of the same kind, owned by the caller.
    virtual Attribute* clone() const = 0;
    /// Answers whether the host record has a non-zero index and the link's
    /// type and index are non-zero.
    virtual bool isValid() const;
    /// Answers the link.
    virtual const AttributeLink& getLink() const;
    /// Answers the kind's attribute type code.
    virtual attribute_id getTypeCode() const = 0;
    /// Answers the index record (16-bit index, upper half 0).
    virtual std::int32_t getIndex() const;
    /// Answers the flags word of the host record's header.
    virtual std::uint16_t getFlags() const;
    /// Answers the name in the host record's header.
    virtual String getName() const;
    /// Answers the attribute's add-on user data (owned by the caller; empty
    /// when it has none) with its version and platform (1 'MM', else 2); null
    /// for an invalid attribute (outs untouched) or on a host error (outs 0).
    virtual std::unique_ptr<MemoryBlock> getUserData(std::int16_t& version, std::int16_t& platform) const;
    /// Takes index, Specification and type of link, then sets the type to
    /// the kind's code.
    virtual void setLink(const AttributeLink& link);
    /// Makes the attribute a new, unsaved one: index 0, no Specification; the
    /// type code stays.
    virtual void resetLink();
    /// Writes the flags word of the host record's header.
    virtual void setFlags(std::uint16_t flags);
    /// Writes the name into the host record's header (cut at a character
    /// boundary to fit the host's 256-byte field).
    virtual void setName(const String& name);
    /// Draws a preview of size (width and height in pixels) into context;
    /// the base draws nothing.
    virtual void drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const;
    /// Answers a new host attribute record to store, owned by the caller.
    virtual API::Attribute* makeHostRecord() const = 0;
    /// Answers a new host attribute definition memo to store, or null; owned
    /// by the caller.
    virtual API::AttributeDefMemo* makeHostMemo() const = 0;
    /// Answers the host record for reading.
    virtual const API::Attribute& getHostRecord() const = 0;
    /// Answers the host record for writing.
    virtual API::Attribute& editHostRecord() = 0;

    /// Orders by index (signed 16-bit).
    bool operator<(const Attribute& other) const;
    /// Equal indices.
    bool operator==(const Attribute& other) const;

protected:
    /// Answers a new host record for a kind that keeps a copy: the record of
    /// the attribute that the link's Specification answers when it is of
    /// this kind, else a zero-filled record with the kind's type code. Without
    /// a Specification the link is made empty (a new, unsaved attribute); a
    /// linked attribute that cannot be read keeps its link and stays invalid.
    AttributeRecordPtr loadHostRecord() const;
    /// Answers a new zero-filled host record with the kind's type code.
    AttributeRecordPtr makeEmptyRecord() const;
    /// Answers a new copy of record.
    static AttributeRecordPtr copyRecord(const API::Attribute& record);

private:
    AttributeLink link;
};

}  // namespace orvanta
