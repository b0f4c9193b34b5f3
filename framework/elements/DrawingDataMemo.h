#pragma once

// The drawing data of a drawing placed on a layout as a memo part: one
// opaque block of the host memo, copied in and out as it is.

#include "elements/Memo.h"
#include "host/gsroot/MemoryManager.h"

#include <cstdint>

namespace orvanta {

/// The drawing-data memo part.
class DrawingDataMemo : public Memo {
public:
    /// The host memo mask bit of the part.
    static constexpr std::uint64_t MemoMask = 0x800;

    /// No data, not loaded.
    DrawingDataMemo() = default;
    /// Holds a copy of other's data (none when it has none) and copies the
    /// loaded flag.
    DrawingDataMemo(const DrawingDataMemo& other);
    /// As the copy constructor.
    DrawingDataMemo& operator=(const DrawingDataMemo& other);
    /// Disposes the data.
    ~DrawingDataMemo() override;

    /// Always true.
    bool isPartValid() const override;
    /// Loads the part, then puts a copy of its data into store's drawing
    /// data (nothing without data). False when the data cannot be copied.
    bool storeTo(MemoStore& store) const override;
    /// Replaces the data by a copy of store's drawing data (none when the
    /// memo has none) and marks the part loaded; false, with the part not
    /// loaded, when it cannot be copied.
    bool loadFrom(MemoStore& store) override;
    /// Answers the part's host memo mask, 0x800.
    virtual std::uint64_t getPartMask() const;

    /// Loads the part and answers its data (kept by the part); null without.
    GSHandle getDrawingData();
    /// Takes data over (disposing the held data) and marks the part loaded.
    void setDrawingData(GSHandle data);
    /// Disposes the held data; the part then holds none.
    void clearDrawingData();

private:
    GSHandle data = nullptr;
};

}  // namespace orvanta
