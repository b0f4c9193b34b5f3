#pragma once

// A layout subset of the layout book: a folder that carries the host's subset
// settings, made (with the host's defaults) only when first asked for.

#include "project/NavigationFolder.h"

#include <memory>

namespace orvanta {

/// A layout subset.
class LayoutSubset : public NavigationFolder {
public:
    /// The item type of layout subsets.
    static constexpr std::int32_t SubsetType = 18;

    /// The subset of a host record (map 4), without settings.
    explicit LayoutSubset(const API::NavigatorItem& record) : NavigationFolder(record, LayoutMapNumber) {}
    /// A new subset named name, not yet in the host, with the host's default
    /// settings ('GSSD') carrying the name (UTF-16, at most 127 characters).
    explicit LayoutSubset(const String& name);
    /// A copy sharing the settings.
    LayoutSubset* clone() const override { return new LayoutSubset(*this); }
    /// Answers 4.
    std::int32_t getMap() const override { return LayoutMapNumber; }

    /// Takes all of subset into the settings (made first when absent).
    virtual void setSubSet(const API::SubSet& subset);
    /// Copies the settings (made first when absent) into subset; answers true.
    virtual bool getSubSet(API::SubSet& subset);
    /// Makes the settings, zeroed with the host's defaults, when there are
    /// none; answers true.
    bool makeSubSet();
    /// Answers whether the subset has its settings.
    bool hasSubSet() const { return subset != nullptr; }

private:
    std::shared_ptr<API::SubSet> subset;
};

}  // namespace orvanta
