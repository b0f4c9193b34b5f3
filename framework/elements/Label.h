#pragma once

// A label (host element type 16): a text label holding a styled text, or a
// symbol label placing a label library part (kind 9); the class code of its
// record tells which. Keeps the header and the label part of the host record;
// its memo parts are the text and, for symbol labels, the part's parameters.

#include "elements/ComponentElem.h"
#include "elements/DraftedElement.h"
#include "elements/RecordElement.h"
#include "elements/TextMemo.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

class ArrowStyle;
class StyledString;
class TextStyle;

/// A text or symbol label.
class Label : public ArrowedElement<RecordElement<ComponentElem>, &API::Element::label>, public TextMemo {
public:
    /// The host element type of labels.
    static constexpr std::int32_t HostType = API::LabelType;
    /// The library-part kind of label parts.
    static constexpr std::int32_t ComponentKind = 9;

    /// The factory: for a record of type 16 a new Label of the record and
    /// link (the class code only selects the part index); null for any other.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new label with the host's default label settings, with withMemo its
    /// memo parts too; a default symbol label places the default part. A
    /// zero-filled record when the host has no default.
    explicit Label(bool withMemo = true);
    /// A new text label holding text (with keepStyling, the first run's
    /// style for the whole text).
    Label(const StyledString& text, bool keepStyling);
    /// A new symbol label placing the part of component.
    explicit Label(const ComponentLink& component);
    /// A new symbol label placing the part of a unique ID text in the
    /// project's library (no part when none matches).
    explicit Label(const String& uniqueId);
    /// The label of link as record holds it: the part index at the record's
    /// library-part index for a symbol label, else none; text not loaded.
    Label(const API::Element& record, const ElementLink& link);
    /// A copy of the part, the text and the record, whose header Guid is
    /// cleared (the link keeps the original's identity).
    Label(const Label& other);
    Label& operator=(const Label&) = delete;
    ~Label() override;

    /// Answers a heap copy.
    Element* clone() const override;

    // ---- Added operations ----

    /// Answers the class code ('TEXT', 'SYMB' or what the record holds).
    virtual std::int32_t getLabelClass() const;
    /// Answers whether the class code is 'TEXT'.
    virtual bool isTextLabel() const;
    /// Answers whether the class code is 'SYMB'.
    virtual bool isSymbolLabel() const;
    /// Answers whether a symbol label's symbol flag is set; false for others.
    virtual bool getSymbolFlag() const;
    /// Answers false.
    virtual bool getLabelExtraFlag() const;
    /// Sets the class code.
    virtual void setLabelClass(std::int32_t code);
    /// Sets the symbol flag of a symbol label; others are left alone.
    virtual void setSymbolFlag(bool flag);
    /// Does nothing.
    virtual void updateLabel();
    /// Roles 0 and 1: a new text style of the label's text settings (owned
    /// by the caller); null for other roles.
    virtual TextStyle* getLabelTextStyle(std::int32_t role) const;
    /// Roles 0 and 1: writes style's pen, font and settings into the label's
    /// text settings; other roles are ignored.
    virtual void setLabelTextStyle(const TextStyle& style, std::int32_t role);
    /// Answers point B (z 0).
    virtual CadPoint getLabelPointB() const;
    /// Answers point C (z 0).
    virtual CadPoint getLabelPointC() const;
    /// Answers point A (z 0).
    virtual CadPoint getLabelPointA() const;
    /// Sets a text label's first text measure; others are left alone.
    virtual void setTextMeasureA(double value);
    /// Sets a text label's second text measure; others are left alone.
    virtual void setTextMeasureB(double value);
    /// Stores the angle, for a symbol label reduced into [0, 2 pi).
    virtual void setAngle(double angle);
    /// Sets point B (x, y).
    virtual void setLabelPointB(const CadPoint& point);
    /// Sets point C (x, y).
    virtual void setLabelPointC(const CadPoint& point);
    /// Sets point A (x, y).
    virtual void setLabelPointA(const CadPoint& point);
    /// Takes the host's default label record, keeping the class code; a
    /// symbol label then places its part again with the part's fixed-size
    /// flag and default sizes.
    virtual void resetToDefaults();

    // ---- Element ----

    /// Roles 0 and 1: the contour pen; 8: the second pen; 16: the text pen
    /// (an empty pen for a symbol label); 17: the arrow's pen; other roles an
    /// empty pen. Owned by the caller.
    Pen* getPen(std::int32_t role) const override;
    /// Sets the field getPen answers for role; role 16 is ignored by symbol
    /// labels, other roles by every label.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0 and 1: the label's line style; else an empty one.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Roles 0 and 1: sets the label's line style.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Answers the location (z 0).
    CadPoint getLocation() const override;
    /// Sets the location (x, y).
    void setLocation(const CadPoint& location) override;
    /// A zero-filled record with the header and label part copied in and the
    /// header filled from the link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the text (and, for a symbol label, the parameters) from store,
    /// the host's memo, or for an unplaced text label the host's default
    /// memo. Gables are never read.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the text (mask bits 0x180) and a symbol label's
    /// parameters (0x4); null for a text label whose text cannot be written.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Library-part element ----

    /// Answers the stored angle.
    double getAngle() const override;
    /// A link of kind 9 or 0 makes the label a symbol label of that part
    /// (kind 9); links of other kinds are ignored.
    void setComponent(const ComponentLink& link, bool keepSizes, bool rebuild) override;
    /// Symbol label: size A as stored when the fixed-size flag is set, else
    /// the stored ratio times the part's A; 0 for other labels.
    double getParameterA() const override;
    /// Symbol label: size B, as getParameterA.
    double getParameterB() const override;
    /// Symbol label: with the fixed-size flag, stores value and sets the
    /// part's "A"; without it stores value divided by the part's A (nothing
    /// when that is 0). Other labels are left alone.
    void setA(double value) override;
    /// Symbol label: size B, as setA.
    void setB(double value) override;

private:
    /// Copies the text style between a text label's and a symbol label's
    /// fields, from the ones the class code uses.
    void mirrorTextStyle();
    /// Stores value, divided by the part's size when the sizes are ratios.
    void setSize(double& stored, double value, double partSize);
};

}  // namespace orvanta
