#pragma once

// The value kinds of the attribute list's simple items and the observers
// they report to: numbers (real, integer, length), attribute choosers (line
// type, material, fill, pen), texts with suggestions, choices, check boxes.
// Each kind reports a user's change to the observers of its own kind; the
// selection item observer is a part of the text and real item observers.

#include "host/vbal/AttributeListItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VBAL {

class APIAttributeSetProvider;

// ---- Observers ---------------------------------------------------------------

/// Told when the user chooses another entry of a selection item.
class APIAttributeListSelectionItemObserver : public virtual APIAttributeListItemObserver {
public:
    /// The chosen entry changed.
    virtual void SelectionItemChanged(const APIAttributeListItemChangeEvent& /*event*/) {}
};

/// Told when the user changes a text item.
class APIAttributeListTextItemObserver : public virtual APIAttributeListSelectionItemObserver {
public:
    /// The text changed.
    virtual void TextItemChanged(const APIAttributeListItemChangeEvent& /*event*/) {}
};

/// Told when the user changes a number item (real, integer or length).
class APIAttributeListRealItemObserver : public virtual APIAttributeListSelectionItemObserver {
public:
    /// The number changed.
    virtual void RealItemChanged(const APIAttributeListItemChangeEvent& /*event*/) {}
};

/// Told when the user toggles a check item.
class APIAttributeListCheckItemObserver : public virtual APIAttributeListItemObserver {
public:
    /// The check changed.
    virtual void CheckItemChanged(const APIAttributeListItemChangeEvent& /*event*/) {}
};

/// Told when the user chooses another pen.
class APIAttributeListPenItemObserver : public virtual APIAttributeListItemObserver {
public:
    /// The pen changed.
    virtual void PenItemChanged(const APIAttributeListItemChangeEvent& /*event*/) {}
};

/// Told when the user chooses another fill.
class APIAttributeListFillItemObserver : public virtual APIAttributeListItemObserver {
public:
    /// The fill changed.
    virtual void FillItemChanged(const APIAttributeListItemChangeEvent& /*event*/) {}
};

/// Told when the user chooses another material (surface).
class APIAttributeListMaterialItemObserver : public virtual APIAttributeListItemObserver {
public:
    /// The material changed.
    virtual void MaterialItemChanged(const APIAttributeListItemChangeEvent& /*event*/) {}
};

/// Told when the user chooses another line type.
class APIAttributeListLineTypeItemObserver : public virtual APIAttributeListItemObserver {
public:
    /// The line type changed.
    virtual void LineTypeItemChanged(const APIAttributeListItemChangeEvent& /*event*/) {}
};

/// Told when the user presses a button item (the stand-in shows none).
class APIAttributeListButtonItemObserver : public virtual APIAttributeListItemObserver {
public:
    /// The button was pressed.
    virtual void ButtonItemClicked(const APIAttributeListItemChangeEvent& /*event*/) {}
};

// ---- Numbers -----------------------------------------------------------------

/// A number field with bounds; the user's entry is kept within them.
class APIAttributeListRealItem : public APIAttributeListSimpleItem {
public:
    /// A field named name with icon, bounds minValue..maxValue, value, the
    /// three flags and the unit text kept as given.
    APIAttributeListRealItem(const GS::UniString& name, const DG::Icon& icon, double minValue, double maxValue,
                             double value, bool editable, bool showUnit, bool percent, const GS::UniString& unit);
    /// Answers the value.
    double GetValue() const { return value; }
    /// Sets the value as given (the program is not bounded).
    void SetValue(double number) { value = number; }
    /// Answers the lower bound.
    double GetMinValue() const { return minValue; }
    /// Answers the upper bound.
    double GetMaxValue() const { return maxValue; }
    /// Attaches observer.
    void Attach(APIAttributeListRealItemObserver& observer) { AttachObserver(observer); }
    /// Detaches observer.
    void Detach(APIAttributeListRealItemObserver& observer) { DetachObserver(observer); }
    /// "real".
    const char* GetKindName() const override { return "real"; }
    /// The number in its shortest form.
    std::string DescribeValue() const override;
    /// Takes a whole decimal number, clamped to the bounds.
    bool EnterValue(const std::string& text) override;

protected:
    /// Tells a real item observer.
    void Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event) override;

private:
    double minValue;
    double maxValue;
    double value;
};

/// An integer field (its number is kept as the user entered it).
class APIAttributeListIntItem : public APIAttributeListRealItem {
public:
    using APIAttributeListRealItem::APIAttributeListRealItem;
    /// "int".
    const char* GetKindName() const override { return "int"; }
};

