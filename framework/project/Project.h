#pragma once

// The open project as the add-on sees it. There is one, owned by the Host and
// never rebuilt: everything it knows of the host is a cache that resetCaches
// empties at the start of every outermost host call, so nothing handed out
// from its lists may be kept across host calls. Its package store is not a
// cache: it travels in the project's module data.

#include "host/api/HostRequests.h"
#include "foundation/Guid.h"
#include "foundation/String.h"
#include "elements/ProjectPort.h"
#include "project/Model.h"
#include "project/Plan.h"

#include <cstdint>
#include <memory>

namespace API {
struct Element;
struct ElementMemo;
}  // namespace API

namespace orvanta {

class City;
class ClassificationDatabase;
class DataFile;
class DatabaseLink;
class Detail;
class DetailList;
class Document3D;
class Document3DList;
class Drawing;
class EditManager;
class Element;
class ElementLink;
class ElementLinkList;
class ElementRelationIndex;
class Elevation;
class ElevationList;
class InteriorElevation;
class InteriorElevationList;
class Layer;
class LayerCombination;
class LayerMap;
class Layout;
class LayoutList;
class Library;
class MemoryBlock;
class Navigator;
class Package;
class PackageStore;
class PropertyDatabase;
class Section;
class SectionList;
class Specification;
class User;
class Worksheet;
class WorksheetList;

/// The key of the document lists: the Guid of a host database.
using DatabaseGuid = Guid;

/// The project model.
class Project : public ProjectPort {
public:
    /// The teamwork users in the host's order.
    class UserList;

    /// The name of the project's package store (its XML tag).
    static constexpr const char* PackageStoreName = "frameworkPreferenceStore";
    /// The answer of getNorthAngle when the host does not tell (pi / 2).
    static constexpr double DefaultNorthAngle = 1.5707963267948966;

    /// Makes the library, the floor plan, the 3D window, the specification
    /// and the package store; nothing is read from the host yet.
    Project();
    /// Deletes every owned database, list and cache.
    virtual ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    /// Forgets everything cached from the host: the databases reset, the
    /// lists and users go, the current drawing and window are forgotten.
    /// The package store is kept.
    void resetCaches();

    // ---- Owned databases ----

    /// Answers the floor plan.
    Plan* getPlan() const { return plan.get(); }
    /// Answers the 3D window's database.
    Model* getModel() const { return model.get(); }
    /// Answers the attribute specification, or null when it could not be made.
    Specification* getSpecification() const { return specification.get(); }
    /// Answers the library of loaded library parts.
    Library* getLibrary() const override { return library.get(); }
    /// Answers the property database.
    PropertyDatabase* getPropertyDatabase() const { return propertyDatabase.get(); }
    /// Answers the classification database.
    ClassificationDatabase* getClassificationDatabase() const { return classificationDatabase.get(); }
    /// Answers the project navigator, made empty on first use and deleted
    /// by resetCaches.
    Navigator* getNavigator() const;
    /// Answers the element relation index, made on first use and forgotten by
    /// resetCaches (it mirrors the host only for one host event).
    ElementRelationIndex* getRelationIndex() const override;

    // ---- Drawings ----

    /// Answers the drawing of a host database (type code and Guid; the Guid
    /// counts only for the kinds kept in lists), or null for any other type.
    Drawing* findDrawing(std::int32_t typeCode, const DatabaseGuid& guid);
    /// Answers the drawing a database link names, or null.
    Drawing* findDrawing(const DatabaseLink& link);
    /// Answers the host's current database ('GDAT'), or null. A found drawing
    /// is kept until resetCaches; a failure or null is asked again.
    Drawing* getCurrentDrawing();
    /// Answers the drawing of the host's current window ('GWIN'), or null;
    /// kept as getCurrentDrawing keeps its answer.
    Drawing* getCurrentWindow();
    /// Makes drawing the host's current database ('CDAT'); true when it
    /// already is (no host call) or the host switched. Any attempt forgets
    /// the current drawing and window first.
    bool activateDrawing(Drawing* drawing);
    /// Brings drawing's window to the front ('CHWD'); true when it already
    /// is (no host call) or the host switched. A switch forgets the current
    /// drawing, which is asked for again.
    bool activateModel(Drawing* drawing);
    /// Forgets the current drawing and window.
    void forgetCurrentDrawing();

    // ---- Document lists (read once; positions in Guid order) ----

