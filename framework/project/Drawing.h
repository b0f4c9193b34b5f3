#pragma once

// A host database that holds placed elements (floor plan, 3D window, sections,
// details, layouts ...): element input and output, element lists and walks,
// the selection, highlight, view and the database's name texts. Every request
// about elements applies to the host's current database, so each operation
// first makes its drawing current through the Project and answers its failure
// value when that fails.

#include "host/api/HostRequests.h"
#include "foundation/Guid.h"
#include "foundation/String.h"
#include "elements/DrawingPort.h"
#include "project/Database.h"
#include "project/ElementRegistry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace API {
struct DatabaseInfo;
struct Element;
struct ElementHeader;
struct ElementMemo;
struct RGBAColor;
}  // namespace API

namespace orvanta {

class CadPoint;
class Cube;
class DatabaseLink;
class Element;
class ElementLink;
class ElementLinkList;
class ElementMemoStore;
class Layer;
class Library;
class MemoryBlock;
class Project;
class Specification;
class Storey;
class Transformation;

template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicIterator;
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicNonConstIterator;
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicForwardIterator;
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicReverseIterator;
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicConstIteratorBase;
template <class Owner, class Item, class Link, class Filter, class LinkList>
class BasicConstIterator;

/// One host database with placed elements. Drawings are made and owned by the
/// Project; the database kinds derive from it.
class Drawing : public Database, public DrawingPort {
public:
    /// Which elements a walk visits (see DrawingFilter.h).
    class Filter;

    using IteratorBase = BasicIterator<Drawing, Element, ElementLink, Filter, ElementLinkList>;
    using NonConstIteratorBase = BasicNonConstIterator<Drawing, Element, ElementLink, Filter, ElementLinkList>;
    using iterator = BasicForwardIterator<Drawing, Element, ElementLink, Filter, ElementLinkList>;
    using reverse_iterator = BasicReverseIterator<Drawing, Element, ElementLink, Filter, ElementLinkList>;
    using ConstIteratorBase = BasicConstIteratorBase<Drawing, Element, ElementLink, Filter, ElementLinkList>;
    using const_iterator = BasicConstIterator<Drawing, Element, ElementLink, Filter, ElementLinkList>;

    /// A drawing of project (not owned) for the host database guid; nothing
    /// read from the host yet.
    Drawing(Project* project, const Guid& guid);
    /// Deletes the held selection list.
    ~Drawing() override;

    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    // ---- Database ----

    /// Drops the held selection list.
    void reset() override;
    /// Answers the kind's name ("Floor Plan", "Section" ...).
    String getTypeName() const override = 0;

    // ---- Identity and database texts ----

    /// Answers a new element of its registered class for link (caller owns),
    /// memo loaded unless bulk loading; null when the element cannot be read.
    Element* getElement(const ElementLink& link) override;
    /// Answers the reference of this database: window type, Guid, index 0.
    DatabaseLink getDatabaseLink() const override;
    /// Answers the database's name ('GDBI'), empty when the host fails.
    virtual String getDatabaseName() const;
    /// Answers the database's reference text ('GDBI'), empty when the host fails.
    virtual String getDatabaseReference() const;
    /// Answers the database's title ('GDBI'), empty when the host fails.
    virtual String getDatabaseTitle() const;
    /// Answers the host database type code of the kind (1 floor plan, 2 section ...).
    virtual std::int32_t getWindowType() const = 0;
    /// Answers the kind's navigator item type code.
    virtual std::int32_t getNavigatorItemType() const = 0;
    /// Answers the host database's Guid.
    virtual Guid getGuid() const { return guid; }
    /// Writes the reference text (at most 127 characters) with 'MDAT';
    /// answers whether the write succeeded.
    virtual bool setDatabaseReference(const String& text);

    /// Writes the name text (at most 127 characters) with 'MDAT'; answers
    /// whether the write succeeded.
    bool setDatabaseName(const String& text);
    /// Answers the owning Project (may be null).
    Project* getProject() const override { return project; }
    /// Answers the project's Library, or null without a project.
    Library* getLibrary() const;
    /// Answers the project's Specification, or null without a project.
    Specification* getSpecification() const;
    /// Answers the result code of the last host request that records it.
    std::int32_t getLastError() const { return lastError; }

    // ---- Element input and output ----

