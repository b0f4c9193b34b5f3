#pragma once

// The drawing kind common to section and elevation windows: the model cut by
// a plane. Its database holds elements drawn in the window and section
// elements (host type 29) standing for model elements seen in the cut.

#include "attributes/ElementLink.h"
#include "attributes/ElementType.h"
#include "foundation/Guid.h"
#include "project/Drawing.h"
#include "project/DrawingFilter.h"

#include <cstdint>

namespace orvanta {

class CutPlaneReference;
class ElementLinkList;

/// A section or elevation window.
class CutPlane : public Drawing {
public:
    /// Keeps the floor-plan marker of one cut-plane window.
    class IsCutPlaneRef : public Drawing::Filter {
    public:
        /// A filter of markers of type (every element, not only selected
        /// ones) that stand for the window cutPlaneGuid.
        IsCutPlaneRef(const element_id& type, const Guid& cutPlaneGuid);
        /// Answers a copy with the window's Guid.
        Filter* clone() const override;
        /// Answers whether element is a marker of the window.
        bool accept(const Element& element) const override;

        /// The window whose marker is sought.
        Guid cutPlaneGuid;
    };

    /// Keeps the section element of one model element.
    class IsElementProxy : public Drawing::Filter {
    public:
        /// A filter of every element type (flags 0) for modelLink's element.
        explicit IsElementProxy(const ElementLink& modelLink);
        /// Answers a copy with the model link.
        Filter* clone() const override;
        /// Answers whether element's link has the model element's Guid.
        bool accept(const Element& element) const override;

        /// The model element whose section element is sought.
        ElementLink modelLink;
    };

    /// The host element type of section elements.
    static constexpr std::uint8_t SectionElementType = 29;

    /// The window of project (not owned) with the host database guid.
    CutPlane(Project* project, const Guid& guid);
    ~CutPlane() override;

    /// A model element seen in this window (the link names its own element
    /// database and this window as view database) is read from its own
    /// database; any other link as by Drawing.
    Element* getElement(const ElementLink& link) override;
    /// Answers the element type of the floor-plan marker of this window.
    virtual element_id getMarkerType() const = 0;
    /// Makes link a section element link (type 29, variation 0); false when
    /// it is one already.
    virtual bool toSectionElementLink(ElementLink& link) const;
    /// Answers link as an element of this window when this window is its view
    /// database and it names a view element; otherwise an unchanged copy.
    virtual ElementLink toLocalLink(const ElementLink& link);

    /// Answers this window's marker in the floor plan (caller owns), or null.
    CutPlaneReference* findReference();
    /// Answers the link of this window's section element of modelLink's
    /// element; an empty link when there is none.
    ElementLink findSectionElement(const ElementLink& modelLink);
    /// Appends the links of the section elements of the model elements
    /// listed to found; answers how many were appended.
    std::int32_t findSectionElements(const ElementLinkList& modelLinks, ElementLinkList& found);
};

}  // namespace orvanta
