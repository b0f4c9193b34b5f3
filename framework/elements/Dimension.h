#pragma once

// The common base of the dimension elements: what they add to an element is
// the fixed points they measure, answered as references.

#include "elements/Element.h"
#include "elements/PlanRoles.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

class DimensionReference;
class Font;

/// A dimension element.
class Dimension : public Element {
public:
    /// A dimension of link.
    explicit Dimension(const ElementLink& link);
    Dimension(const Dimension& other) = default;
    ~Dimension() override;

    /// Answers the number of fixed reference points.
    virtual std::int32_t getReferenceCount() const = 0;
    /// Answers a new reference of the point at index, owned by the caller;
    /// null past the count.
    virtual DimensionReference* getReference(std::int32_t index) const = 0;

protected:
    /// A new pen of a 16-bit pen index, owned by the caller.
    static Pen* penOf(std::int32_t index);
    /// A new font of a 16-bit font index, owned by the caller.
    static Font* fontOf(std::int32_t index);
    /// The 16-bit index an attribute is stored by.
    static std::int16_t indexOf(const Attribute& attribute);
    /// Answers whether role is one of the plan roles 0 and 1.
    static bool isPlanRole(std::int32_t role) { return orvanta::isPlanRole(role); }
    /// Answers the pen field of part that role reads and its single-role
    /// setter writes: roles 0 and 1 the dimension's pen, 16 the note's, 17
    /// the marker's or arrow's, and 2 and 8 the extra pens of parts that
    /// have them; null otherwise. A const part gives a const field.
    template <typename Part>
    static auto penField(Part& part, std::int32_t role) -> decltype(&part.pen)
    {
        switch (role) {
        case 0:
        case 1:
            return &part.pen;
        case 2:
            if constexpr (requires { part.pen300; })
                return &part.pen300;
            break;
        case 8:
            if constexpr (requires { part.pen298; })
                return &part.pen298;
            break;
        case 16:
            return &part.note.pen;
        case 17:
            if constexpr (requires { part.marker; })
                return &part.marker.pen;
            else
                return &part.arrow.pen;
        default:
            break;
        }
        return nullptr;
    }
    /// A new pen of role's field (see penField), pen 0 for other roles.
    template <typename Part>
    static Pen* answerPen(const Part& part, std::int32_t role)
    {
        const std::int16_t* field = penField(part, role);
        return penOf(field != nullptr ? *field : 0);
    }
    /// Writes the pen index into role's field; role 0 writes the dimension's
    /// and the note's pens, and the marker's where the part has one (a
    /// radial dimension's arrow keeps its own).
    template <typename Part>
    static void writePen(Part& part, std::int16_t index, std::int32_t role)
    {
        if (role == 0) {
            part.note.pen = index;
            part.pen = index;
            if constexpr (requires { part.marker; })
                part.marker.pen = index;
            return;
        }
        if (std::int16_t* field = penField(part, role))
            *field = index;
    }
    /// A zero-filled full record with header and part copied in and the
    /// header filled from the link with its storey.
    template <typename Part>
    std::unique_ptr<API::Element> makeRecord(Part API::Element::*part) const
    {
        auto made = std::make_unique<API::Element>();
        made->header = getHostRecord().header;
        (*made).*part = getHostRecord().*part;
        link.fillElemHead(made->header, true);
        return made;
    }
    /// Takes the host's defaults of the link's type: header and part, with
    /// the header's memo flag set.
    template <typename Part>
    void takeDefaults(Part API::Element::*part)
    {
        API::Element defaults;
        Element::loadDefaults(defaults, nullptr);
        API::Element& record = editHostRecord();
        record.header = defaults.header;
        record.*part = defaults.*part;
        record.header.hasMemo = true;
    }
};

}  // namespace orvanta