    /// Reads the element link names through an optional filter (null: every
    /// element); answers a new element (caller owns) or null when it cannot
    /// be read or the filter rejects it.
    Element* loadElement(const ElementLink& link, const Filter* filter);
    /// Makes link ready for a read in this drawing: a link without database
    /// gets this one; a section element is resolved to the model element it
    /// stands for when resolveSectionElement is set. Answers false when the
    /// section element cannot be read.
    bool prepareLink(bool resolveSectionElement, ElementLink& link);
    /// Answers a new host memo record of link's element (mask 0: every part),
    /// or null; the caller disposes it with disposeMemo.
    API::ElementMemo* getMemo(const ElementLink& link, std::uint64_t mask) override;
    /// Disposes the handles of a memo from getMemo and deletes it; null does nothing.
    static void disposeMemo(API::ElementMemo* memo);
    /// Answers the add-on user data of link's element as a new block (empty
    /// when the element has none), null on a host error; the record's flags,
    /// version and platform sign go to the outputs given.
    MemoryBlock* getUserData(const ElementLink& link, std::int32_t* flagsOut = nullptr,
                             std::int32_t* versionOut = nullptr, std::int32_t* platformOut = nullptr) override;
    /// Writes block as link's add-on user data when it holds a byte or
    /// writeEmpty is set, else deletes the user data. A link without Guid
    /// addresses the default element of its type. Answers success.
    bool setUserData(const ElementLink& link, const MemoryBlock* block, bool writeEmpty, std::int32_t flags,
                     std::int16_t version, std::int16_t platform) override;
    /// Writes the element's user data when it is marked changed and clears
    /// the mark on success; answers success (true when nothing to write).
    bool writeUserData(Element& element);
    /// Writes element to the host: created when asNew, when it has no Guid or
    /// comes from another database, else changed in place. Then its user
    /// data, classifications and properties. Answers whether all succeeded.
    bool storeElement(Element& element, bool asNew, bool withMemo) override;
    /// Reads the header of element guid; linkOut gets its link in this
    /// drawing (empty on failure), layerOut its layer, storeyOut its storey
    /// in the floor plan and 3D window (null elsewhere). Answers success.
    bool getElementHead(const Guid& guid, ElementLink* linkOut = nullptr, Layer* layerOut = nullptr,
                        Storey** storeyOut = nullptr) override;
    /// Reads link's element record again and rebuilds link from its header
    /// in this drawing; headerOut gets a copy of the header. Answers success.
    bool refreshLink(ElementLink& link, API::ElementHeader* headerOut = nullptr);
    /// Appends the links of the elements the host lists as related to link's
    /// element; answers how many were appended.
    std::int32_t appendLinkedElements(const ElementLink& link, ElementLinkList& list) override;
    /// Commits the element's classifications, when it carries them; answers
    /// success (true without).
    bool commitClassifications(Element& element, bool created);
    /// Commits the element's properties, when it carries them; answers
    /// success (true without).
    bool commitProperties(Element& element, bool created);

    // ---- Element lists and walks ----

    /// Answers a copy of link retyped to the filter's first type (unchanged
    /// when the filter takes every type).
    static ElementLink retypeLink(const ElementLink& link, const Filter& filter);
    /// Appends the links of the elements that pass filter to list (null:
    /// count only); answers the number of passing elements.
    std::int32_t collectLinks(const Filter& filter, ElementLinkList* list);
    /// Answers the number of elements that pass filter (0 when the drawing
    /// cannot be made current).
    std::int32_t countElements(const Filter& filter);
    /// Makes it a forward walk over the elements that pass filter, at the
    /// first of them (the end iterator when none); writeBack as given.
    void begin(iterator& it, bool writeBack, const Filter& filter);
    /// Makes it a backward walk over the elements that pass filter, at the last.
    void rbegin(reverse_iterator& it, bool writeBack, const Filter& filter);
    /// Makes it a forward walk that never stores an element back.
    void begin(const_iterator& it, const Filter& filter);

    // ---- Selection ----

