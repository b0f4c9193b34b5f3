/*
 * Implements the segment side's deep copies of its two profile images and the lookup of its piece
 * of the owning assembly's path. getPathEdge tries the cached piece first, then the borrowed
 * owner, then reads the owner element from the drawing. Only that last route fills the cache, and
 * every route hands the caller a fresh copy.
 */
#include "elements/AssemblySegment.h"

#include "host/vectorimage/ProfileVectorImage.h"
#include "elements/AssemblyPath.h"
#include "elements/Element.h"
#include "project/Drawing.h"

namespace orvanta {

namespace {

ProfileVectorImage* copyOf(const ProfileVectorImage* image)
{
    // A null image stays null, so copies of segments without images carry none.
    return image != nullptr ? new ProfileVectorImage(*image) : nullptr;
}

}  // namespace

AssemblySegment::AssemblySegment() = default;

AssemblySegment::AssemblySegment(const API::SegmentCutRecord& beginCut, const API::SegmentCutRecord& endCut,
                                 const API::SegmentSchemeRecord& scheme, const API::SegmentProfileRecord* profile)
    : scheme(scheme), beginCut(beginCut), endCut(endCut)
{
    if (profile != nullptr) {
        profileImageA = copyOf(profile->imageA);
        profileImageB = copyOf(profile->imageB);
    }
}

AssemblySegment::AssemblySegment(const AssemblySegment& other)
    : scheme(other.scheme), beginCut(other.beginCut), endCut(other.endCut), profileImageA(copyOf(other.profileImageA)),
      profileImageB(copyOf(other.profileImageB))
{
}

AssemblySegment::~AssemblySegment()
{
    delete profileImageA;
    delete profileImageB;
}

std::unique_ptr<PolyEdge> AssemblySegment::getPathEdge()
{
    if (pathEdge != nullptr)
        return std::make_unique<PolyEdge>(*pathEdge);
    // A piece built through the owner is not cached; it is built again on each call.
    if (owner != nullptr)
        return owner->build(getLink());
    Drawing* drawing = getLink().getDatabase();
    if (drawing == nullptr)
        return nullptr;
    // The element read here is freed on return, so only the built piece outlives it.
    const std::unique_ptr<Element> read(drawing->getElement(getOwnerLink()));
    const auto* path = dynamic_cast<const AssemblyPath*>(read.get());
    if (path == nullptr)
        return nullptr;
    std::unique_ptr<PolyEdge> built = path->build(getLink());
    if (built == nullptr)
        return nullptr;
    pathEdge = std::move(built);
    return std::make_unique<PolyEdge>(*pathEdge);
}

PolyEdge AssemblySegment::getReferenceEdge()
{
    const std::unique_ptr<PolyEdge> piece = getPathEdge();
    // Without a piece, a default-constructed edge is answered instead of null.
    return piece != nullptr ? *piece : PolyEdge();
}

API::SegmentProfileRecord AssemblySegment::makeProfileRecord(std::int32_t index) const
{
    API::SegmentProfileRecord record;
    record.segmentIndex = index;
    // Fresh copies are made on each call, so the record's images are independent of the segment's
    // and the caller must free them.
    record.imageA = copyOf(profileImageA);
    record.imageB = copyOf(profileImageB);
    return record;
}

}  // namespace orvanta
