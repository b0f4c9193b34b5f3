#pragma once

// A picture element (host element type 31): a picture placed in a box of the
// drawing. Its box is in its record, its picture in its picture memo part,
// which asks for and reports the whole memo mask.

#include "elements/Element.h"
#include "elements/RecordElement.h"
#include "elements/ImageMemo.h"
#include "host/api/DraftingRecords.h"
#include "host/api/ElementRecords.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Cube;

/// A picture element.
class ImageElement : public RecordElement<Element>, public ImageMemo {
public:
    /// The host element type of pictures.
    static constexpr std::int32_t HostType = API::PictureType;

    /// The factory: a new picture element of record and link for a record of
    /// type 31; null for any other.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// The picture element of link as record holds it; its picture not loaded.
    ImageElement(const API::Element& record, const ElementLink& link);
    /// A copy of the element, its picture and its record.
    ImageElement(const ImageElement& other);
    ImageElement& operator=(const ImageElement&) = delete;
    ~ImageElement() override;

    /// Answers a heap copy.
    Element* clone() const override;

    // ---- Added operations ----

    /// Answers a new cube of the picture's box (z 0), owned by the caller.
    virtual std::unique_ptr<Cube> getBox() const;
    /// Stores box's plan extent, each minimum at most its maximum.
    virtual void setBox(const Cube& box);
    /// Takes the host's default picture element, kind 4, header byte cleared.
    virtual void resetToDefaults();

    // ---- Element ----

    /// Answers the box's minimum corner (z 0).
    CadPoint getLocation() const override;
    /// Moves the box so that its minimum corner lands on location.
    void setLocation(const CadPoint& location) override;
    /// A zero-filled record with the picture's record copied in and the
    /// header filled from the link with its storey; header byte set when the
    /// picture part (loaded on demand) holds a picture.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the picture from store, or through the drawing (whole mask); an
    /// unplaced picture element's part counts as loaded without picture.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the picture (the whole mask when written, else 0);
    /// null when it cannot be written.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
};

}  // namespace orvanta