    /// Reads the host's selection when none is held; answers whether the held
    /// list has a link.
    bool loadSelection();
    /// Answers the held selection list after loadSelection (may be null; owned
    /// by the drawing until the selection changes).
    const ElementLinkList* getSelectedLinks();
    /// Answers whether anything is selected.
    bool hasSelection();
    /// Answers whether the last read selection was a marquee selection.
    bool isMarqueeSelection() const { return marqueeSelection; }
    /// Appends the selected links, section elements resolved to the model
    /// elements they stand for; answers whether anything was appended.
    bool appendSelectedLinks(ElementLinkList& list);
    /// Answers the last selected element of type (null id: the last selected
    /// one), read through its own database unless useThisDrawing; null when
    /// none.
    Element* getSelectedElement(const element_id& type, bool useThisDrawing);
    /// Selects exactly the list's elements; the list is held as the selection
    /// only when the host accepted it.
    void select(ElementLinkList& list);
    /// Selects exactly a copy of the list's elements.
    void select(const ElementLinkList& list);
    /// Adds link's element to the selection.
    void addToSelection(const ElementLink& link);
    /// Adds the list's elements to the selection.
    void addToSelection(ElementLinkList& list);
    /// Adds a copy of the list's elements to the selection.
    void addToSelection(const ElementLinkList& list);
    /// Removes link's element from the selection.
    void removeFromSelection(const ElementLink& link);
    /// Removes the list's elements from the selection.
    void removeFromSelection(ElementLinkList& list);
    /// Removes a copy of the list's elements from the selection.
    void removeFromSelection(const ElementLinkList& list);
    /// Deselects everything.
    void deselectAll();

    // ---- Highlight and view ----

    /// Highlights the list's elements in colour, replacing this drawing's
    /// previous highlight; an empty list only removes it. Answers success.
    bool highlight(const ElementLinkList& list, const API::RGBAColor& colour, bool option);
    /// Ends this drawing's highlight; answers success.
    bool clearHighlight();
    /// Zooms the window to box (its corners put in order); answers success.
    bool zoomTo(const Cube& box);
    /// Zooms to the selection; answers success.
    bool zoomToSelection();
    /// Zooms to the whole drawing; answers success.
    bool zoomAll();
    /// Answers the drawing's extent (extents) or the box the window shows, as
    /// a new box owned by the caller, null on failure.
    Cube* getBox(bool extents);
    /// Answers the drawing scale, 0 when not available.
    double getScale();
    /// Sets the drawing scale; answers success.
    bool changeScale(double scale, bool option);
    /// Answers the model length of one screen pixel, 0 when not available.
    double getPixelSize();
    /// Answers the model point under the mouse pointer, (0, 0, 0) when it
    /// cannot be found.
    CadPoint getMousePosition();
    /// Asks the host to redraw the database ('DRDB'); answers success.
    bool requestDRDB();
    /// Asks the host to rebuild the database ('RBDB'); answers success.
    bool requestRBDB();
    /// Asks the host to rebuild with value ('RBLD'); answers success.
    bool requestRBLD(std::int32_t value);

    // ---- Element deletion and element tools (DrawingEdits.cpp) ----

    /// Deletes link's element; answers the host's answer (kept as last error).
    bool deleteElement(const ElementLink& link);
    /// Deletes the list's elements; answers the host's answer (kept as last error).
    bool deleteElements(ElementLinkList& list);
    /// Deletes a copy of the list's elements; answers the host's answer.
    bool deleteElements(const ElementLinkList& list);
    /// Groups the list's elements ('GRUP'); answers the host's answer.
    bool groupElements(ElementLinkList& list);
    /// Groups a copy of the list's elements; answers the host's answer.
    bool groupElements(const ElementLinkList& list);
    /// Ungroups the list's elements ('UGRP'); answers the host's answer.
    bool ungroupElements(const ElementLinkList& list);
    /// Locks the list's elements ('LOCK'); answers the host's answer.
    bool lockElements(ElementLinkList& list);
    /// Locks a copy of the list's elements; answers the host's answer.
    bool lockElements(const ElementLinkList& list);
    /// Unlocks the list's elements ('ULCK'); answers the host's answer.
    bool unlockElements(ElementLinkList& list);
    /// Unlocks a copy of the list's elements; answers the host's answer.
    bool unlockElements(const ElementLinkList& list);
    /// Sends element tool code ('OFR1', 'OFR0', 'OBA1', 'OBA0') for a copy of
    /// the list's elements; answers the host's answer. Another code is not
    /// sent: the last error becomes ErrBadParameters and the answer false.
    bool applyTool(std::int32_t code, const ElementLinkList& list);
    /// Writes the layer the host reports for link's element back to it (only
    /// the layer field); answers the host's answer (kept as last error).
    bool rewriteLayer(const ElementLink& link);
    /// Attaches the add-on as observer of link's element (on) or detaches it;
    /// already observed, respectively not observed, counts as success.
    bool setObserved(const ElementLink& link, bool on);

    // ---- Element changes and edits (DrawingEdits.cpp) ----

