#pragma once

// An element record as the stand-in project keeps it. Requests hand out the
// full record, one part per element kind, but a host stores each element at
// the size its type needs: here the header and only the parts that differ
// from a new record's, mostly the one of the element's type.

#include "host/api/ElementRecords.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace API {

/// Takes into stored the bytes of given whose mask bytes are non-zero (all of
/// them without a mask); the element's identity and the host's own values stay.
void mergeRecord(Element& stored, const Element& given, const Element* mask);

namespace recordparts {

template <auto Member>
struct Tag {
};

template <typename Member>
struct MemberOf;

template <typename Part>
struct MemberOf<Part Element::*> {
    using Type = Part;
};

/// The parts of Element in their order; a part's kind is its place here.
template <auto... Members>
struct List {
    static constexpr std::size_t count = sizeof...(Members);

    template <auto Member>
    static constexpr std::size_t kindOf()
    {
        std::size_t kind = 0;
        std::size_t found = count;
        ((found = std::is_same_v<Tag<Member>, Tag<Members>> ? kind : found, ++kind), ...);
        return found;
    }
};

using Parts =
    List<&Element::object, &Element::opening, &Element::joinery, &Element::skylight, &Element::sectionElement,
         &Element::cutPlane, &Element::wall, &Element::column, &Element::beam, &Element::segment, &Element::slab,
         &Element::roof, &Element::zone, &Element::label, &Element::linearDimension, &Element::levelDimension,
         &Element::angularDimension, &Element::radialDimension, &Element::circle, &Element::hatch, &Element::hotspot,
         &Element::line, &Element::polyline, &Element::text, &Element::spline, &Element::picture, &Element::penetration,
         &Element::freeForm, &Element::shell, &Element::placedDrawing, &Element::mesh, &Element::curtainWall,
         &Element::cwSegment, &Element::cwFrame, &Element::cwPanel, &Element::cwJunction, &Element::cwAccessory>;

}  // namespace recordparts

/// The header of an element record and those of its parts whose bytes differ
/// from a new record's. It gives back the full record byte for byte as it was
/// given, padding included: a part is held with the bytes up to the next one.
class StoredRecord {
public:
    /// Changed in place as the full record's header was.
    ElementHeader header;

    /// A new record: blank()'s.
    StoredRecord();
    explicit StoredRecord(const Element& record);
    StoredRecord(const StoredRecord& other);
    StoredRecord(StoredRecord&& other) noexcept;
    StoredRecord& operator=(const StoredRecord& other);
    StoredRecord& operator=(StoredRecord&& other) noexcept;
    ~StoredRecord();

    /// The record a new element starts from (padding bytes zero); a part not
    /// held is its part.
    static const Element& blank();

    /// Answers the full record.
    Element full() const;
    /// Writes the full record over record.
    void copyTo(Element& record) const;
    /// Keeps record: its header and the parts that differ from blank()'s.
    /// On failure the record stays as it was.
    void assign(const Element& record);
    /// Merges given under mask as mergeRecord does on the full record; a part
    /// whose mask bytes are all zero is not touched. On failure the record
    /// stays as it was.
    void merge(const Element& given, const Element* mask);
    /// Lets go of the parts that hold blank()'s bytes again.
    void trim();
    /// Answers how many parts are held.
    std::size_t heldParts() const { return held.size(); }

    /// A part by its member of Element. The changeable one is made from
    /// blank()'s on first use; the constant one answers blank()'s part while
    /// none is held. A reference stays valid until the next assign, merge,
    /// trim or assignment, which may let the part go.
    template <auto Member>
    typename recordparts::MemberOf<decltype(Member)>::Type& part()
    {
        using Part = typename recordparts::MemberOf<decltype(Member)>::Type;
        return *std::launder(reinterpret_cast<Part*>(hold(kindOf<Member>())));
    }
    template <auto Member>
    const typename recordparts::MemberOf<decltype(Member)>::Type& part() const
    {
        using Part = typename recordparts::MemberOf<decltype(Member)>::Type;
        const std::byte* bytes = find(kindOf<Member>());
        return bytes == nullptr ? blank().*Member : *std::launder(reinterpret_cast<const Part*>(bytes));
    }

