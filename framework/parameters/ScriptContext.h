#pragma once

// The state of one GDL script being written: per attribute kind (and per pen
// slot) the parameter that carries the attribute and how it is used (its
// mode), the attribute written last, and the gradient fills the script has
// defined. Only pens, line types, fills, surfaces and building materials are
// handled; every other kind is ignored.

#include "attributes/AttributeType.h"
#include "foundation/String.h"

#include <array>
#include <cstdint>

namespace orvanta {

class Attribute;
class Fill;
class Finish;
class LineStyle;
class Material;
class Parameter;
class ParameterList;
class Pen;

/// What a script's attribute statements are written against.
class ScriptContext {
public:
    /// The pen slots: 0 points, lines, arcs, texts and contours; 1 body
    /// edges; 2 fills and fill pattern lines; 3 fill backgrounds.
    static constexpr std::int32_t PenSlots = 4;
    /// Mode: the attribute is never written.
    static constexpr std::int32_t Never = -4;
    /// Mode: the literal value is always written.
    static constexpr std::int32_t Literal = -3;
    /// Mode: an existing parameter of the name, else the literal value.
    static constexpr std::int32_t Existing = -2;
    /// Mode: the parameter of the name, made when missing.
    static constexpr std::int32_t Single = -1;
    /// Mode: a row of the array parameter of the name.
    static constexpr std::int32_t Array = 0;

    /// A context writing against list (not owned; may be null): every mode
    /// 0, no attribute written yet.
    explicit ScriptContext(ParameterList* list = nullptr);

    /// Starts the next script against list: every mode 0 and every current
    /// value back to its start. Names, descriptions and gradients stay.
    void reset(ParameterList* list);

    /// Sets the line type's parameter name, description and mode.
    void setLineTypeParameter(const String& name, const String& description, std::int32_t mode);
    /// Sets the surface's parameter name, description and mode.
    void setFinishParameter(const String& name, const String& description, std::int32_t mode);
    /// Sets the fill's parameter name, description and mode.
    void setFillParameter(const String& name, const String& description, std::int32_t mode);
    /// Sets the building material's parameter name, description and mode.
    void setMaterialParameter(const String& name, const String& description, std::int32_t mode);
    /// Sets a pen slot's parameter name, description and mode; a slot
    /// outside 0 to 3 changes nothing.
    void setPenParameter(std::int32_t slot, const String& name, const String& description, std::int32_t mode);
    /// Sets the kind of type code type (for pens the slot's) as the
    /// set...Parameter operations do; other codes change nothing.
    void setParameter(attribute_id type, const String& name, const String& description, std::int32_t mode,
                      std::int32_t slot);

    /// Answers the kind's mode (for pens the slot's); 0 for other kinds and
    /// pen slots outside 0 to 3.
    std::int32_t getMode(attribute_id type, std::int32_t slot) const;
    /// Answers the kind's parameter name (for pens the slot's); empty for others.
    const String& getName(attribute_id type, std::int32_t slot) const;
    /// Answers the kind's parameter description (for pens the slot's).
    const String& getDescription(attribute_id type, std::int32_t slot) const;
    /// Answers the index record written last of the kind (for pens in any
    /// slot); 0 for other kinds.
    std::int32_t getCurrent(attribute_id type) const;
    /// Answers whether the kind's current value (for pens the slot's) is not 0.
    bool hasCurrent(attribute_id type, std::int32_t slot) const;
    /// Remembers value as written last of the kind; a pen also as its slot's
    /// and its slot as the pen slot written last (nothing for slots outside
    /// 0 to 3).
    void setCurrent(attribute_id type, std::int32_t value, std::int32_t slot);
    /// setCurrent for a pen.
    void setCurrentPen(std::int32_t slot, std::int32_t value);
    /// Answers the pen slot written last; -1 before the first pen.
    std::int32_t getCurrentPenSlot() const { return currentPenSlot; }

    /// Answers whether attribute must be written again: never in mode -4; a
    /// parameter-backed pen always in another slot than the last pen; else
    /// when its 16-bit index differs from the kind's current value.
    bool isChanged(const Attribute& attribute, std::int32_t slot) const;
    /// Answers the parameter of list now holding attribute's index at (row,
    /// 0), or null (see makeAttributeParameter). With onlyIfChanged, an
    /// attribute that is not due gives null. Either way the kind's current
    /// value becomes the attribute's. Pen slots outside 0 to 3 give null and
    /// change nothing.
    Parameter* makeParameter(const Attribute& attribute, std::uint64_t& row, bool onlyIfChanged, std::int32_t slot);
    /// makeParameter for a line type.
    Parameter* makeLineTypeParameter(const LineStyle& lineType, std::uint64_t& row, bool onlyIfChanged);
    /// makeParameter for a surface.
    Parameter* makeFinishParameter(const Finish& finish, std::uint64_t& row, bool onlyIfChanged);
    /// makeParameter for a fill.
    Parameter* makeFillParameter(const Fill& fill, std::uint64_t& row, bool onlyIfChanged);
    /// makeParameter for a building material.
    Parameter* makeMaterialParameter(const Material& material, std::uint64_t& row, bool onlyIfChanged);
    /// makeParameter for a pen in slot.
    Parameter* makePenParameter(const Pen& pen, std::int32_t slot, std::uint64_t& row, bool onlyIfChanged);

    /// Answers the parameter list written against (may be null).
    ParameterList* getList() const { return list; }
    /// Answers the name of the linear gradient fill the script defines; empty before.
    const String& getLinearGradientName() const { return linearGradientName; }
    /// Answers the name of the radial gradient fill the script defines; empty before.
    const String& getRadialGradientName() const { return radialGradientName; }
    /// Records the linear gradient fill the script defines.
    void setLinearGradientName(const String& name) { linearGradientName = name; }
    /// Records the radial gradient fill the script defines.
    void setRadialGradientName(const String& name) { radialGradientName = name; }

private:
    // How one kind (or pen slot) is written and what was written last.
    struct Kind {
        String name;
        String description;
        std::int32_t mode = 0;
        std::int32_t current = 0;
    };

    // The kind of a type code (for pens the slot's); null for other codes
    // and pen slots outside 0 to 3.
    Kind* kindOf(attribute_id type, std::int32_t slot);
    const Kind* kindOf(attribute_id type, std::int32_t slot) const;
    void resetCurrent();

    ParameterList* list = nullptr;
    Kind lineType;
    Kind finish;
    Kind fill;
    Kind material;
    std::array<Kind, PenSlots> pens;
    String linearGradientName;
    String radialGradientName;
    std::int32_t currentPen = 0;
    std::int32_t currentPenSlot = -1;
};

}  // namespace orvanta