/// A length field.
class APIAttributeListLengthItem : public APIAttributeListRealItem {
public:
    using APIAttributeListRealItem::APIAttributeListRealItem;
    /// "length".
    const char* GetKindName() const override { return "length"; }
};

// ---- Attribute choosers ----------------------------------------------------

/// The base of the attribute choosers: an attribute index.
class APIAttributeListAttributeItem : public APIAttributeListSimpleItem {
public:
    /// A chooser named name with icon over provider (may be null) of subType showing index.
    APIAttributeListAttributeItem(const GS::UniString& name, const DG::Icon& icon,
                                  const APIAttributeSetProvider* provider, std::int32_t subType, std::int32_t index);
    /// Answers the sub type given at construction.
    std::int32_t GetSubType() const { return subType; }
    /// The index.
    std::string DescribeValue() const override { return std::to_string(index); }
    /// Takes a whole decimal index the kind can hold.
    bool EnterValue(const std::string& text) override;

protected:
    /// Answers the index.
    std::int32_t GetIndex() const { return index; }
    /// Sets the index.
    void SetIndex(std::int32_t value) { index = value; }
    /// Answers whether the kind holds value; every 32-bit index here.
    virtual bool Holds(std::int64_t value) const;

private:
    std::int32_t subType;
    std::int32_t index;
};

/// A line type chooser.
class APIAttributeListLineTypeItem : public APIAttributeListAttributeItem {
public:
    /// A chooser named name with icon showing lineType; the flags are kept as given.
    APIAttributeListLineTypeItem(const GS::UniString& name, const DG::Icon& icon,
                                 const APIAttributeSetProvider* provider, std::int32_t subType, std::int32_t lineType,
                                 bool editable, bool showName);
    /// Answers the line type index.
    std::int32_t GetLineType() const { return GetIndex(); }
    /// Shows line type index.
    void SetLineType(std::int32_t index) { SetIndex(index); }
    /// Attaches observer.
    void Attach(APIAttributeListLineTypeItemObserver& observer) { AttachObserver(observer); }
    /// "line type".
    const char* GetKindName() const override { return "line type"; }

protected:
    /// Tells a line type item observer.
    void Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event) override;
};

/// A material (surface) chooser.
class APIAttributeListMaterialItem : public APIAttributeListAttributeItem {
public:
    /// A chooser named name with icon showing material; the flags are kept as given.
    APIAttributeListMaterialItem(const GS::UniString& name, const DG::Icon& icon,
                                 const APIAttributeSetProvider* provider, std::int32_t subType, std::int32_t material,
                                 bool editable, bool showName);
    /// Answers the material index.
    std::int32_t GetMaterial() const { return GetIndex(); }
    /// Shows material index.
    void SetMaterial(std::int32_t index) { SetIndex(index); }
    /// Attaches observer.
    void Attach(APIAttributeListMaterialItemObserver& observer) { AttachObserver(observer); }
    /// "material".
    const char* GetKindName() const override { return "material"; }

protected:
    /// Tells a material item observer.
    void Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event) override;
};

/// A fill chooser.
class APIAttributeListFillItem : public APIAttributeListAttributeItem {
public:
    /// A chooser named name with icon (and a second icon) showing fill; the
    /// pens, the flags and the second icon are kept as given.
    APIAttributeListFillItem(const GS::UniString& name, const DG::Icon& icon, const DG::Icon& secondIcon,
                             const APIAttributeSetProvider* provider, std::int32_t subType, std::int32_t fill,
                             std::int16_t foregroundPen, std::int16_t backgroundPen, std::int16_t contourPen,
                             std::int16_t otherPen, bool editable, bool showName);
    /// Answers the fill index.
    std::int32_t GetFill() const { return GetIndex(); }
    /// Shows fill index.
    void SetFill(std::int32_t index) { SetIndex(index); }
    /// Attaches observer.
    void Attach(APIAttributeListFillItemObserver& observer) { AttachObserver(observer); }
    /// "fill".
    const char* GetKindName() const override { return "fill"; }

protected:
    /// Tells a fill item observer.
    void Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event) override;
};

/// A pen chooser: a 16-bit pen index.
class APIAttributeListPenItem : public APIAttributeListAttributeItem {
public:
    /// A chooser named name with icon showing pen; the flags are kept as given.
    APIAttributeListPenItem(const GS::UniString& name, const DG::Icon& icon, const APIAttributeSetProvider* provider,
                            std::int32_t subType, std::int32_t pen, bool editable, bool showName);
    /// Answers the pen index.
    std::int16_t GetPen() const { return static_cast<std::int16_t>(GetIndex()); }
    /// Shows pen index.
    void SetPen(std::int16_t pen) { SetIndex(pen); }
    /// Attaches observer.
    void Attach(APIAttributeListPenItemObserver& observer) { AttachObserver(observer); }
    /// "pen".
    const char* GetKindName() const override { return "pen"; }

protected:
    /// Tells a pen item observer.
    void Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event) override;
    /// 16-bit pens only.
    bool Holds(std::int64_t value) const override;
};

