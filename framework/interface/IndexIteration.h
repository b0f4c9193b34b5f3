#pragma once

// The iteration of the controls whose Nodes stand on their item indices (tab
// controls, pop-up menus, parameter lists): where begin and rbegin start for
// a mode, and the end.

#include "foundation/ViewIterator.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// begin, end and rbegin for Self, a control whose Node is made of (Self*,
/// index) with -1 past the end. The iterators are Self's iterator and
/// const_iterator (ViewIterators of its Node).
template <class Self>
class IndexIteration {
public:
    /// An iterator of mode (0, 1, 3 every item; 2 the selected ones; others none).
    auto begin(std::int32_t mode = 0) { return at(start(mode, false), mode); }
    /// A constant iterator of mode.
    auto begin(std::int32_t mode = 0) const { return typename Self::const_iterator(mutableSelf().begin(mode)); }
    /// The end.
    auto end() { return at(-1, 0); }
    /// The end.
    auto end() const { return typename Self::const_iterator(mutableSelf().end()); }
    /// The last item, or the last selected one for mode 2.
    auto rbegin(std::int32_t mode = 0) { return at(start(mode, true), mode); }
    /// A constant reverse start of mode.
    auto rbegin(std::int32_t mode = 0) const { return typename Self::const_iterator(mutableSelf().rbegin(mode)); }

protected:
    IndexIteration() = default;
    IndexIteration(const IndexIteration&) = default;
    IndexIteration& operator=(const IndexIteration&) = default;
    ~IndexIteration() = default;

private:
    Self& mutableSelf() const { return const_cast<Self&>(static_cast<const Self&>(*this)); }

    std::int16_t start(std::int32_t mode, bool reverse) const
    {
        const Self& self = static_cast<const Self&>(*this);
        const std::int16_t count = self.getItemCount();
        return iterationStart(count, mode, reverse, count > 0 && mode == 2 && !reverse ? self.getSelected(0) : -1,
                              [&self](std::int16_t index) { return self.isSelected(index); });
    }

    auto at(std::int16_t index, std::int32_t mode)
    {
        using Node = typename Self::Node;
        return typename Self::iterator(std::make_unique<Node>(&static_cast<Self&>(*this), index),
                                       storedIterationMode(mode));
    }
};

}  // namespace orvanta
