#pragma once

#include <memory>

#include "elements/IFCDataList.h"
#include "foundation/String.h"

namespace orvanta {

class Element;

/// Gives an element its IFC properties, attributes and classification
/// references: read from the host on first use; every change goes to the
/// host at once (nothing is written when the element is stored).
class IFCMemo {
public:
    IFCMemo() = default;
    /// Copies the query flag; a loaded source gives an empty list of the
    /// copy's own, so a copy holds and fetches no IFC data.
    IFCMemo(const IFCMemo& other);
    IFCMemo& operator=(const IFCMemo&) = delete;
    virtual ~IFCMemo();

    /// Answers the property named name in the set setName (any set when
    /// empty), or null; the memo keeps it (loads first).
    virtual const IFCProperty* findProperty(const String& name, const String& setName);
    /// Answers the attribute named name, or null (loads first).
    virtual const IFCAttribute* findAttribute(const String& name);
    /// Answers the classification reference named name, or null (loads first).
    virtual const IFCClassificationReference* findClassificationReference(const String& name);
    /// Sends property to the host and keeps it in place of the one of the
    /// same name and set. On success the memo takes property (the pointer
    /// is left null); false, and the caller keeps it, when the memo belongs
    /// to no element, the property cannot be written or the host refuses it.
    virtual bool setProperty(std::unique_ptr<IFCProperty>& property);
    /// As setProperty for an attribute.
    virtual bool setAttribute(std::unique_ptr<IFCAttribute>& attribute);
    /// Removes the property from the host and then from the list; false when
    /// there is none, it cannot be written or the host refuses the removal.
    virtual bool removeProperty(const String& name, const String& setName);
    /// Removes every property of the set.
    virtual void removePropertySet(const String& setName);

    /// Reads the element's IFC data from the host once (nothing for an
    /// element without a valid Guid).
    void load();
    /// Answers whether the list exists.
    bool isLoaded() const { return list != nullptr; }
    /// Answers the list (loads first).
    IFCDataList& getIFCData();
    /// Answers the text of the "GlobalId" attribute, or empty.
    String getGlobalId();
    /// Answers the property names by set name (loads first).
    const IFCDataList::NameMap& getPropertySetNames();
    /// Answers the attribute names (loads first).
    const IFCDataList::NameMap& getAttributeNames();
    /// Answers the classification reference names (loads first).
    const IFCDataList::NameMap& getClassificationReferenceNames();
    /// Answers the query flag.
    bool getQueryFlag() const { return queryFlag; }
    /// Sets the query flag; setting it drops the loaded list, which is read
    /// again on next use.
    void setQueryFlag(bool value);
    /// Loads the memos of source, base and this in turn while each holds
    /// items; nothing is copied or sent.
    void applyChanges(const Element& source, const Element& base);

protected:
    /// Answers the element this memo belongs to, or null.
    const Element* getElement() const;

private:
    std::unique_ptr<IFCDataList> list;
    bool queryFlag = false;
};

}  // namespace orvanta
