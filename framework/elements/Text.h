#pragma once

// A text block (host element type 15): its styled content in the text memo
// part (mask bits 0x180); its record carries the block's text style, anchor,
// box and line count.

#include "elements/Element.h"
#include "elements/RecordElement.h"
#include "elements/TextMemo.h"
#include "host/api/DraftingRecords.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

class String;

/// A text block.
class Text : public RecordElement<Element>, public TextMemo {
public:
    /// The host element type of texts.
    static constexpr std::int32_t HostType = API::TextType;

    /// The factory: a new text of record and link for a record of type 15;
    /// null for any other.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new text holding content in the default 12-point style, with the
    /// host's default settings, at the origin.
    explicit Text(const String& content);
    /// The text of link as record holds it; its content not loaded.
    Text(const API::Element& record, const ElementLink& link);
    /// A copy of the element, its content and its record.
    Text(const Text& other);
    Text& operator=(const Text&) = delete;
    ~Text() override;

    /// Answers a heap copy.
    Element* clone() const override;

    // ---- Added operations ----

    /// Answers whether the record flag is set.
    virtual bool getRecordFlag() const;
    /// Answers the line count of the record.
    virtual std::int32_t getLineCount() const;
    /// Sets the line count of the record.
    virtual void setLineCount(std::int32_t value);
    /// Roles 0 and 1: a new text style of the record's style fields (owned by
    /// the caller); null for other roles.
    TextStyle* getTextStyle(std::int32_t role) const override;
    /// Roles 0 and 1: writes style into the record's style fields.
    void setTextStyle(const TextStyle& style, std::int32_t role) override;
    /// Answers the record value.
    virtual double getRecordValue() const;
    /// Sets the width of the text box.
    virtual void setWidth(double value);
    /// Sets the height of the text box.
    virtual void setHeight(double value);
    /// Takes the host's default text, header byte cleared, styles the whole
    /// content in the default 12-point style and moves it to the origin.
    virtual void resetToDefaults();
    /// Answers the text's rotation (radians): the double the record keeps
    /// where a label keeps its angle.
    virtual double getAngle() const;
    /// Answers the point of the anchor code on the text's plan bounds; the
    /// location without bounds.
    CadPoint getAnchorPoint() const;

    // ---- Element ----

    /// Roles 0 and 16: the style's pen; 1 and 6: their own pens; else an
    /// empty pen.
    Pen* getPen(std::int32_t role) const override;
    /// Sets the field getPen answers for role.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Answers the location (z 0).
    CadPoint getLocation() const override;
    /// Sets the location (x, y).
    void setLocation(const CadPoint& location) override;
    /// Answers the height of the text box.
    double getHeight() const override;
    /// Answers the width of the text box.
    double getExtentX() const override;
    /// A zero-filled record with the text's record copied in: header byte,
    /// run flag, a single run's style and the line count from the content
    /// (loaded on demand); the header filled from the link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the content from store, or through the drawing; an unplaced
    /// text's or one without content counts as loaded.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the content (mask 0x180 when written); null when it
    /// cannot be written (an empty text).
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
};

}  // namespace orvanta
