#pragma once

// The base of every element class: one object stands for one element of the
// host project (or a new, unplaced one). It holds the element's link, its
// transform list, its add-on user data and its ID texts; the host record and
// the memo parts belong to the derived class.

#include "attributes/ElementLink.h"
#include "attributes/ElementType.h"
#include "attributes/Layer.h"
#include "elements/ElementFillRecord.h"
#include "foundation/Containers.h"
#include "foundation/Guid.h"
#include "foundation/MemoryBlock.h"
#include "foundation/String.h"
#include "geometry/CadPoint.h"
#include "geometry/CadPolygon.h"
#include "geometry/Cube.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace API {
struct Element;
struct ElementMemo;
}  // namespace API

namespace orvanta {

class ArrowStyle;
class ComplexProfile;
class Drawing;
class DrawingPort;
class Element3D;
class ElementLinkList;
class ElementMemoStore;
class Finish;
class LineStyle;
class Material;
class Pattern;
class Pen;
class Phase;
class Primitive;
class Storey;
class TextStyle;
class Transformation;

/// The element's transformations, owned.
using TransformList = List<Transformation>;

/// The memo mask that asks for every memo part an element loads (every bit
/// but 30, 62 and 63).
constexpr std::uint64_t FullMemoMask = 0x3fffffffbfffffffULL;
/// The host's answer to a user-data request for an element that has none;
/// it counts as success.
constexpr std::int32_t NoUserData = static_cast<std::int32_t>(0x8106006D);

/// The base of the framework's element classes.
class Element {
public:
    /// Sets the process-wide bulk-load flag for its life and restores the
    /// previous value afterwards.
    class BulkLoad {
    public:
        /// Sets the flag to value.
        explicit BulkLoad(bool value = true);
        /// Restores the previous value.
        ~BulkLoad();
        BulkLoad(const BulkLoad&) = delete;
        BulkLoad& operator=(const BulkLoad&) = delete;

    private:
        bool previous;
    };

    /// Answers the process-wide bulk-load flag: while it is set, new elements
    /// do not load their memo and loadMemo neither reads user data nor widens
    /// the caller's mask.
    static bool isBulkLoading();
    /// Sets the bulk-load flag; answers its previous value.
    static bool setBulkLoading(bool value);

    /// An element of link: no transformations, no 3D model, no user data
    /// (flags 12, version 1, the running platform's sign), empty ID texts.
    explicit Element(const ElementLink& link);
    /// Copies link, transformations (cloned), user data and its state, and
    /// shares the 3D model; the ID texts start empty.
    Element(const Element& other);
    /// As the copy: the ID texts it held are cleared (they named the element
    /// it stood for before); assigning itself does nothing.
    Element& operator=(const Element& other);
    /// Frees the transformations and the user data; releases the 3D model.
    virtual ~Element();

    // ---- Identity ----

    /// Answers a heap copy of the element with its memo parts, owned by the caller.
    virtual Element* clone() const = 0;
    /// Answers true when the link names a placed element (has a Guid).
    virtual bool isValid() const;
    /// Answers the element Guid of the link.
    virtual Guid getGuid() const;
    /// Answers the drawing named by the link's element database, or null.
    virtual Drawing* getDatabase() const;
    /// Answers the drawing of getDatabase as the little an element needs of it.
    DrawingPort* getDrawingPort() const;
    /// Answers the element type and variation (resolved through the host for
    /// a link that knows only its neighbour id).
    virtual element_id getType() const;
    /// Answers the host variation code of the link.
    virtual std::int32_t getVariation() const;
    /// Answers the element's link.
    virtual const ElementLink& getLink() const;
    /// Answers the owner's link; the base answers an empty link.
    virtual ElementLink getOwnerLink() const;
    /// Answers the home storey (of the current Plan) when the element's
    /// database is storey-based, else null. Not owned.
    virtual Storey* getStorey() const;
    /// Answers the level reference; the base answers the default record.
    virtual ElementFillRecord getLevelReference(bool flag) const;
    /// Answers the class's sub-kind; the base answers 0.
    virtual std::int32_t getSubKind() const;
    /// Answers the ID text, read once from the host ('GCIS', 'GEIS'); with
    /// the prefix, the full ID. Empty when the host has none or fails.
    virtual String getElementID(bool withPrefix = false) const;
    /// Answers whether the object is an Assembly.
    virtual bool isAssembly() const;
    /// Answers whether the object is a Part.
    virtual bool isPart() const;
    /// Answers whether the object is an Opening.
    virtual bool isOpening() const;
    /// Answers whether the home storey exists and has storey's index.
    virtual bool isOnStorey(const Storey& storey) const;
    /// Answers whether the element shows on its home storey only; the base answers true.
    virtual bool isHomeStoreyOnly() const;

