#pragma once

// A layer of the project (type code 2). Elements on a hidden or locked layer
// cannot be changed by the host; the edit manager reads and writes these
// flags through this class.

#include "attributes/LayerStatus.h"
#include "attributes/RecordAttribute.h"
#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

/// A layer attribute; its host record is read on first use.
class Layer : public RecordAttribute<Layer, AttributeType::Layer> {
public:
    /// Flag bits of the layer record's flags word.
    static constexpr std::uint16_t Hidden = 1;
    static constexpr std::uint16_t Locked = 2;
    static constexpr std::uint16_t OutsideWorkspace = 4;
    static constexpr std::uint16_t Flag16 = 16;

    /// The layer of link (the empty link: a new layer with a fresh record).
    explicit Layer(const AttributeLink& link = AttributeLink());
    /// The layer of index in link's Specification.
    Layer(const AttributeLink& link, std::int32_t index);
    /// The layer the host finds by name in the current Specification; the
    /// default layer name names index 1. A non-empty name the host does not
    /// know gives a new layer of that name.
    explicit Layer(const String& name);
    /// The layer of a host record (copied) and link; index 1 takes the
    /// default layer name.
    Layer(const API::Attribute& record, const AttributeLink& link);
    Layer(const Layer& other) = default;
    Layer& operator=(const Layer& other) = default;
    ~Layer() override;

    /// Answers the default layer's name ("ArchiCAD Layer"), read once.
    static const String& getDefaultName();

    /// Answers whether flag 1 (hidden) is set.
    bool isHidden() const { return hasFlag(Hidden); }
    /// Answers whether flag 2 (locked) is set.
    bool isLocked() const { return hasFlag(Locked); }
    /// Answers whether flag 4 (outside the teamwork workspace) is set.
    bool isOutsideWorkspace() const { return hasFlag(OutsideWorkspace); }
    /// Answers whether flag 16 is set.
    bool isFlag16() const { return hasFlag(Flag16); }
    /// Sets or clears flag 1.
    void setHidden(bool on) { setFlag(Hidden, on); }
    /// Sets or clears flag 2.
    void setLocked(bool on) { setFlag(Locked, on); }
    /// Sets or clears flag 16.
    void setFlag16(bool on) { setFlag(Flag16, on); }
    /// Answers the connection class (intersection group number).
    std::int32_t getConnectionClass() const;
    /// Sets the connection class.
    void setConnectionClass(std::int32_t value);
    /// Answers flags and connection class.
    LayerStatus getStatus() const;

    /// Answers the record, read on first use; a layer whose link names no
    /// Specification becomes a new, unsaved layer.
    const API::Attribute& getHostRecord() const override;
    /// Answers the record, read on first use (as getHostRecord).
    API::Attribute& editHostRecord() override;

private:
    void detachWithoutSpecification() const;
    bool hasFlag(std::uint16_t flag) const;
    void setFlag(std::uint16_t flag, bool on);
};

}  // namespace orvanta
