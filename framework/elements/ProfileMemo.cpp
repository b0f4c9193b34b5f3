/*
 * Holds an optional profile polygon and a counts block on top of PolygonMemo. Its store step only
 * checks validity, and its load step reads nothing and clears the loaded flag, so the polygon is
 * set only through adoptProfilePolygon or setProfilePolygon.
 */
#include "elements/ProfileMemo.h"

namespace orvanta {

namespace {

constexpr double ValidityTolerance = 1e-5;

}  // namespace

ProfileMemo::ProfileMemo() = default;

ProfileMemo::ProfileMemo(const ProfileMemo& other)
    : PolygonMemo(other),
      profilePolygon(other.profilePolygon != nullptr ? std::make_unique<CadPolygon>(*other.profilePolygon) : nullptr)
{
}

ProfileMemo::~ProfileMemo() = default;

bool ProfileMemo::isPartValid() const
{
    // With no profile polygon the part always counts as valid.
    return profilePolygon == nullptr || profilePolygon->isValid(true, ValidityTolerance);
}

bool ProfileMemo::storeTo(MemoStore&) const
{
    return isPartValid();
}

bool ProfileMemo::loadFrom(MemoStore&)
{
    // Because the loaded flag is cleared here, every later ensureLoaded asks the host again.
    setLoaded(false);
    return false;
}

std::uint64_t ProfileMemo::getMemoMask() const
{
    return WholeMask;
}

API::PolygonHeader& ProfileMemo::getHostHeader(MemoStore&)
{
    return counts;
}

void ProfileMemo::adoptProfilePolygon(CadPolygon* profile)
{
    setLoaded(true);
    // Without this check, adopting the polygon already held would delete it while it is still
    // kept.
    if (profile != profilePolygon.get())
        profilePolygon.reset(profile);
}

void ProfileMemo::setProfilePolygon(const CadPolygon& profile)
{
    setLoaded(true);
    profilePolygon = std::make_unique<CadPolygon>(profile);
}

// Costs one host memo request per call on a placed shell: loadFrom never
// leaves the part loaded.
const CadPolygon* ProfileMemo::getProfilePolygon() const
{
    const_cast<ProfileMemo*>(this)->ensureLoaded(getMemoMask());
    return profilePolygon.get();
}

const CadPolygon* ProfileMemo::getProfilePolygonAlt() const
{
    return getProfilePolygon();
}

}  // namespace orvanta
