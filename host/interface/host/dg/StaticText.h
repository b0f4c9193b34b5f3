#pragma once

// Static texts (left, centre and right aligned) and what they tell their
// observers. A double click tells a click first, then the double click.

#include "host/dg/DialogItem.h"

namespace DG {

/// The notification that a static text was clicked.
struct StaticTextClickEvent {
    Item source;
};

/// The notification that a static text was double-clicked.
struct StaticTextDoubleClickEvent {
    Item source;
};

/// A left-aligned static text.
class LeftText : public DialogItem {
public:
    LeftText(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::LeftText) {}
};

/// A centred static text.
class CenterText : public DialogItem {
public:
    CenterText(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::CenterText) {}
};

/// A right-aligned static text.
class RightText : public DialogItem {
public:
    RightText(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::RightText) {}
};

/// Told when a static text is clicked.
class StaticTextObserver : public virtual ItemObserver {
public:
    /// The user clicked the text.
    virtual void StaticTextClicked(const StaticTextClickEvent& /*event*/) {}
    /// The user double-clicked the text (after its click).
    virtual void StaticTextDoubleClicked(const StaticTextDoubleClickEvent& /*event*/) {}
};

}  // namespace DG