    // ---- User data ----

    /// Loads the user data (not forced) and answers a copy of the held
    /// block, or null when none is held.
    virtual std::unique_ptr<MemoryBlock> getUserData() const;
    /// Answers the user-data flags (12 unless set).
    virtual std::uint32_t getUserDataFlags() const;
    /// Answers the user-data version (1 unless set).
    virtual std::int32_t getUserDataVersion() const;
    /// Answers the user-data platform sign.
    virtual std::int32_t getUserDataPlatform() const;
    /// Answers whether the user data is marked changed.
    virtual bool isUserDataChanged() const;
    /// Answers a copy of the held block; without one, reads the user-data
    /// record from the host: a block (empty when the element has none), its
    /// version and platform kind (1 for the sign 'MM', else 2). Null and
    /// outputs 0 on a host error. Outputs may be null.
    virtual std::unique_ptr<MemoryBlock> fetchUserData(std::int32_t* version, std::int32_t* platformKind) const;
    /// Answers the zones the element is related to (owned by the project's
    /// relation index), or null.
    virtual const ElementLinkList* getRelations() const;

    // ---- Quantities ----

    /// Answers a surface area of side A; the base answers 0.
    virtual double getSideAreaA() const;
    /// Answers a surface area of side B; the base answers 0.
    virtual double getSideAreaB() const;
    /// Answers a surface area of side C; the base answers 0.
    virtual double getSideAreaC() const;
    /// Answers the summed face areas of the 3D model; 0 without a model.
    virtual double getSurfaceArea() const;
    /// Answers the net volume; the base answers 0.
    virtual double getVolume() const;
    /// Answers the gross volume; the base answers getVolume.
    virtual double getGrossVolume() const;
    /// Answers the minimum height; the base answers getHeight.
    virtual double getMinHeight() const;
    /// Answers the maximum height; the base answers getHeight.
    virtual double getMaxHeight() const;
    /// Answers the number of holes; the base answers 0.
    virtual std::int32_t getHoleCount() const;
    /// Answers the area of the holes; the base answers 0.
    virtual double getHolesArea() const;
    /// Answers the volume of the holes; the base answers 0.
    virtual double getHolesVolume() const;
    /// Answers the perimeter of the holes; the base answers 0.
    virtual double getHolesPerimeter() const;

    // ---- Changing identity ----

    /// Takes over other's identity: the whole link but this element's own
    /// type and variation; the host record's header follows the new link.
    virtual void assignLink(const ElementLink& other);
    /// Makes the element a new, unplaced one; held user data becomes changed.
    virtual void detach();
    /// Sets the link's host variation code.
    virtual void setVariation(std::int32_t variation);
    /// Sets the level reference; the base does nothing.
    virtual void setLevelReference(const ElementFillRecord& record, bool flag);
    /// Answers the ID text as last read, without asking the host.
    virtual String getStoredElementID() const;