// ---- Texts, choices and checks ----------------------------------------------

/// A choice among entries numbered from 1 in the order added.
class APIAttributeListSelectionItem : public APIAttributeListSimpleItem {
public:
    /// A choice named name with icon and no entries; the flags are kept as given.
    APIAttributeListSelectionItem(const GS::UniString& name, const DG::Icon& icon, bool editable, bool showIcons);
    /// Appends an entry.
    void AddItem(const GS::UniString& text, const DG::Icon& icon);
    /// Removes every entry; nothing is chosen.
    void DeleteAllItems();
    /// Answers the number of entries.
    std::int16_t GetItemCount() const { return static_cast<std::int16_t>(entries.size()); }
    /// Chooses entry position (from 1); any other position is ignored.
    void SelectItem(std::int16_t position);
    /// Answers the chosen entry (from 1), 0 when none.
    std::int16_t GetSelected() const { return selected; }
    /// Answers the chosen entry's text, empty when none.
    GS::UniString GetSelectedString() const;
    /// Attaches observer.
    void Attach(APIAttributeListSelectionItemObserver& observer) { AttachObserver(observer); }
    /// "choice".
    const char* GetKindName() const override { return "choice"; }
    /// The chosen entry's text, its position and the entry count.
    std::string DescribeValue() const override;
    /// Chooses the first entry whose text is text.
    bool EnterValue(const std::string& text) override;

protected:
    /// Tells a selection item observer.
    void Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event) override;

private:
    struct Entry {
        GS::UniString text;
        DG::Icon icon;
    };
    std::vector<Entry> entries;
    std::int16_t selected = 0;
};

/// A text field, with suggestions the user may pick from.
class APIAttributeListTextItem : public APIAttributeListSimpleItem {
public:
    /// A field named name with icon showing text; the flags (among them
    /// whether suggestions are offered) are kept as given.
    APIAttributeListTextItem(const GS::UniString& name, const DG::Icon& icon, const GS::UniString& text, bool editable,
                             bool multiLine, bool suggestions, bool showIcons, bool password);
    /// Answers the text.
    GS::UniString GetText() const { return text; }
    /// Shows value; redraw is kept as given.
    void SetText(const GS::UniString& value, bool redraw);
    /// Appends a suggestion.
    void AddStringItem(const GS::UniString& suggestion);
    /// Removes every suggestion.
    void DeleteAllItems() { suggestions.clear(); }
    /// Answers the suggestions in order.
    const std::vector<GS::UniString>& GetStringItems() const { return suggestions; }
    /// Attaches observer.
    void Attach(APIAttributeListTextItemObserver& observer) { AttachObserver(observer); }
    /// "text".
    const char* GetKindName() const override { return "text"; }
    /// The quoted text and the suggestions.
    std::string DescribeValue() const override;
    /// Takes any text.
    bool EnterValue(const std::string& value) override;

protected:
    /// Tells a text item observer.
    void Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event) override;

private:
    GS::UniString text;
    std::vector<GS::UniString> suggestions;
};

/// A check box.
class APIAttributeListCheckItem : public APIAttributeListSimpleItem {
public:
    /// A check named name with icon, checked or not; the text and flags are kept as given.
    APIAttributeListCheckItem(const GS::UniString& name, const DG::Icon& icon, bool checked, const GS::UniString& text,
                              bool editable, bool showIcons);
    /// Answers whether it is checked.
    bool IsChecked() const { return checked; }
    /// Checks or clears it.
    void SetChecked(bool value) { checked = value; }
    /// Attaches observer.
    void Attach(APIAttributeListCheckItemObserver& observer) { AttachObserver(observer); }
    /// "check".
    const char* GetKindName() const override { return "check"; }
    /// "on" or "off".
    std::string DescribeValue() const override { return checked ? "on" : "off"; }
    /// Takes "on", "1" or "true", and "off", "0" or "false".
    bool EnterValue(const std::string& text) override;

protected:
    /// Tells a check item observer.
    void Tell(APIAttributeListItemObserver& observer, const APIAttributeListItemChangeEvent& event) override;

private:
    bool checked;
};

}  // namespace VBAL