    /// Answers the number of details.
    std::int32_t getDetailCount();
    /// Answers the detail at position, or null outside 0 .. count - 1.
    Detail* getDetail(std::int32_t position);
    /// Answers the detail of guid, or null.
    Detail* findDetail(const DatabaseGuid& guid);
    /// Answers the number of elevations.
    std::int32_t getElevationCount();
    /// Answers the elevation at position, or null outside 0 .. count - 1.
    Elevation* getElevation(std::int32_t position);
    /// Answers the elevation of guid, or null.
    Elevation* findElevation(const DatabaseGuid& guid);
    /// Answers the number of interior elevations.
    std::int32_t getInteriorElevationCount();
    /// Answers the interior elevation at position, or null outside 0 .. count - 1.
    InteriorElevation* getInteriorElevation(std::int32_t position);
    /// Answers the interior elevation of guid, or null.
    InteriorElevation* findInteriorElevation(const DatabaseGuid& guid);
    /// Answers the number of layouts and master layouts.
    std::int32_t getLayoutCount();
    /// Answers the layout at position, or null outside 0 .. count - 1.
    Layout* getLayout(std::int32_t position);
    /// Answers the layout or master layout of guid, or null.
    Layout* findLayout(const DatabaseGuid& guid);
    /// Answers the number of sections.
    std::int32_t getSectionCount();
    /// Answers the section at position, or null outside 0 .. count - 1.
    Section* getSection(std::int32_t position);
    /// Answers the section of guid, or null.
    Section* findSection(const DatabaseGuid& guid);
    /// Answers the number of worksheets.
    std::int32_t getWorksheetCount();
    /// Answers the worksheet at position, or null outside 0 .. count - 1.
    Worksheet* getWorksheet(std::int32_t position);
    /// Answers the worksheet of guid, or null.
    Worksheet* findWorksheet(const DatabaseGuid& guid);
    /// Answers the number of 3D documents.
    std::int32_t getDocument3DCount();
    /// Answers the 3D document at position, or null outside 0 .. count - 1.
    Document3D* getDocument3D(std::int32_t position);
    /// Answers the 3D document of guid, or null.
    Document3D* findDocument3D(const DatabaseGuid& guid);

    /// Creates a layout on master (name cut to 127 characters; a layout text
    /// that is not empty goes into its settings) and lists it; null when a
    /// transaction has started since the last reset, or the host refuses.
    Layout* newLayout(const String& name, const DatabaseLink& master, const String& layoutText);
    /// Deletes the layout of guid ('DDAT') and drops it from the list; false
    /// when none is listed or the host refuses.
    bool deleteLayout(const DatabaseGuid& guid);
    /// Deletes the layout list; it is read again on next use.
    void forgetLayouts();
    /// Creates a worksheet (name and reference cut to 127 characters) and
    /// lists it; refused as newLayout.
    Worksheet* newWorksheet(const String& name, const String& reference);

    // ---- Teamwork ----

    /// Answers whether the project is shared.
    bool isTeamwork() const override;
    /// Answers whether the shared project is online.
    bool isTeamworkOnline() const;
    /// Answers the number of teamwork users: read once ('SHAR') in a shared
    /// project, 0 otherwise or when the host fails; kept until resetCaches.
    std::int32_t getUserCount();
    /// Answers the teamwork user at index, or null outside 0 .. count - 1.
    const User* getUser(std::int32_t index);
    /// Reserves the elements of links; true when nothing conflicts (an empty
    /// list asks nothing).
    bool reserveElements(const ElementLinkList& links);
    /// Releases the elements of links; an empty list asks nothing.
    bool releaseElements(const ElementLinkList& links);
    /// Reserves the host's lockable settings of an attribute type code; only
    /// layers have them, any other kind answers false.
    bool reserveAttributeSettings(std::int32_t attributeType);
    /// Releases what reserveAttributeSettings reserved.
    bool releaseAttributeSettings(std::int32_t attributeType);

    // ---- Layers ----

    /// What checkLayer answers.
    enum LayerCheck : std::int32_t { LayerRefused = 0, ChooseOtherLayer = 1, LayerUsable = 2 };
    /// Answers whether layer can take new elements: usable when it exists and
    /// is neither locked, hidden nor outside the workspace; otherwise, unless
    /// silent, asks the user to choose another layer or to make this one
    /// usable (through editManager when given, so that it is restored later).
    LayerCheck checkLayer(Layer& layer, bool silent, EditManager* editManager);
    /// Checks the layer of the tool's default settings until it is usable,
    /// opening the tool's settings whenever the user chooses another layer;
    /// false when the user gives up or the host fails.
    bool checkToolLayer(ElementLink& tool, bool silent, EditManager* editManager);
    /// Answers the current layer combination, or null when there is none.
    std::unique_ptr<LayerCombination> getCurrentLayerCombination();
    /// Answers a copy of the current layer combination's layer states, or
    /// the states of every layer when there is no combination or it holds none.
    std::unique_ptr<LayerMap> getCurrentLayerMap();

    // ---- Default settings of element types ----