    ObjectPart& object() { return part<&Element::object>(); }
    const ObjectPart& object() const { return part<&Element::object>(); }
    OpeningPart& opening() { return part<&Element::opening>(); }
    const OpeningPart& opening() const { return part<&Element::opening>(); }
    JoineryPart& joinery() { return part<&Element::joinery>(); }
    const JoineryPart& joinery() const { return part<&Element::joinery>(); }
    SkylightPart& skylight() { return part<&Element::skylight>(); }
    const SkylightPart& skylight() const { return part<&Element::skylight>(); }
    SectionElementPart& sectionElement() { return part<&Element::sectionElement>(); }
    const SectionElementPart& sectionElement() const { return part<&Element::sectionElement>(); }
    CutPlanePart& cutPlane() { return part<&Element::cutPlane>(); }
    const CutPlanePart& cutPlane() const { return part<&Element::cutPlane>(); }
    WallPart& wall() { return part<&Element::wall>(); }
    const WallPart& wall() const { return part<&Element::wall>(); }
    ColumnPart& column() { return part<&Element::column>(); }
    const ColumnPart& column() const { return part<&Element::column>(); }
    BeamPart& beam() { return part<&Element::beam>(); }
    const BeamPart& beam() const { return part<&Element::beam>(); }
    SegmentPart& segment() { return part<&Element::segment>(); }
    const SegmentPart& segment() const { return part<&Element::segment>(); }
    SlabPart& slab() { return part<&Element::slab>(); }
    const SlabPart& slab() const { return part<&Element::slab>(); }
    RoofPart& roof() { return part<&Element::roof>(); }
    const RoofPart& roof() const { return part<&Element::roof>(); }
    ZonePart& zone() { return part<&Element::zone>(); }
    const ZonePart& zone() const { return part<&Element::zone>(); }
    LabelPart& label() { return part<&Element::label>(); }
    const LabelPart& label() const { return part<&Element::label>(); }
    LinearDimensionPart& linearDimension() { return part<&Element::linearDimension>(); }
    const LinearDimensionPart& linearDimension() const { return part<&Element::linearDimension>(); }
    LevelDimensionPart& levelDimension() { return part<&Element::levelDimension>(); }
    const LevelDimensionPart& levelDimension() const { return part<&Element::levelDimension>(); }
    AngularDimensionPart& angularDimension() { return part<&Element::angularDimension>(); }
    const AngularDimensionPart& angularDimension() const { return part<&Element::angularDimension>(); }
    RadialDimensionPart& radialDimension() { return part<&Element::radialDimension>(); }
    const RadialDimensionPart& radialDimension() const { return part<&Element::radialDimension>(); }
    CirclePart& circle() { return part<&Element::circle>(); }
    const CirclePart& circle() const { return part<&Element::circle>(); }
    HatchPart& hatch() { return part<&Element::hatch>(); }
    const HatchPart& hatch() const { return part<&Element::hatch>(); }
    HotspotPart& hotspot() { return part<&Element::hotspot>(); }
    const HotspotPart& hotspot() const { return part<&Element::hotspot>(); }
    LinePart& line() { return part<&Element::line>(); }
    const LinePart& line() const { return part<&Element::line>(); }
    PolylinePart& polyline() { return part<&Element::polyline>(); }
    const PolylinePart& polyline() const { return part<&Element::polyline>(); }
    TextPart& text() { return part<&Element::text>(); }
    const TextPart& text() const { return part<&Element::text>(); }
    SplinePart& spline() { return part<&Element::spline>(); }
    const SplinePart& spline() const { return part<&Element::spline>(); }
    PicturePart& picture() { return part<&Element::picture>(); }
    const PicturePart& picture() const { return part<&Element::picture>(); }
    PenetrationPart& penetration() { return part<&Element::penetration>(); }
    const PenetrationPart& penetration() const { return part<&Element::penetration>(); }
    FreeFormPart& freeForm() { return part<&Element::freeForm>(); }
    const FreeFormPart& freeForm() const { return part<&Element::freeForm>(); }
    ShellPart& shell() { return part<&Element::shell>(); }
    const ShellPart& shell() const { return part<&Element::shell>(); }
    PlacedDrawingPart& placedDrawing() { return part<&Element::placedDrawing>(); }
    const PlacedDrawingPart& placedDrawing() const { return part<&Element::placedDrawing>(); }
    MeshPart& mesh() { return part<&Element::mesh>(); }
    const MeshPart& mesh() const { return part<&Element::mesh>(); }
    CurtainWallPart& curtainWall() { return part<&Element::curtainWall>(); }
    const CurtainWallPart& curtainWall() const { return part<&Element::curtainWall>(); }
    CWSegmentPart& cwSegment() { return part<&Element::cwSegment>(); }
    const CWSegmentPart& cwSegment() const { return part<&Element::cwSegment>(); }
    CWFramePart& cwFrame() { return part<&Element::cwFrame>(); }
    const CWFramePart& cwFrame() const { return part<&Element::cwFrame>(); }
    CWPanelPart& cwPanel() { return part<&Element::cwPanel>(); }
    const CWPanelPart& cwPanel() const { return part<&Element::cwPanel>(); }
    CWJunctionPart& cwJunction() { return part<&Element::cwJunction>(); }
    const CWJunctionPart& cwJunction() const { return part<&Element::cwJunction>(); }
    CWAccessoryPart& cwAccessory() { return part<&Element::cwAccessory>(); }
    const CWAccessoryPart& cwAccessory() const { return part<&Element::cwAccessory>(); }

private:
    template <auto Member>
    static constexpr std::size_t kindOf()
    {
        constexpr std::size_t kind = recordparts::Parts::kindOf<Member>();
        static_assert(kind < recordparts::Parts::count, "not a part of Element");
        return kind;
    }

    /// A part's bytes, the part living at their start.
    struct Held {
        std::uint8_t kind = 0;
        std::unique_ptr<std::byte[]> bytes;
    };
    /// By kind.
    std::vector<Held> held;

    /// Merges given under a mask that leaves some bytes, the header included.
    void mergeSome(const Element& given, const Element& mask);
    /// Answers the held part of a kind, made from blank()'s when there is none.
    std::byte* hold(std::size_t kind);
    /// Answers the held part of a kind, or null.
    const std::byte* find(std::size_t kind) const;
    /// Answers whether a held part holds blank()'s bytes.
    static bool isBlank(const Held& part);
};

}  // namespace API
