#pragma once

// The segments of a beam or column as a memo part: four parallel host memo
// arrays (segment records, n + 1 cuts, n schemes and the profile records of
// the segments with images) read into an owned list of segment elements and
// written back. BeamSegmentMemo and ColumnSegmentMemo are its two forms.

#include "host/api/AssemblyRecords.h"
#include "host/vectorimage/ProfileVectorImage.h"
#include "attributes/ElementLink.h"
#include "elements/AssemblyPath.h"
#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/GableMemo.h"
#include "elements/Memo.h"
#include "elements/MemoStore.h"
#include "elements/DrawingPort.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class Drawing;

/// The segment memo part over segments of class Segment, which gives its
/// record size, memo field, mask bit and the text of the index failure.
template <class Segment>
class SegmentMemo : public Memo {
public:
    /// The segments, owned.
    using SegmentList = std::vector<std::unique_ptr<Segment>>;
    /// The mask bits of the part: the segment records, cuts, schemes and profiles.
    static constexpr std::uint64_t MemoMask =
        Segment::SegmentsBit | API::MemoSegmentCuts | API::MemoSegmentSchemes | API::MemoSegmentProfiles;

    /// No list, not loaded.
    SegmentMemo() = default;
    /// Clones every segment (the clones have no owner); no list stays none.
    SegmentMemo(const SegmentMemo& other) : Memo(other)
    {
        if (other.segments == nullptr)
            return;
        segments = std::make_unique<SegmentList>();
        segments->reserve(other.segments->size());
        for (const std::unique_ptr<Segment>& segment : *other.segments)
            segments->emplace_back(static_cast<Segment*>(segment->clone()));
    }
    SegmentMemo& operator=(const SegmentMemo&) = delete;
    /// Deletes the list and its segments.
    ~SegmentMemo() override = default;

    /// Always true.
    bool isPartValid() const override { return true; }