    /// Reads the host's default record and memo of link's type (the toolbox
    /// item when link has no type) and fills link from the record; a null
    /// memo is read into a temporary one. False on host failure.
    virtual bool getDefaultElement(ElementLink& link, API::Element& record, API::ElementMemo* memo);
    /// Answers the default element of a type with its default user data, or
    /// null when the host has no defaults for it.
    std::unique_ptr<Element> makeDefaultElement(std::uint8_t elementType, std::int32_t variation);
    /// Answers the default user data of link's type (empty when it has
    /// none), or null on host failure; the outputs given receive the flags,
    /// version and platform sign.
    std::unique_ptr<MemoryBlock> getDefaultUserData(const ElementLink& link, std::int32_t* flags = nullptr,
                                                    std::int32_t* version = nullptr, std::int32_t* platform = nullptr);
    /// Writes block as the default user data of link's type when it is given
    /// and (force or not empty), else deletes it; false on a host error.
    bool setDefaultUserData(const ElementLink& link, const MemoryBlock* block, bool force, std::int32_t flags,
                            std::int16_t version, std::int16_t platform);
    /// Stores element as its type's default, with its user data, properties
    /// and classifications as asked; false when the element store fails.
    bool storeDefaultElement(Element& element, bool withUserData, bool withProperties, bool withClassifications);

    // ---- Project settings and files ----

    /// Answers the project's file, or null when it was never saved.
    std::unique_ptr<DataFile> getProjectFile() const;
    /// Answers whether the working length unit is metric.
    bool isMetric() const;
    /// Answers the north angle in radians; DefaultNorthAngle when the host fails.
    double getNorthAngle() const;
    /// Sets the north angle; false when the host fails.
    bool setNorthAngle(double angle);
    /// Answers the project name of the notes, empty when the host fails.
    String getProjectName() const;
    /// Answers the project city of the notes, empty when the host fails.
    String getProjectCity() const;
    /// Answers note 7 of the notes, empty when the host fails.
    String getProjectNote7() const;
    /// Answers note 8 of the notes, empty when the host fails.
    String getProjectNote8() const;
    /// Answers the city of the project's place: the first city attribute
    /// within a degree of it, else a new city (not stored) named after the
    /// project's city; null when the host fails or there is no specification.
    std::unique_ptr<City> getCity();

    // ---- Project-scope packages ----

    /// Answers the package of code (the store's filter not applied), or null.
    Package* getPackage(std::uint32_t code) const;
    /// Stores a clone of package under its code, replacing what was there;
    /// with publish an event (code, 0) goes out through the add-on.
    void addPackage(const Package& package, bool publish);
    /// As addPackage, but the store takes package itself.
    void adoptPackage(std::unique_ptr<Package> package, bool publish);
    /// Clears every package that is not kept across a project cleanup;
    /// nothing is removed.
    void resetPackages();
    /// Deletes every package (they belonged to an add-on that is going); allocates nothing.
    void clearPackages() noexcept;
    /// Answers the store, written to and read from the module data.
    PackageStore& getPackageStore() { return *packageStore; }

private:
    template <class List>
    List& listOf(std::unique_ptr<List>& list, API::Requests::DatabaseListing request);
    DetailList& details();
    Document3DList& documents3D();
    ElevationList& elevations();
    InteriorElevationList& interiorElevations();
    LayoutList& layouts();
    SectionList& sections();
    WorksheetList& worksheets();
    UserList& users();
    bool switchTo(API::Requests::Choice<const API::DatabaseInfo*> request, Drawing* drawing, Drawing*& current);
    bool reserveOrRelease(const ElementLinkList& links, bool reserve);
    bool lockSettings(std::int32_t attributeType, bool reserve);
    String noteField(std::int32_t field) const;

    std::unique_ptr<Library> library;
    std::unique_ptr<Model> model;
    std::unique_ptr<Plan> plan;
    std::unique_ptr<UserList> userList;
    std::unique_ptr<DetailList> detailList;
    std::unique_ptr<Document3DList> document3DList;
    std::unique_ptr<ElevationList> elevationList;
    std::unique_ptr<InteriorElevationList> interiorElevationList;
    std::unique_ptr<LayoutList> layoutList;
    std::unique_ptr<SectionList> sectionList;
    std::unique_ptr<WorksheetList> worksheetList;
    std::unique_ptr<Specification> specification;
    std::unique_ptr<PropertyDatabase> propertyDatabase;
    std::unique_ptr<ClassificationDatabase> classificationDatabase;
    mutable std::unique_ptr<ElementRelationIndex> relationIndex;
    mutable std::unique_ptr<Navigator> navigator;
    Drawing* currentDrawing = nullptr;
    Drawing* currentWindow = nullptr;
    std::unique_ptr<PackageStore> packageStore;
};

}  // namespace orvanta
