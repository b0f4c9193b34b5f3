#pragma once

// The members of one kind held by a curtain wall (or a segment) as a memo
// part: the host memo field holds the member records back to back; loading
// turns every whole record into a member element, storing turns the members
// back into records. FrameMemo, PanelMemo ... are its named forms.

#include "attributes/ElementLink.h"
#include "elements/Memo.h"
#include "elements/MemoStore.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace orvanta {

/// The member part over members of class Member, which gives the record
/// size, the memo field, its mask bit and the text of the index failure.
template <class Member>
class MemberMemo : public Memo {
public:
    /// The members, owned.
    using MemberList = std::vector<std::unique_ptr<Member>>;
    /// The host memo mask bit of the part.
    static constexpr std::uint64_t MemoMask = Member::MemoBit;

    /// No list, not loaded.
    MemberMemo() = default;
    /// Clones every member; no list stays none.
    MemberMemo(const MemberMemo& other) : Memo(other)
    {
        if (other.members == nullptr)
            return;
        members = std::make_unique<MemberList>();
        members->reserve(other.members->size());
        for (const std::unique_ptr<Member>& member : *other.members)
            members->emplace_back(static_cast<Member*>(member->clone()));
    }
    MemberMemo& operator=(const MemberMemo&) = delete;
    /// Deletes the list and its members.
    ~MemberMemo() override = default;

    /// Always true.
    bool isPartValid() const override { return true; }
    /// Answers the link of the element that holds the part.
    virtual ElementLink getHolderLink() const = 0;
    /// Answers the part's mask bit.
    virtual std::uint64_t getMask() const { return MemoMask; }

    /// Rebuilds the list from store: one member per whole record of the
    /// field, in record order, in the holder's database. Answers true.
    bool loadFrom(MemoStore& store) override
    {
        if (members == nullptr)
            members = std::make_unique<MemberList>();
        members->clear();
        const GSHandle records = Member::recordsOf(store);
        Drawing* database = getHolderLink().getDatabase();
        const std::int32_t count = records != nullptr ? getHandleSize(records) / Member::RecordSize : 0;
        members->reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            typename Member::Record entry;
            std::memcpy(static_cast<void*>(&entry), *records + static_cast<std::size_t>(i) * Member::RecordSize,
                        sizeof entry);
            members->push_back(std::make_unique<Member>(entry, database));
        }
        setLoaded(true);
        return true;
    }

    /// Writes the members' records into the field (null without members or
    /// when a member gives no record). Answers true unless members were
    /// held and the field stayed null.
    bool storeTo(MemoStore& store) const override
    {
        auto* self = const_cast<MemberMemo*>(this);
        self->ensureLoaded(getMask());
        GSHandle block = nullptr;
        const bool any = isLoaded() && members != nullptr && !members->empty();
        if (any) {
            block = allocateHandle(static_cast<std::int32_t>(members->size()) * Member::RecordSize);
            std::size_t at = 0;
            for (const std::unique_ptr<Member>& member : *members) {
                const std::unique_ptr<API::Element> full = member->makeHostElement();
                if (full == nullptr) {
                    disposeHandle(block);
                    break;
                }
                const typename Member::Record entry = Member::recordOf(*full);
                std::memcpy(*block + at, &entry, sizeof entry);
                at += sizeof entry;
            }
        }
        GSHandle* slot = Member::slotOf(store);
        disposeHandle(*slot);
        *slot = block;
        return !any || block != nullptr;
    }

protected:
    /// Loads the part and answers the number of members; 0 without a list.
    std::uint32_t countMembers()
    {
        ensureLoaded(getMask());
        return members != nullptr ? static_cast<std::uint32_t>(members->size()) : 0;
    }
    /// Loads the part and answers the member at index, kept by the part;
    /// null when it cannot be loaded. Throws "out_of_range" with the
    /// member's text for an index at or past the count.
    Member* memberAt(std::uint32_t index)
    {
        if (!ensureLoaded(getMask()) || members == nullptr)
            return nullptr;
        if (index >= members->size())
            throw TracedException("out_of_range", Member::IndexFailure);
        return (*members)[index].get();
    }

    /// The members, null until the first load.
    std::unique_ptr<MemberList> members;
};

}  // namespace orvanta
