#pragma once

// An opening whose host record has the host's common opening part (doors,
// windows, skylights): the attributes by role, the size, the three flags and
// the component flag live there.

#include "host/api/ElementRecords.h"
#include "elements/Opening.h"

#include <cstdint>

namespace orvanta {

/// An opening with the host's opening part.
class EnvironsOpening : public Opening {
public:
    /// An opening of link placing the part of component.
    EnvironsOpening(const ElementLink& link, const ComponentLink& component);
    /// As the link constructor; the record belongs to the derived class.
    EnvironsOpening(const API::Element& record, const ElementLink& link, const ComponentLink& component);
    /// A copy of the opening.
    EnvironsOpening(const EnvironsOpening& other);
    ~EnvironsOpening() override;

    // ---- Added operations ----

    /// Answers an empty link: these openings have no secondary element.
    virtual ElementLink getSecondaryLink() const;
    /// Answers whether flag A is set.
    virtual bool getOpeningFlagA() const;
    /// Answers whether flag B is set.
    virtual bool getOpeningFlagB() const;
    /// Does nothing.
    virtual void updateOpening();
    /// Stores the low byte of value as flag A.
    virtual void setOpeningFlagA(std::int32_t value);
    /// Stores the low byte of value as flag B.
    virtual void setOpeningFlagB(std::int32_t value);
    /// Answers whether flag C is set.
    virtual bool getOpeningFlagC() const;
    /// Stores the low byte of value as flag C.
    virtual void setOpeningFlagC(std::int32_t value);
    /// Answers the opening part of the record.
    virtual const API::OpeningPart& getOpeningRecord() const = 0;
    /// Answers the opening part of the record for writing.
    virtual API::OpeningPart& editOpeningRecord() = 0;

    // ---- Attributes by role (results owned by the caller) ----

    /// Roles 0 and 1 the contour pen, 4, 5, 8 and 12, 10 and 11 their pens;
    /// any other role (6 included) an empty pen.
    Pen* getPen(std::int32_t role) const override;
    /// Roles 0 and 1: the line style; else an empty one.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Roles 0 and 1: the surface; else an empty one.
    Finish* getFinish(std::int32_t role) const override;
    /// Roles 0, 1 and 3: a new Fill when the index's low 16 bits are not 0;
    /// otherwise null.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// The pens of getPen's roles; role 6 sets the pen of role 11.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0, 1 and 3, and only an index above 0: the fill.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Roles 0 and 1: the line style.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Roles 0 and 1: the surface.
    void setFinish(const Finish& finish, std::int32_t role) override;

    // ---- Library part and sizes ----

    /// Answers whether the component flag is set.
    bool getComponentFlag() const override;
    /// Sets or clears the component flag.
    void setComponentFlag(bool flag) override;
    /// Writes the part index of link into the opening part, then switches
    /// the element to the part.
    void setComponent(const ComponentLink& link, bool keepSizes, bool rebuild) override;
    /// Answers the stored width.
    double getOpeningWidth() const override;
    /// Answers the stored height.
    double getOpeningHeight() const override;
    /// Stores the width as given.
    void setWidth(double width) override;
    /// Stores the height as given.
    void setHeight(double height) override;
};

}  // namespace orvanta
