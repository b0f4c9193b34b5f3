#pragma once

// The process-wide switch of how much of an element's memo a drawing reads
// when it makes the element.

namespace orvanta {

/// True by default: memo parts are read as the element loading rules say.
/// While false, every element a drawing makes (getElement, walks) comes with
/// its whole memo loaded, also while the bulk-load flag is set.
extern bool deferMemoLoading;

/// Sets deferMemoLoading for its lifetime and puts the earlier value back.
class MemoLoadingScope {
public:
    /// Sets the switch to defer.
    explicit MemoLoadingScope(bool defer) : previous(deferMemoLoading) { deferMemoLoading = defer; }
    /// Puts the earlier value back.
    ~MemoLoadingScope() { deferMemoLoading = previous; }

    MemoLoadingScope(const MemoLoadingScope&) = delete;
    MemoLoadingScope& operator=(const MemoLoadingScope&) = delete;

private:
    bool previous;
};

}  // namespace orvanta