    /// Takes block (null: none) as the held user data, marked loaded and changed.
    virtual void setUserData(std::unique_ptr<MemoryBlock> block);
    /// Sets the user-data flags.
    virtual void setUserDataFlags(std::uint32_t flags);
    /// Sets the user-data version.
    virtual void setUserDataVersion(std::int32_t version);
    /// Sets the user-data platform sign.
    virtual void setUserDataPlatform(std::int32_t platform);
    /// Marks the user data changed or not.
    virtual void setUserDataChanged(bool changed);
    /// Writes block as the element's user data (version 1, this platform's
    /// sign, flags); an empty block is refused (false) whatever allowEmpty
    /// says. On success the element holds a copy of what was written; on
    /// failure it keeps what it held. With observe, attaches the add-on as
    /// observer afterwards. True when the host wrote it.
    virtual bool writeUserData(const MemoryBlock& block, bool allowEmpty, bool observe, std::uint32_t flags);
    /// Attaches (true) or detaches the add-on as the element's observer;
    /// true when the host reports no error.
    virtual bool setObserved(bool observed);

    // ---- Attributes by role (results owned by the caller) ----

    /// Answers the pen of role; the base answers an empty one.
    virtual Pen* getPen(std::int32_t role) const;
    /// Answers the line style of role; the base answers an empty one.
    virtual LineStyle* getLineStyle(std::int32_t role) const;
    /// Answers the surface of role; the base answers an empty one.
    virtual Finish* getFinish(std::int32_t role) const;
    /// Answers the fill or composite of role; the base answers null.
    virtual Pattern* getFillOrComposite(std::int32_t role) const;
    /// Answers the text style of role; the base answers null.
    virtual TextStyle* getTextStyle(std::int32_t role) const;
    /// Answers the arrow style of role; the base answers null.
    virtual ArrowStyle* getArrowStyle(std::int32_t role) const;
    /// Answers the complex profile of role; the base answers an empty one.
    virtual ComplexProfile* getProfile(std::int32_t role) const;
    /// Answers the building material of role; the base answers an empty one.
    virtual Material* getBuildingMaterial(std::int32_t role) const;
    /// Answers the volume of the building material index (basic structure:
    /// getVolume when role 0's material has it); 0 otherwise.
    virtual double getMaterialVolume(std::int16_t index) const;
    /// Answers the area of the building material index in a composite; 0 otherwise.
    virtual double getMaterialArea(std::int16_t index) const;
    /// Answers the structure kind (0 basic, 1 composite); the base answers 0.
    virtual std::int32_t getStructureKind() const;
    /// Sets the pen of role; the base does nothing.
    virtual void setPen(const Pen& pen, std::int32_t role);
    /// Sets the fill or composite of role; the base does nothing.
    virtual void setFillOrComposite(const Pattern& pattern, std::int32_t role);
    /// Sets the line style of role; the base does nothing.
    virtual void setLineStyle(const LineStyle& style, std::int32_t role);
    /// Sets the surface of role; the base does nothing.
    virtual void setFinish(const Finish& finish, std::int32_t role);
    /// Sets the text style of role; the base does nothing.
    virtual void setTextStyle(const TextStyle& style, std::int32_t role);
    /// Sets the arrow style of role; the base does nothing.
    virtual void setArrowStyle(const ArrowStyle& style, std::int32_t role);
    /// Sets the complex profile of role; the base does nothing.
    virtual void setProfile(const ComplexProfile& profile, std::int32_t role);
    /// Sets the building material of role; the base does nothing.
    virtual void setBuildingMaterial(const Material& material, std::int32_t role);
    /// Sets the structure kind; the base does nothing.
    virtual void setStructureKind(std::int32_t kind);

    // ---- Geometry ----

