#pragma once

// The memo part of a shell: the element polygon of its base and the shell's
// profile polygon. The part holds both with their accessors; it takes
// nothing from the host memo and writes nothing into it.

#include "elements/PolygonMemo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The shell's memo part.
class ProfileMemo : public PolygonMemo {
public:
    /// The mask the part asks the host for: the whole memo.
    static constexpr std::uint64_t WholeMask = 0x3fffffffbfffffffULL;

    /// No polygons, zero counts, not loaded.
    ProfileMemo();
    /// Copies the element polygon and holds its own copy of the profile
    /// polygon (none when other has none).
    ProfileMemo(const ProfileMemo& other);
    ProfileMemo& operator=(const ProfileMemo&) = delete;
    /// Deletes the profile polygon (the base the element polygon).
    ~ProfileMemo() override;

    /// True when there is no profile polygon or it is valid.
    bool isPartValid() const override;
    /// Writes nothing; answers isPartValid.
    bool storeTo(MemoStore& store) const override;
    /// Marks the part not loaded and answers false: nothing is read from the
    /// host memo, so the next access asks the host again.
    bool loadFrom(MemoStore& store) override;
    /// Answers the whole memo's mask.
    std::uint64_t getMemoMask() const override;
    /// Answers the part's own counts block.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;

    /// Marks the part loaded and takes profile (null allowed) as the profile
    /// polygon, deleting the held one unless it is the same.
    virtual void adoptProfilePolygon(CadPolygon* profile);
    /// Marks the part loaded and holds a copy of profile.
    virtual void setProfilePolygon(const CadPolygon& profile);

    /// Loads the part when needed and answers the profile polygon (kept by
    /// the part), null without one.
    const CadPolygon* getProfilePolygon() const;
    /// As getProfilePolygon.
    const CadPolygon* getProfilePolygonAlt() const;

private:
    std::unique_ptr<CadPolygon> profilePolygon;
    API::PolygonHeader counts{};
};

}  // namespace orvanta
