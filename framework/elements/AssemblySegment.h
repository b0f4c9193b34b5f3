#pragma once

// The assembly side of beam and column segments: how the segment takes its
// length (its scheme), its end cuts and profile override images, and the
// owning assembly whose path it takes its piece of.

#include "host/api/ElementRecords.h"
#include "attributes/ElementLink.h"
#include "geometry/PolyEdge.h"

#include <cstdint>
#include <memory>

class ProfileVectorImage;

namespace orvanta {

class AssemblyPath;

/// The assembly side of a segment. The owner is borrowed: it is set only
/// for segments that the owner's segment memo made, which the owner keeps
/// and deletes before itself; copies have no owner.
class AssemblySegment {
public:
    /// Zero scheme and cuts, no images, no owner.
    AssemblySegment();
    /// The segment of the memo records; profile (null for none) gives deep
    /// copies of its images.
    AssemblySegment(const API::SegmentCutRecord& beginCut, const API::SegmentCutRecord& endCut,
                    const API::SegmentSchemeRecord& scheme, const API::SegmentProfileRecord* profile);
    /// Copies the scheme, the cuts and deep copies of the images; the owner
    /// and the cached path piece are not copied.
    AssemblySegment(const AssemblySegment& other);
    AssemblySegment& operator=(const AssemblySegment&) = delete;
    /// Deletes the images and the cached path piece.
    virtual ~AssemblySegment();

    /// Answers the segment element's link.
    virtual const ElementLink& getLink() const = 0;
    /// Answers the owning assembly's link.
    virtual ElementLink getOwnerLink() const = 0;
    /// Answers the segment's host record from offset 128 on (structure kind,
    /// building material, profile).
    virtual const std::uint8_t* getSegmentData() const = 0;
    /// As the other form, for change.
    virtual std::uint8_t* getSegmentData() = 0;

    /// Answers the segment's piece of its assembly's path, owned by the
    /// caller: the cached piece, else the owner's, else read through the
    /// owner element (and cached); null when none can be found.
    std::unique_ptr<PolyEdge> getPathEdge();
    /// Answers the segment's piece of its assembly's path, or, when there is
    /// none, the default edge (both ends at the origin, axis (0, 0, 1)).
    PolyEdge getReferenceEdge();
    /// Answers a profile record of index with deep copies of the images;
    /// the caller owns the images.
    API::SegmentProfileRecord makeProfileRecord(std::int32_t index) const;

    /// Answers whether the segment has a fixed length.
    bool isFixedLength() const { return scheme.lengthKind == 0; }
    /// Answers the fixed length.
    double getFixedLength() const { return scheme.fixedLength; }
    /// Answers the proportion of the length left after the fixed segments.
    double getProportion() const { return scheme.proportion; }
    /// Answers the scheme record.
    const API::SegmentSchemeRecord& getScheme() const { return scheme; }
    /// Answers the cut at the start.
    const API::SegmentCutRecord& getBeginCut() const { return beginCut; }
    /// Answers the cut at the end.
    const API::SegmentCutRecord& getEndCut() const { return endCut; }
    /// Answers whether the segment holds a profile image.
    bool hasProfileImage() const { return profileImageA != nullptr || profileImageB != nullptr; }
    /// Answers the first profile image, or null.
    const ProfileVectorImage* getProfileImageA() const { return profileImageA; }
    /// Answers the second profile image, or null.
    const ProfileVectorImage* getProfileImageB() const { return profileImageB; }
    /// Answers the owning assembly, or null.
    AssemblyPath* getOwner() const { return owner; }
    /// Sets the owning assembly (borrowed).
    void setOwner(AssemblyPath* path) { owner = path; }

private:
    AssemblyPath* owner = nullptr;
    std::unique_ptr<PolyEdge> pathEdge;
    API::SegmentSchemeRecord scheme;
    API::SegmentCutRecord beginCut;
    API::SegmentCutRecord endCut;
    ProfileVectorImage* profileImageA = nullptr;
    ProfileVectorImage* profileImageB = nullptr;
};

}  // namespace orvanta
