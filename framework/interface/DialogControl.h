#pragma once

// The base of every framework control: the object bound to one or more items
// of a host dialog. It reads and changes its host items through the host
// dialog library, remembers the geometry it has seen or set, publishes the
// interface events of its items to its own subscribers, and tells its panel
// its kind code, how to make its host item and which observer serves it.

#include "attributes/TextStyle.h"
#include "interface/ControlLink.h"
#include "runtime/Publisher.h"
#include "foundation/ScreenPoint.h"
#include "foundation/String.h"
#include "runtime/Image.h"
#include "parameters/Setting.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace DG {
class Panel;
}

namespace orvanta {

class ControlObserver;
class RenderContext;

/// A control bound to host dialog items; item id -1 means not yet bound.
/// Rows, items and values are numbered from 0; the host counts from 1.
class DialogControl : public Publisher {
public:
    /// A control of link with the counts; when link has a panel and an item
    /// id other than -1 the control joins the panel, which owns it.
    DialogControl(const ControlLink& link, std::int16_t itemCount, std::int16_t valueCount);
    /// Copies the subscriptions, link, counts and stores; joins no panel.
    DialogControl(const DialogControl& other);
    DialogControl& operator=(const DialogControl&) = delete;
    ~DialogControl() override;

    /// Answers a new copy of the same class, sharing the host item.
    virtual std::unique_ptr<DialogControl> clone() const = 0;
    /// Answers the link of the item of index.
    virtual ControlLink getLink(std::int16_t index = 0) const;
    /// Answers the host dialog id of the panel, 0 without a panel.
    virtual std::int16_t getDialogId() const;
    /// Answers the item id of index (the one item for every index here).
    virtual std::int16_t getItemId(std::int16_t index = 0) const;
    /// Answers whether the item belongs to the control.
    virtual bool ownsItem(std::int16_t itemId) const;
    /// Answers the item's rectangle, remembering what it read (see the
    /// stored position and size).
    virtual ScreenRect getRect(std::int16_t index = 0);
    /// Answers the top-left corner of getRect.
    virtual ScreenPoint getPosition(std::int16_t index = 0);
    /// Answers (width, height) of getRect.
    virtual ScreenPoint getSize(std::int16_t index = 0);
    /// Answers the width of getRect.
    virtual std::int16_t getWidth(std::int16_t index = 0);
    /// Answers the height of getRect.
    virtual std::int16_t getHeight(std::int16_t index = 0);
    /// Answers whether the host item of index is enabled.
    virtual bool isEnabled(std::int16_t index = 0) const;
    /// Answers whether the host item of index is visible.
    virtual bool isVisible(std::int16_t index = 0) const;
    /// Answers the first selected index at or after from, or -1; 0 here.
    virtual std::int16_t getSelected(std::int16_t from = 0) const;
    /// Answers whether index is selected; false here.
    virtual bool isSelected(std::int16_t index) const;
    /// Answers 0 <= index < itemCount and 0 <= valueIndex < valueCount.
    virtual bool isValidIndex(std::int16_t index, std::int16_t valueIndex) const;
    /// Answers the value as a new setting owned by the caller, or null.
    virtual std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const = 0;
    /// Answers the text of a value; empty here.
    virtual String getText(std::int16_t index = 0, std::int16_t valueIndex = 0) const;
    /// Answers the icon of a value; the empty image here.
    virtual Image getIcon(std::int16_t index = 0, std::int16_t valueIndex = 0) const;
    /// Redraws the host item of index.
    virtual void redraw(std::int16_t index = 0);
    /// Answers the drawing context of an owner-drawn control; null here.
    virtual RenderContext* getRenderContext();
    /// Binds the control: one without a panel takes link's panel and stays
    /// unbound; a bound one is left alone; else it takes link's item id.
    virtual void bind(const ControlLink& link, std::int16_t index = 0);
    /// Gives an unbound control its item id; with a panel and a real id it
    /// joins the panel.
    virtual void setItemId(std::int16_t itemId, std::int16_t index = 0);
    /// Moves and sizes the item of index to rect.
    virtual void setRect(const ScreenRect& rect, std::int16_t index = 0);
    /// Moves the item of index to point.
    virtual void setPosition(const ScreenPoint& point, std::int16_t index = 0);
    /// Sizes the item of index to size (x width, y height).
    virtual void setSize(const ScreenPoint& size, std::int16_t index = 0);
    /// Sets the width, keeping the height.
    virtual void setWidth(std::int16_t width, std::int16_t index = 0);
    /// Sets the height, keeping the width.
    virtual void setHeight(std::int16_t height, std::int16_t index = 0);
    /// Shows or hides the host item of index.
    virtual void setVisible(bool show, std::int16_t index = 0);
    /// Enables or disables the host item of index.
    virtual void setEnabled(bool enable, std::int16_t index = 0);
    /// Stores the resize value (not acted on).
    virtual void setResizeValue(std::uint8_t value);
    /// Gives the host focus to the first item.
    virtual void setFocus();
    /// Moves the item of index by offset.
    virtual void moveBy(const ScreenPoint& offset, std::int16_t index = 0);
    /// Grows the item of index by delta.
    virtual void growBy(const ScreenPoint& delta, std::int16_t index = 0);
    /// Moves by offset and grows by sizeDelta in one host call.
    virtual void moveAndGrowBy(const ScreenPoint& sizeDelta, const ScreenPoint& offset, std::int16_t index = 0);
    /// Sets the host font flags of the first item.
    virtual void setFont(std::int32_t flags);
    /// Stores the counts and resizes the geometry stores; answers true.
    virtual bool setItemCount(std::int16_t itemCount, std::int16_t valueCount);
    /// Takes a value from setting.
    virtual void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) = 0;
    /// Sets the text of a value; nothing here.
    virtual void setText(const String& text, std::int16_t index = 0, std::int16_t valueIndex = 0);
    /// Sets the icon of a value; nothing here.
    virtual void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0);
    /// Sets the first item's font from style: the size bits for its size in
    /// points (0 below 1, 8 for 1 to 9, 4 for 10 and 11, 0 from 12) or'ed
    /// with its style value. Controls with entries of their own style the
    /// entry of a valid index.
    virtual void setTextStyle(const TextStyle& style, std::int16_t index = -1);
    /// Answers the control's kind code.
    virtual std::uint32_t getKind() const = 0;
    /// Answers a new observer for the controls of this kind, or null (here).
    virtual std::unique_ptr<ControlObserver> createObserver();
    /// Makes the host item object on panel; nothing here.
    virtual void attach(DG::Panel& panel);
    /// Drops the host item object; nothing here.
    virtual void detach();
    /// Answers whether a position is stored for index.
    virtual bool hasStoredPosition(std::int16_t index) const;
    /// Answers whether a size is stored for index.
    virtual bool hasStoredSize(std::int16_t index) const;
    /// Stores the position of index; an index out of range is ignored.
    virtual void storePosition(const ScreenPoint& point, std::int16_t index);
    /// Stores the size of index; an index out of range is ignored.
    virtual void storeSize(const ScreenPoint& size, std::int16_t index);

    /// Answers the first item's font as a style: flags masked with 0xF0 and
    /// the size for the size bits (11 pt for 4, 9 pt for 8, else 12 pt).
    TextStyle getTextStyle() const;
    /// Answers the stored position of index, (0, 0) when none.
    ScreenPoint getStoredPosition(std::int16_t index) const;
    /// Answers the stored size of index, (0, 0) when none.
    ScreenPoint getStoredSize(std::int16_t index) const;
    /// Answers the number of items.
    std::int16_t getItemCount() const { return itemCount; }
    /// Answers the number of values per item.
    std::int16_t getValueCount() const { return valueCount; }
    /// Answers the resize value.
    std::uint8_t getResizeValue() const { return resizeValue; }
    /// Answers the panel, or null.
    InterfacePanel* getPanel() const { return link.getPanel(); }

protected:
    /// Changes the counts and the stores without any host call.
    void resizeStores(std::int16_t itemCount, std::int16_t valueCount);

private:
    ScreenRect readHostRect(std::int16_t index) const;
    void moveAndGrowHost(const ScreenPoint& offset, const ScreenPoint& sizeDelta, std::int16_t index);
    std::int32_t readHostFont() const;

private:
    ControlLink link;
    std::int16_t itemCount;
    std::int16_t valueCount;
    std::uint8_t resizeValue = 0;
    std::vector<ScreenPoint> storedSizes;
    std::vector<ScreenPoint> storedPositions;
    std::vector<bool> sizeStored;
    std::vector<bool> positionStored;
};

}  // namespace orvanta
