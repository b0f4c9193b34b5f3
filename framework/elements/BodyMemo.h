#pragma once

// The bodies of a free form and the finishes of their materials as a memo
// part. The finish accessors carry "At" in their names, since an element's
// role getter and setter of surfaces already bear the plain names. The part holds the lists and their accessors; it takes nothing from
// the host memo and writes nothing into it.

#include "elements/Element3D.h"
#include "elements/FinishLookup.h"
#include "elements/Memo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class Finish;

/// The body memo part.
class BodyMemo : public Memo, public FinishLookup {
public:
    /// The finish index records (low 16 bits the index, high 16 bits the
    /// overridden mark).
    using FinishList = std::vector<std::int32_t>;

    /// The mask the part asks the host for: the whole memo.
    static constexpr std::uint64_t MemoMask = 0x3fffffffbfffffffULL;

    /// No body list, an empty finish list, not loaded.
    BodyMemo();
    /// Shares other's body and finish lists (the pointers are copied, not
    /// the lists) and copies the loaded state.
    BodyMemo(const BodyMemo& other) = default;
    BodyMemo& operator=(const BodyMemo&) = delete;
    /// Releases both lists; the last owner frees them.
    ~BodyMemo() override;

    /// Does nothing.
    virtual void resetPart();
    /// Always true.
    bool isPartValid() const override;
    /// Makes sure the part is loaded (which asks the host for the memo),
    /// writes nothing and answers true.
    bool storeTo(MemoStore& store) const override;
    /// Releases the body list, keeps the finish list, marks the part not
    /// loaded and answers false: nothing is read from the host memo, so the
    /// next access asks the host again.
    bool loadFrom(MemoStore& store) override;

    /// Answers the number of bodies (0 without a body list).
    virtual std::uint32_t getBodyCount() const;
    /// Answers the body data at index; throws "out_of_range"
    /// ("BodyMemo::getBody") at or beyond the count.
    virtual std::shared_ptr<Body::Data> getBody(std::uint32_t index) const;
    /// Answers the shared body list (null when there is none).
    virtual std::shared_ptr<Element3D::BodyDataList> getBodies() const;
    /// Answers the number of finish records.
    virtual std::int32_t getFinishCount() const;
    /// Answers the finish of the record at index; throws "out_of_range"
    /// ("BodyMemo::getFinish") for a negative index or one past the end.
    virtual Finish getFinishAt(std::int32_t index) const;
    /// Stores finish's index record at index; throws "out_of_range"
    /// ("BodyMemo::setFinish") for a negative index or one past the end.
    virtual void setFinishAt(const Finish& finish, std::int32_t index);
    /// Answers the part's mask, the whole memo.
    virtual std::uint64_t getMask() const;

    /// Answers the shared finish list (never null), for whoever fills it.
    std::shared_ptr<FinishList> getFinishes() const { return finishes; }

    /// The finish of a 3D material index (signed 16 bits); a default surface
    /// for an index the list does not have, since faces ask for any index.
    Finish findFinish(std::int16_t index) const override;

private:
    std::shared_ptr<Element3D::BodyDataList> bodies;
    std::shared_ptr<FinishList> finishes;
};

}  // namespace orvanta