    /// Answers the location; the base answers the origin.
    virtual CadPoint getLocation() const;
    /// Answers the bottom elevation; the base answers 0.
    virtual double getBottomElevation(bool absolute) const;
    /// Answers the z extent of getBounds; 0 without bounds.
    virtual double getHeight() const;
    /// Answers the x extent of getBounds; 0 without bounds.
    virtual double getExtentX() const;
    /// Answers the y extent of getBounds; 0 without bounds.
    virtual double getExtentY() const;
    /// Answers getExtentX.
    virtual double getLength() const;
    /// Answers the perimeter of getOutline; 0 without one.
    virtual double getOutlinePerimeter() const;
    /// Answers the area of getOutline (holes counted); 0 without one.
    virtual double getOutlineArea() const;
    /// Answers the bounds: of the 3D model unless fromHost, else the host's
    /// plan box ('CABO') flattened to the absolute bottom elevation; null
    /// when neither is there.
    virtual std::unique_ptr<Cube> getBounds(bool fromHost) const;
    /// Answers the outline; the base answers null.
    virtual std::unique_ptr<CadPolygon> getOutline() const;
    /// Answers the number of transformations.
    virtual std::int32_t getTransformCount() const;
    /// Collects the element's 2D primitives into receiver; false on a host
    /// error or when no collector is available.
    virtual bool collectPrimitives(std::list<std::shared_ptr<Primitive>>& receiver, bool flag);
    /// Answers the cached 3D model, building it on first use (empty when
    /// building failed; the next call tries again).
    virtual std::shared_ptr<Element3D> get3DModel() const;
    /// Answers a new 3D model of the element, or empty when it has no body.
    virtual std::shared_ptr<Element3D> build3DModel() const;
    /// Drops the cached 3D model.
    virtual void reset3DModel();
    /// Sets the location; the base does nothing.
    virtual void setLocation(const CadPoint& location);
    /// Sets the bottom elevation; the base does nothing.
    virtual void setBottomElevation(double elevation, bool absolute);
    /// Appends transformation (ownership passes); answers the new count.
    virtual std::int32_t addTransform(Transformation* transformation);
    /// Removes and answers the first transformation (owned by the caller), or
    /// null without one; the list goes when it becomes empty.
    virtual Transformation* takeTransform();
    /// Deletes every transformation and the list.
    virtual void clearTransforms();

    // ---- Changes, settings, links ----

    /// Takes over what differs between modified and unchanged: the home
    /// storey, header layer, phase and further Guid.
    virtual void applyChanges(const Element& modified, const Element& unchanged);
    /// Opens the host's settings of the element's type ('SETD').
    virtual bool openSettings();
    /// Gives this element the typed relations that other has; false on a host error.
    virtual bool copyTypedRelations(const Element& other);
    /// Gives this element other's element links (with replace, its own are
    /// removed first); false when a list or a link request fails.
    virtual bool copyLinks(const Element& other, bool replace);
    /// Links this element to other with flags; true when the host reports no error.
    virtual bool linkTo(const Element& other, std::uint32_t flags);

    // ---- Host records and memo ----

    /// Answers a new full host record with the header filled from the link,
    /// owned by the caller.
    virtual std::unique_ptr<API::Element> makeHostElement() const = 0;
    /// Loads what the element keeps besides its record: the base loads the
    /// user data unless a bulk load runs; classes with memo parts load them
    /// from store, filling an empty store slot themselves (the slot's owner
    /// deletes what it holds).
    virtual void loadMemo(std::uint64_t mask, ElementMemoStore*& store);
    /// Answers a new host memo with the element's memo parts and sets mask
    /// to their bits, or null (no parts, or a part failed); the caller
    /// disposes of its handles and frees it.
    virtual API::ElementMemo* makeHostMemo(std::uint64_t& mask) const = 0;
    /// Answers the element's host record.
    virtual const API::Element& getHostRecord() const = 0;
    /// Answers the element's host record for writing.
    virtual API::Element& editHostRecord() = 0;
    /// Answers whether the user data was loaded.
    virtual bool isUserDataLoaded() const;
    /// Reads the user data from the host once (again with force); a block
    /// read replaces the held one and clears the changed mark.
    virtual void loadUserData(bool force) const;
    /// Fills record (and memo when given) with the host's default settings
    /// of the link's type and host variation; true when the host answered.
    virtual bool loadDefaults(API::Element& record, API::ElementMemo* memo) const;