    /// Changes element in the host from source's record and memo (null: the
    /// element's own), the fields chosen by mask's record (null: every field);
    /// then applies the element's pending transformations. On success the
    /// element takes the host's header and a link in this drawing. Answers
    /// false when a record with a memo gives none, or the host refuses (kept
    /// as last error), or a transformation fails.
    bool changeElement(Element& element, const Element* source = nullptr, const Element* mask = nullptr);
    /// Sets the given header values (layer, storey, further Guid; null: keep)
    /// in element and writes only those fields to the host; true when none is
    /// given. False for an element of another database or when the host
    /// refuses (kept as last error; the element's record keeps the values).
    bool changeHeader(Element& element, const Layer* layer, const Storey* storey, const Guid* guid);
    /// Applies transformation to link's element (in the floor plan when this
    /// is the 3D window); on success link names the element in this drawing.
    /// False for a transformation without a host edit, or when the host
    /// refuses (kept as last error).
    bool applyTransform(ElementLink& link, const Transformation& transformation);
    /// Applies transformation to element; on success it takes a link in this
    /// drawing.
    bool applyTransform(Element& element, const Transformation& transformation);
    /// Applies and deletes element's pending transformations in order; stops
    /// with false at the first failure (the element's link stays, the rest
    /// stay pending); true and a link in this drawing when all succeeded.
    bool applyTransforms(Element& element);
    /// Applies transformation to every element of list in one host request
    /// (true for an empty list); the links are not updated.
    bool applyTransform(const ElementLinkList& list, const Transformation& transformation);
    /// Pairs every element of list with link's element; tries all, false when
    /// any request failed.
    bool pairElements(const ElementLink& link, const ElementLinkList& list);
    /// Pairs other's element with link's element; answers the host's answer.
    bool pairElement(const ElementLink& link, const ElementLink& other);
    /// Removes the pair of link's element with every element of list; false
    /// when any request failed.
    bool unpairElements(const ElementLink& link, const ElementLinkList& list);
    /// Removes the pair of link's and other's elements.
    bool unpairElement(const ElementLink& link, const ElementLink& other);
    /// Sends the host request 'RPAS' for link's element; answers the host's
    /// answer (kept as last error).
    bool requestRPAS(const ElementLink& link);
    /// Sends the host request 'DRWE' for each element of list; false when
    /// any request failed.
    bool requestDRWE(const ElementLinkList& list);

    // ---- Element creators (kept in the element registry) ----

    /// Makes the global element creator lists; the framework's own element
    /// classes are left out when skipFrameworkElements is set.
    static void initCreators(bool skipFrameworkElements);
    /// Deletes the global element creator lists.
    static void clearCreators();
    /// Answers whether the creator lists exist.
    static bool hasCreators();
    /// Registers an element creator for id (see ElementRegistry::addCreator).
    static ElementRegistry::Position addCreator(element_id id, ElementCreator creator, bool priority = false)
    {
        return ElementRegistry::addCreator(id, creator, priority);
    }
    /// Answers a new element of the class registered for record, never null
    /// (see ElementRegistry::makeElement).
    static Element* makeElement(const API::Element& record, ElementLink& link, ElementMemoStore* store = nullptr);

protected:
    /// Answers whether this drawing is a cut plane (section or elevation),
    /// whose elements are shown to the host through section elements.
    bool isCutPlane() const;
    /// Makes this drawing the host's current database; answers success.
    bool activate();
    /// Records a host result code as the last error.
    void setLastError(std::int32_t code) { lastError = code; }

private:
    void loadAllMemoParts(Element& element);
    bool findInSelection(const ElementLink& link, ElementLink& entry);
    void indexSelection();
    void dropSelection();
    void changeSelection(ElementLinkList& list, bool sectionElements, bool add, bool recordError);
    bool readDatabaseInfo(API::DatabaseInfo& info) const;
    bool sendElementTool(API::Requests::ElementTool tool, const ElementLinkList& list);

    Project* project;
    Guid guid;
    std::unique_ptr<ElementLink> lastSelected;
    std::unique_ptr<ElementLinkList> selection;
    // The first position of each Guid in the held selection and the
    // positions of entries without one; built on the first lookup, dropped
    // with the selection.
    std::unordered_map<Guid, std::size_t> selectionIndex;
    std::vector<std::size_t> selectionWithoutGuid;
    bool selectionIndexed = false;
    std::int32_t lastError = 0;
    bool marqueeSelection = false;
    bool highlightActive = false;
};

}  // namespace orvanta