    /// Reads the list from store: segments are made only when the owner's
    /// database is known and the arrays agree (n segments, n + 1 cuts, n
    /// schemes); otherwise the list is empty. Always marks the part loaded.
    bool loadFrom(MemoStore& store) override
    {
        if (segments == nullptr)
            segments = std::make_unique<SegmentList>();
        segments->clear();
        setLoaded(true);
        const GSHandle records = Segment::segmentsOf(store);
        const GSHandle cuts = store.assemblySegmentCuts();
        const GSHandle schemes = store.assemblySegmentSchemes();
        const GSHandle profiles = store.assemblySegmentProfiles();
        const std::int32_t n = entriesIn(records, Segment::RecordSize);
        Drawing* database = getAssemblyLink().getDatabase();
        if (database == nullptr || n < 1 || entriesIn(cuts, sizeof(API::SegmentCutRecord)) != n + 1 ||
            entriesIn(schemes, sizeof(API::SegmentSchemeRecord)) != n)
            return true;
        const std::int32_t profileCount = entriesIn(profiles, sizeof(API::SegmentProfileRecord));
        const auto* cutData = reinterpret_cast<const API::SegmentCutRecord*>(*cuts);
        const auto* schemeData = reinterpret_cast<const API::SegmentSchemeRecord*>(*schemes);
        const auto* profileData =
            profileCount > 0 ? reinterpret_cast<const API::SegmentProfileRecord*>(*profiles) : nullptr;
        segments->reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) {
            const API::SegmentProfileRecord* profile = nullptr;
            for (std::int32_t p = 0; p < profileCount && profile == nullptr; ++p)
                if (profileData[p].segmentIndex == i)
                    profile = &profileData[p];
            API::SegmentRecord record;
            copyMemory(&record, *records + static_cast<std::size_t>(i) * Segment::RecordSize,
                       static_cast<std::int32_t>(Segment::RecordSize));
            auto segment =
                std::make_unique<Segment>(record, cutData[i], cutData[i + 1], schemeData[i], profile, database);
            segment->setOwner(getAssemblyPath());
            segments->push_back(std::move(segment));
        }
        return true;
    }

    /// Writes the list into store's four arrays (the profiles only when a
    /// segment has an image); false, with nothing written, when the part
    /// cannot be loaded, the list is empty or a segment's record fails.
    bool storeTo(MemoStore& store) const override
    {
        auto* self = const_cast<SegmentMemo*>(this);
        if (!self->ensureLoaded(getPartMask()) || segments == nullptr || segments->empty())
            return false;
        const auto n = static_cast<std::int32_t>(segments->size());
        std::int32_t k = 0;
        for (const std::unique_ptr<Segment>& segment : *segments)
            k += segment->hasProfileImage() ? 1 : 0;
        Arrays arrays;
        arrays.records = allocateHandle(n * static_cast<std::int32_t>(Segment::RecordSize));
        arrays.cuts = allocateHandle((n + 1) * static_cast<std::int32_t>(sizeof(API::SegmentCutRecord)));
        arrays.schemes = allocateHandle(n * static_cast<std::int32_t>(sizeof(API::SegmentSchemeRecord)));
        arrays.profiles = allocateHandle(k * static_cast<std::int32_t>(sizeof(API::SegmentProfileRecord)));
        auto* cuts = reinterpret_cast<API::SegmentCutRecord*>(*arrays.cuts);
        auto* schemes = reinterpret_cast<API::SegmentSchemeRecord*>(*arrays.schemes);
        auto* profiles = k > 0 ? reinterpret_cast<API::SegmentProfileRecord*>(*arrays.profiles) : nullptr;
        std::int32_t nextProfile = 0;
        for (std::int32_t j = 0; j < n; ++j) {
            const Segment& segment = *(*segments)[static_cast<std::size_t>(j)];
            const std::unique_ptr<API::Element> full = segment.makeHostElement();
            if (full == nullptr)
                return false;
            API::SegmentRecord record;
            record.header = full->header;
            record.segment = full->segment;
            copyMemory(*arrays.records + static_cast<std::size_t>(j) * Segment::RecordSize, &record,
                       static_cast<std::int32_t>(Segment::RecordSize));
            if (j == 0)
                cuts[0] = segment.getBeginCut();
            cuts[j + 1] = segment.getEndCut();
            schemes[j] = segment.getScheme();
            if (segment.hasProfileImage())
                profiles[nextProfile++] = segment.makeProfileRecord(j);
        }
        arrays.handTo(store, Segment::segmentsSlot(store), k > 0);
        return true;
    }

    /// Loads the gables and the segments of owner, an assembly: its user
    /// data, then the parts asked for and those not loaded, from store or
    /// from a memo fetched through owner's drawing (handed back in store);
    /// without a drawing or memo both parts are marked loaded, empty.
    void loadAssemblyMemo(Element& owner, GableMemo& gables, std::uint64_t mask, ElementMemoStore*& store)
    {
        owner.Element::loadMemo(mask, store);
        if (!Element::isBulkLoading()) {
            if (!gables.isLoaded() || !gables.isPartValid())
                mask |= GableMemo::MemoMask;
            if (!isLoaded() || !isPartValid())
                mask |= MemoMask;
        }
        if (store == nullptr) {
            DrawingPort* drawing = owner.getDrawingPort();
            API::ElementMemo* memo = drawing != nullptr ? drawing->getMemo(owner.getLink(), mask) : nullptr;
            if (memo == nullptr) {
                if ((mask & GableMemo::MemoMask) != 0)
                    gables.setLoaded(true);
                if ((mask & MemoMask) != 0)
                    setLoaded(true);
                return;
            }
            store = new ElementMemoStore(memo);
        }
        if ((mask & GableMemo::MemoMask) != 0)
            gables.loadFrom(*store);
        if ((mask & MemoMask) != 0)
            loadFrom(*store);
    }

    /// A new memo (the caller's) with the gables and the segments, mask
    /// reporting the parts written; null when either cannot be written, so
    /// an assembly without segments gives no memo.
    API::ElementMemo* makeAssemblyMemo(GableMemo& gables, std::uint64_t& mask) const
    {
        mask = 0;
        gables.ensureLoaded(GableMemo::MemoMask);
        auto store = std::make_unique<ElementMemoStore>();
        if (!gables.storeTo(*store) || !storeTo(*store))
            return nullptr;
        store->setBorrowed(true);
        if (store->gables() != nullptr)
            mask |= GableMemo::MemoMask;
        if (Segment::segmentsOf(*store) != nullptr)
            mask |= MemoMask;
        return store->getMemo();
    }

    /// Answers the owning element's link.
    virtual ElementLink getAssemblyLink() const = 0;
    /// Answers the owning element as the path its segments share out.
    virtual AssemblyPath* getAssemblyPath() = 0;
    /// Answers the part's host memo mask bits.
    virtual std::uint64_t getPartMask() const { return MemoMask; }

    /// Loads the part and answers the segment at index, kept by the part;
    /// null when it cannot be loaded. Throws TracedException "out_of_range"
    /// for an index at or past the count.
    Segment* getSegment(std::uint32_t index)
    {
        if (!ensureLoaded(getPartMask()) || segments == nullptr)
            return nullptr;
        if (index >= segments->size())
            throw TracedException("out_of_range", Segment::MemoIndexFailure);
        return (*segments)[index].get();
    }
    /// Loads the part and answers the number of segments; 0 without a list.
    std::uint32_t getSegmentCount()
    {
        ensureLoaded(getPartMask());
        return segments != nullptr ? static_cast<std::uint32_t>(segments->size()) : 0;
    }
    /// Answers the first segment whose link equals link, or null; does not load.
    Segment* findSegment(const ElementLink& link) const
    {
        if (segments != nullptr)
            for (const std::unique_ptr<Segment>& segment : *segments)
                if (segment->getLink() == link)
                    return segment.get();
        return nullptr;
    }
    /// Answers how many segments hold a profile image; does not load.
    std::uint32_t countProfiledSegments() const
    {
        std::uint32_t count = 0;
        if (segments != nullptr)
            for (const std::unique_ptr<Segment>& segment : *segments)
                count += segment->hasProfileImage() ? 1 : 0;
        return count;
    }
    /// Takes list as the segments (null for none) and marks the part loaded.
    void adoptSegments(std::unique_ptr<SegmentList> list)
    {
        segments = std::move(list);
        setLoaded(true);
    }

