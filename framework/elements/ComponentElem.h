#pragma once

// The base of every element that places a library part: objects and lamps,
// zones, doors, windows, skylights, openings, labels. To Element it adds the
// element's library part (a ComponentLink, resolved to a ComponentSource on
// demand) and two memo parts: the part's parameters and the gables.

#include "elements/Element.h"
#include "elements/GableMemo.h"
#include "parameters/ComponentParameterMemo.h"
#include "elements/ComponentLink.h"

#include <cstdint>
#include <list>
#include <memory>

namespace orvanta {

class ComponentSource;
class FamilyGuid;
class Primitive;

/// An element placing a library part.
class ComponentElem : public Element, public ComponentParameterMemo, public GableMemo {
public:
    /// An element of link placing the part of component: empty parameter
    /// and gable parts (sizes A and B 1.0, not loaded), no cached source.
    ComponentElem(const ElementLink& link, const ComponentLink& component);
    /// Copies the element, the parameter part (list, sizes, defaults flag),
    /// the gables and the ComponentLink; the cached source is not copied.
    ComponentElem(const ComponentElem& other);
    ComponentElem& operator=(const ComponentElem&) = delete;
    /// Deletes the cached source and the parts.
    ~ComponentElem() override;

    // ---- Added operations ----

    /// Answers the rotation angle; the base answers 0.
    virtual double getAngle() const;
    /// Answers whether the element is flipped; the base answers false.
    virtual bool isFlipped() const;
    /// Answers the record flag the part decides on; the base answers false.
    virtual bool getComponentFlag() const;
    /// Switches the element to the part of link: the cached source and the 3D
    /// model are dropped; with reloadParameters or replaceParameters the
    /// part's default parameters and sizes are read, and with
    /// replaceParameters merged into the parameter list.
    virtual void setComponent(const ComponentLink& link, bool reloadParameters, bool replaceParameters);
    /// Sets the record flag getComponentFlag answers; the base does nothing.
    virtual void setComponentFlag(bool flag);
    /// Merges the parameters of the type's default element into the
    /// parameter list with the three merge flags; with sameComponentOnly,
    /// only when the default element places the same part. Nothing when the
    /// host refuses the defaults.
    virtual void loadDefaultParameters(bool sameComponentOnly, bool mergeFlag1, bool mergeFlag2, bool mergeFlag3);

    // ---- The library part ----

    /// Answers the element's ComponentLink.
    ComponentLink getComponentLink() const override;
    /// Answers the source of the part (kept by the element), looked up in
    /// the link's Library on first use; null when the part is not found
    /// (then looked for again at the next call).
    ComponentSource* getComponent() const;
    /// Answers whether getComponent finds the part.
    bool hasComponent() const;
    /// Answers the part's name; without the part, the name the host reports
    /// for the element ('GULN'); empty on a host error.
    String getComponentName() const;
    /// Answers the part's own unique ID; empty when the part is not found.
    FamilyGuid getFamilyGuid() const;
    /// Answers the part's parent unique ID; empty when the part is not found.
    FamilyGuid getParentFamilyGuid() const;
    /// Collects the 2D symbol of the element's library part into receiver
    /// (with the collector's flag includeFlag and the host's 16-bit value);
    /// true when the host reports no error, false on an error or exception.
    bool collectSymbolPrimitives(std::list<std::shared_ptr<Primitive>>& receiver, std::int16_t value, bool includeFlag);
    /// Has the host redraw the element ('RFSH'); true when it reports no error.
    bool refresh() const;

    // ---- Element ----

    /// Answers the parameter part's height.
    double getHeight() const override;
    /// Switches the part when the two ComponentLinks differ, then the
    /// element's and the parameter part's changes.
    void applyChanges(const Element& modified, const Element& unchanged) override;
    /// Loads the user data, then the gables (bit 2) and the parameters (bit
    /// 4) from store, the host's memo, or (an unplaced element asked for its
    /// parameters) the part's defaults.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo holding the gables and the parameters, with mask bits 2
    /// and 4 for what it holds; null and 0 when a part fails.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- The parameter and gable parts ----

    /// Makes the element the default of its type, user data included.
    bool storeOwnerAsDefault() override;
    /// Fills the element reference of a parameter edit: the element type,
    /// then the element's Guid when it is placed and useDefault is false,
    /// else its host variation (and useDefault becomes true for an element
    /// that is not placed).
    void fillHostReference(API::ParameterEditTarget& record, bool& useDefault) const override;

protected:
    /// The part's fixed-size flag from the host's details of the part; false
    /// when the host cannot give them.
    static bool isFixedSizePart(std::int32_t partIndex);

    /// Fills record with the host's default settings of the type and, with
    /// withMemo, loads every memo part from the host's default memo; a
    /// zero-filled record when the host refuses the defaults.
    void takeHostDefaults(API::Element& record, bool withMemo);

    /// The element's library part.
    ComponentLink component;

private:
    mutable std::unique_ptr<ComponentSource> cachedSource;
};

}  // namespace orvanta
