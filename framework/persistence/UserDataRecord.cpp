/*
 * Holds the state shared by user-database records and ships the cut, edit and name children.
 * rename and setCut stamp the edit time only on a real change, while setEditTime stores a time as
 * given. makeChild and getChild build proxies bound to the members, so a read writes straight into
 * the record.
 */
#include "persistence/UserDataRecord.h"

#include <array>

#include "persistence/XMLDateTime.h"
#include "persistence/XMLTypeProxy.h"

namespace orvanta {

namespace {

// The position in this array is the child index, so makeChild and getChild both rely on the order
// cut, edit, name.
constexpr std::array<const char*, 3> childTags = {"cut", "edit", "name"};

// Edit times are written with their zone.
constexpr std::int32_t editTimeFormat = 3;

}  // namespace

UserDataRecord::UserDataRecord(const String& name) : name_(name), editTime_(!name.isEmpty()) {}

UserDataRecord::UserDataRecord(const UserDataRecord& other)
    : Shipping(other), ShippingAssembly(other), XMLShipping(other), XMLAssembly(other), name_(other.name_),
      editTime_(other.editTime_), useCount_(other.useCount_), cut_(other.cut_), status_(other.status_)
{
}

UserDataRecord::~UserDataRecord() = default;

bool UserDataRecord::equals(const UserDataRecord& other) const
{
    return name_ == other.name_ && editTime_ == other.editTime_ && cut_ == other.cut_;
}

bool UserDataRecord::differs(const UserDataRecord& other) const
{
    return !equals(other);
}

bool UserDataRecord::isBefore(const UserDataRecord& other) const
{
    if (name_ < other.name_)
        return true;
    if (name_ != other.name_)
        return false;
    if (editTime_ < other.editTime_)
        return true;
    if (editTime_ != other.editTime_)
        return false;
    // With equal names and edit times, this answers true only for a cut record against an uncut
    // one, so two records with the same cut flag are unordered.
    return cut_ && !other.cut_;
}

const String& UserDataRecord::getName() const
{
    return name_;
}

String UserDataRecord::getNameText() const
{
    return name_;
}

String UserDataRecord::getLabelText() const
{
    return name_;
}

const DateTime& UserDataRecord::getEditTime() const
{
    return editTime_;
}

bool UserDataRecord::isOlderThan(const UserDataRecord& other) const
{
    return editTime_ < other.editTime_;
}

bool UserDataRecord::isCut() const
{
    return cut_;
}

bool UserDataRecord::isBuiltIn() const
{
    return false;
}

bool UserDataRecord::isInUse() const
{
    return useCount_ > 0;
}

std::uint8_t UserDataRecord::getStatus() const
{
    return status_;
}

void UserDataRecord::rename(const String& text)
{
    // An unchanged name returns early, so a rename to the same text leaves the edit time as it
    // was.
    if (text == name_)
        return;
    touch();
    name_ = text;
}

void UserDataRecord::setCut(bool cut)
{
    if (cut == cut_)
        return;
    touch();
    cut_ = cut;
}

void UserDataRecord::setEditTime(const DateTime& time)
{
    editTime_ = time;
}

void UserDataRecord::touch()
{
    editTime_.setToNow();
}

void UserDataRecord::resetUseCount()
{
    useCount_ = 0;
}

void UserDataRecord::addUse()
{
    ++useCount_;
}

std::uint32_t UserDataRecord::releaseUse()
{
    // The guard makes a release without any use leave 0 instead of wrapping the unsigned count.
    if (useCount_ > 0)
        --useCount_;
    return useCount_;
}

void UserDataRecord::setStatus(std::uint8_t status)
{
    status_ = status;
}

std::unique_ptr<UserDataRecord> UserDataRecord::copy() const
{
    return clone();
}

std::uint64_t UserDataRecord::getChildCount() const
{
    return childTags.size();
}

ShippingPtr UserDataRecord::makeChild(std::uint64_t index, bool attributesOnly)
{
    switch (index) {
    case 0: {
        auto cut = std::make_unique<XMLTypeProxy<bool>>(&cut_, childTags[0], true);
        // The cut child is disabled while the flag is clear, so it is written only for a cut
        // record.
        cut->setEnabled(cut_);
        return cut;
    }
    case 1: {
        auto edit = std::make_unique<XMLDateTime>(editTime_, childTags[1], true);
        edit->setFormat(editTimeFormat);
        return edit;
    }
    case 2:
        // Answering null here marks the element as having element content, so it is never written
        // as an empty-element tag.
        if (attributesOnly)
            return nullptr;
        return std::make_unique<XMLTypeProxy<String>>(&name_, childTags[2]);
    default:
        return nullptr;
    }
}

ShippingPtr UserDataRecord::getChild(const String& tag, const String&)
{
    // Children found by tag are built as for a full element (attributesOnly false), so "name" is
    // found too.
    for (std::uint64_t index = 0; index < childTags.size(); ++index) {
        if (tag == childTags[index])
            return makeChild(index, false);
    }
    return nullptr;
}

void UserDataRecord::resetValue()
{
    // status_ is left untouched, so the transient status survives a reset.
    name_.clear();
    editTime_ = DateTime();
    cut_ = false;
    useCount_ = 0;
}

}  // namespace orvanta