private:
    // The four arrays while they are filled: freed unless handed to a store.
    struct Arrays {
        GSHandle records = nullptr;
        GSHandle cuts = nullptr;
        GSHandle schemes = nullptr;
        GSHandle profiles = nullptr;

        ~Arrays()
        {
            if (profiles != nullptr) {
                const std::int32_t count = entriesIn(profiles, sizeof(API::SegmentProfileRecord));
                auto* data = reinterpret_cast<API::SegmentProfileRecord*>(*profiles);
                for (std::int32_t i = 0; i < count; ++i) {
                    delete data[i].imageA;
                    delete data[i].imageB;
                }
            }
            for (GSHandle* handle : {&records, &cuts, &schemes, &profiles})
                disposeHandle(*handle);
        }
        void handTo(MemoStore& store, GSHandle* recordsSlot, bool withProfiles)
        {
            disposeHandle(*recordsSlot);
            *recordsSlot = records;
            records = nullptr;
            disposeHandle(*store.assemblySegmentCutsSlot());
            *store.assemblySegmentCutsSlot() = cuts;
            cuts = nullptr;
            disposeHandle(*store.assemblySegmentSchemesSlot());
            *store.assemblySegmentSchemesSlot() = schemes;
            schemes = nullptr;
            if (withProfiles) {
                disposeHandle(*store.assemblySegmentProfilesSlot());
                *store.assemblySegmentProfilesSlot() = profiles;
                profiles = nullptr;
            }
        }
    };

    static std::int32_t entriesIn(GSHandle handle, std::size_t size)
    {
        return handle != nullptr ? getHandleSize(handle) / static_cast<std::int32_t>(size) : 0;
    }

    std::unique_ptr<SegmentList> segments;
};

}  // namespace orvanta