    // ---- Header values and helpers ----

    /// Answers the layer of the header's layer index.
    Layer getLayer() const;
    /// Sets the header's layer index.
    void setLayer(const Layer& layer);
    /// Answers the phase of the header's phase index.
    Phase getPhase() const;
    /// Sets the header's phase index.
    void setPhase(const Phase& phase);
    /// Answers whether the header's locked flag is set.
    bool isLocked() const;
    /// Sets the header's locked flag; does nothing in a teamwork project.
    void setLocked(bool locked);
    /// Answers the header's hotlink Guid.
    Guid getHotlinkGuid() const;
    /// Sets the header's hotlink Guid.
    void setHotlinkGuid(const Guid& guid);
    /// Answers the header's modification stamp (changes whenever the host stores the element).
    std::uint64_t getModificationStamp() const;
    /// Sets the header's modification stamp.
    void setModificationStamp(std::uint64_t stamp);
    /// Answers the header's hotlinked instance Guid (cleared by detach).
    Guid getHotlinkInstanceGuid() const;
    /// Sets the header's hotlinked instance Guid.
    void setHotlinkInstanceGuid(const Guid& guid);
    /// Answers the header's place in the drawing order.
    std::int16_t getDrawIndex() const;
    /// Sets the header's place in the drawing order.
    void setDrawIndex(std::int16_t index);
    /// Pairs this element with other in the host; true when the host reports no error.
    bool pairWith(const Element& other);
    /// Removes the pairing of this element with other; true when the host reports no error.
    bool unpairFrom(const Element& other);
    /// Answers the display byte of the header.
    std::uint8_t getDisplayFlag() const;
    /// Sets the display byte of the header.
    void setDisplayFlag(std::uint8_t flag);
    /// Answers whether the user may change the element: not hotlinked, owned
    /// by the current user in teamwork (else not locked), and its layer
    /// neither locked nor hidden.
    bool isEditable() const;
    /// Loads the user data (not forced) and answers whether a block is held.
    bool hasUserData() const;
    /// Answers the part of the full ID text before the ID (reads the texts).
    String getElementIDPrefix() const;
    /// Moves the element to storey; with resetTopLink the level reference's
    /// top link is cleared.
    void setStorey(const Storey& storey, bool resetTopLink);
    /// Appends the elements the host lists as linked to this one; answers
    /// how many; 0 without a database.
    std::int32_t appendLinkedElements(ElementLinkList& list) const;
    /// Appends the elements in a typed relation with this one.
    void getTypedRelations(ElementLinkList& list) const;
    /// Appends the element's neighbour points ('NTOC'); with fallback and
    /// none found, the outline's centre and vertices, else the location.
    /// Answers the size of points.
    std::int32_t collectNeighbourPoints(std::vector<CadPoint>& points, bool fallback) const;
    /// Loads every memo part not loaded yet (mask 0, bulk load cleared).
    void loadAllMemoParts();
    /// Makes the element the default of its type; withUserData also writes
    /// loaded user data onto the type's default element.
    bool storeAsDefault(bool withUserData);

protected:
    /// The link; derived classes keep it in step with their record.
    ElementLink link;

private:
    std::unique_ptr<TransformList> transforms;
    mutable std::shared_ptr<Element3D> model3D;
    mutable std::unique_ptr<MemoryBlock> userData;
    std::uint32_t userDataFlags;
    std::int32_t userDataVersion;
    std::int32_t userDataPlatform;
    mutable bool userDataLoaded = false;
    mutable bool userDataChanged = false;
    mutable String elementID;
    mutable String elementIDPrefix;
};

}  // namespace orvanta
