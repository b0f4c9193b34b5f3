#pragma once

// Every request of the host's generic request function, declared once: its
// selector, its name and the types of its two parameters ("void" where the
// request takes none; a pointer parameter may also be null where the
// request's records say so). The framework sends requests through
// orvanta::Host::call<Request>, which does not compile with a wrong record
// type; the stand-in host answers by the same names. The records themselves
// and what each request does are described in the *Records.h headers.
//
// To add a request, add one line to its group below:
//     /// What it does.
//     struct DoSomething : Request<'DSMT', const SomeRecord*, AnswerRecord*> {};
// and, when its record is new here, a forward declaration at the top.

#include "host/api/RequestRecords.h"

#include <memory>
#include <type_traits>
#include <vector>

struct API_3DProjectionInfo;
struct API_Box;
struct API_Coord;
struct API_Tranmat;
struct UCAttributeControlRecord;

namespace GS {
template <class T>
class Array;
}

namespace Modeler {
class Sight;
}

namespace API {

struct AddonCommandCall;
struct ApplicationInfo;
union Attribute;
struct AttributeDefMemo;
struct AttributeHeader;
struct AttributeUserData;
struct ClassificationItem;
struct ClassificationItemCreation;
struct ClassificationItemList;
struct ClassificationSystem;
struct ClassificationSystemList;
struct CommandInstallation;
struct CommandParameter;
struct CommandRegistration;
struct Component3DRecord;
struct ConnectedElementsQuery;
struct DatabaseInfo;
struct DefaultDefinitionQuery;
struct DefaultPropertyQuery;
struct EditRecord;
struct ElemInfo3D;
struct DrawingLinkRecord;
struct Element;
struct ElementChange;
class ElementDecomposer;
struct ElementClassificationChange;
struct ElementClassificationQuery;
struct ElementFilterTest;
struct ElementHeader;
struct ElementLinkRecord;
struct ElementListQuery;
struct ElementMemo;
struct ElementMemoRequest;
struct ElementPair;
struct ElementPrimitiveRequest;
struct ElementPropertyQuery;
struct ElementType;
struct ElementUserData;
struct GuidList;
struct GuidRecord;
struct HighlightTable;
struct IFCAttributeQuery;
struct IFCAttributeWrite;
struct IFCPropertyQuery;
struct IFCPropertyWrite;
struct IFCReferenceQuery;
struct LayerCheck;
struct LayoutInfo;
struct LibraryInfo;
struct LibraryParameterRequest;
struct LibraryPart;
struct LibraryPartDetails;
struct LibraryPartIdentity;
struct LibrarySectionList;
struct LibrarySectionRead;
struct LibrarySectionWrite;
struct LockableRight;
struct MenuInstallation;
struct MenuItemRef;
struct MenuRegistration;
struct ModelExport;
struct ModuleDataInfo;
struct ModuleDataInstallation;
struct NavigatorCreation;
struct NavigatorItem;
struct NavigatorPosition;
struct NavigatorSet;
struct Neighbour;
struct NeighbourList;
struct NotificationInstallation;
struct ObjectSettings;
struct OpenProject;
struct ParameterEditAnswer;
struct ParameterEditTarget;
struct ParameterSectionBuild;
struct PictureConversion;
struct ParameterValue;
struct PixelPoint;
struct PlaceFileRecord;
struct PlaceInfo;
struct ProjectInfo;
struct ProjectNotes;
struct PropertyDefinition;
struct PropertyDefinitionList;
struct PropertyGroup;
struct PropertyGroupList;
struct PropertyWrite;
struct PublishRecord;
struct BeamRelation;
struct ElementRelation;
struct ElementRelationQuery;
struct Quantities;
struct QuantityQuery;
struct RoomRelation;
struct RoomRelationQuery;
struct SelectionChange;
struct WallRelation;
struct SelectionInfo;
struct SharingInfo;
struct StoreyChange;
struct StoreyInfo;
struct SubSet;
struct SymbolPrimitiveRequest;
struct TextLineLengthRequest;
struct ToolboxItem;
struct TypedRelationCreation;
struct TypedRelationRecord;
struct UndoableCallback;
struct ViewSettings;
struct WorkingUnits;

namespace Requests {

/// A request: its selector and the types of its two parameters (void: none).
template <Selector Code, typename First = void, typename Second = void>
struct Request {
    static constexpr Selector selector = Code;
    using FirstParameter = First;
    using SecondParameter = Second;
};

/// One of the requests that take First and Second, chosen at run time; made
/// only from a request declared below with exactly these parameters.
template <typename First, typename Second = void>
class Choice {
public:
    /// The request given.
    template <Selector Code>
    constexpr Choice(Request<Code, First, Second>) : code(Code)
    {
    }
    /// Answers the chosen request's selector.
    constexpr Selector selector() const { return code; }

private:
    Selector code;
};

/// Answers a typed parameter as the request function takes it; the host only
/// reads what a const parameter points to.
template <typename T>
void* parameter(T* pointer)
{
    return const_cast<std::remove_cv_t<T>*>(pointer);
}

// ---- Registration and installation (RequestRecords.h) ------------------------

/// Registers a menu from two string lists.
struct RegisterMenu : Request<'RMNU', MenuRegistration*> {};
/// Installs the handler of a registered menu.
struct InstallMenuHandler : Request<'IMNU', MenuInstallation*> {};
/// Registers an add-on command.
struct RegisterCommand : Request<'RCMD', CommandRegistration*> {};
/// Installs the handler of a registered add-on command.
struct InstallCommandHandler : Request<'ICMD', CommandInstallation*> {};
/// Registers the add-on's module-data merge.
struct RegisterModuleDataMerge : Request<'RMDM'> {};
/// Installs the module-data merge handler.
struct InstallModuleDataMergeHandler : Request<'IMDM', ModuleDataInstallation*> {};
/// Installs (null handler: removes) the project notification handler.
struct InstallNotificationHandler : Request<'INOT', NotificationInstallation*> {};
/// Calls another add-on's command.
struct CallAddonCommand : Request<'CACM', AddonCommandCall*> {};
/// Answers the number of parameters of an add-on command call.
struct CountCommandParameters : Request<'NCLP', CommandParameterHandle*, std::int32_t*> {};
/// Answers the parameter of index of an add-on command call.
struct GetCommandParameter : Request<'GCLP', CommandParameterHandle*, CommandParameter*> {};
/// Makes a new, empty add-on command parameter list.
struct CreateCommandParameterList : Request<'ICLP', CommandParameterHandle*> {};
/// Appends a copy of a parameter to a list made by CreateCommandParameterList.
struct AddCommandParameter : Request<'ACLP', CommandParameterHandle*, const CommandParameter*> {};
/// Frees a list made by CreateCommandParameterList and nulls it.
struct FreeCommandParameterList : Request<'FCLP', CommandParameterHandle*> {};

// ---- Project and environment (RequestRecords.h) ---------------------------------

/// Answers the open project's file and teamwork state.
struct GetProjectInfo : Request<'PROJ', ProjectInfo*> {};
/// Answers the active renovation filter.
struct GetRenovationFilter : Request<'GARF', GuidRecord*> {};
/// Lets the user pick a file.
struct PickFile : Request<'SLPD', PlaceFileRecord*> {};
/// Answers the teamwork users of a shared project.
struct GetSharingInfo : Request<'SHAR', SharingInfo*> {};
/// Opens a project file.
struct OpenProjectFile : Request<'OPEN', OpenProject*> {};
/// Saves the project.
struct SaveProject : Request<'SAVE'> {};
/// Closes the project.
struct CloseProject : Request<'CLOS'> {};
/// Answers whether groups are suspended.
struct AreGroupsSuspended : Request<'ISSG', bool*> {};
/// Suspends groups, or makes them active again.
struct ToggleGroupSuspension : Request<'SUSP'> {};
/// Selects a toolbox item.
struct SetToolboxItem : Request<'STBX', const ToolboxItem*> {};
/// Answers the selected toolbox item.
struct GetToolboxItem : Request<'GTBX', ToolboxItem*> {};
/// Opens the settings of a toolbox item's element type.
struct OpenToolSettings : Request<'SETD', const ToolboxItem*> {};
/// Asks whether an element may go on a layer.
struct CheckLayer : Request<'BADL', LayerCheck*> {};
/// Answers a menu item's flags.
struct GetMenuItemFlags : Request<'GMIF', const MenuItemRef*, std::uint32_t*> {};
/// Sets a menu item's flags.
struct SetMenuItemFlags : Request<'SMIF', const MenuItemRef*, const std::uint32_t*> {};
/// Sets a menu item's text.
struct SetMenuItemText : Request<'SMIT', const MenuItemRef*, const GS::UniString*> {};
/// Answers the host's language and version.
struct GetApplicationInfo : Request<'APPL', ApplicationInfo*> {};
/// Answers one of the host's special folders.
struct GetSpecialFolder : Request<'GSPF', const std::int32_t*, IO::Location*> {};
/// Hands a user-control item to the host's attribute chooser.
struct SetAttributeControl : Request<'SUCC', const UCAttributeControlRecord*> {};
/// Writes a line into the report window.
struct WriteReport : Request<'WRPT', const GS::UniString*> {};
/// Runs a callback as one undoable command of a name.
struct RunUndoableCommand : Request<'UNDO', const GS::UniString*, UndoableCallback*> {};
/// Opens the process window with a title and a number of phases.
struct OpenProcessWindow : Request<'IPWD', const GS::UniString*, const std::int32_t*> {};
/// Starts a phase of the process window: its text and maximum.
struct SetProcessPhase : Request<'SPRP', const GS::UniString*, const std::int32_t*> {};
/// Sets the process window's value.
struct SetProcessValue : Request<'SPRV', const std::int32_t*> {};
/// Adds to the process window's value.
struct IncreaseProcessValue : Request<'IPRV', const std::int32_t*> {};
/// Answers ErrCancelled when the user cancelled the process.
struct CheckProcessCancelled : Request<'CANC'> {};
/// Closes the process window.
struct CloseProcessWindow : Request<'CPWD'> {};

// ---- Module data (ModuleDataStore.h) --------------------------------------------

/// Answers the version and size of the add-on's module data of a name.
struct GetModuleDataInfo : Request<'MDGI', const GS::UniString*, ModuleDataInfo*> {};
/// Answers the add-on's module data of a name.
struct GetModuleData : Request<'MDGT', const GS::UniString*, ModuleData*> {};
/// Writes the add-on's module data of a name.
struct SetModuleData : Request<'MDST', const GS::UniString*, const ModuleData*> {};

// ---- Elements (ElementRecords.h, EditRecords.h, PrimitiveRecords.h) -------------

/// Answers the element of a Guid from any database.
struct GetElementAnyDatabase : Request<'GEFA', Element*> {};
/// Answers the element of a Guid.
struct GetElement : Request<'GELM', Element*> {};
/// Answers the header of an element.
struct GetElementHeader : Request<'GEHD', ElementHeader*> {};
/// Answers the memo parts of an element.
struct GetElementMemo : Request<'GMEM', ElementMemoRequest*, ElementMemo*> {};
/// Creates an element (with its memo, or null).
struct CreateElement : Request<'CELM', Element*, ElementMemo*> {};
/// Changes an element's masked fields.
struct ChangeElement : Request<'MELM', Element*, ElementChange*> {};
/// Deletes elements.
struct DeleteElements : Request<'DELM', const GuidList*> {};
/// Answers the add-on's user data of an element.
struct GetElementUserData : Request<'GUDT', const ElementHeader*, ElementUserData*> {};
/// Writes (null: removes) the add-on's user data of an element.
struct SetElementUserData : Request<'SUDT', const ElementHeader*, const ElementUserData*> {};
/// Answers the default settings of an element type (with its memo, or null).
struct GetDefaultElement : Request<'GDEF', Element*, ElementMemo*> {};
/// Changes the default settings of an element type.
struct ChangeDefaultElement : Request<'CDEF', const Element*, ElementChange*> {};
/// Attaches the add-on as observer of an element, or detaches it.
struct ObserveElement : Request<'OBSV', const GuidRecord*, const bool*> {};
/// Answers an element's plan box.
struct GetElementBox : Request<'CABO', const ElementHeader*, API_Box*> {};
/// Answers the link of a placed drawing to its source; the caller deletes the
/// record's object and frees its block.
struct GetDrawingLink : Request<'GDLN', const GuidRecord*, DrawingLinkRecord*> {};
/// Answers an element's full ID text (prefix and ID).
struct GetElementFullId : Request<'GCIS', const GuidRecord*, GS::UniString*> {};
/// Answers an element's ID text alone.
struct GetElementId : Request<'GEIS', const GuidRecord*, GS::UniString*> {};
/// Hands a decomposer each part the host makes of an element.
struct DecomposeElement : Request<'DCMP', const GuidRecord*, ElementDecomposer*> {};
/// Answers the Guids of the elements of a type connected to an element.
struct GetConnectedElements : Request<'GCON', const ConnectedElementsQuery*, GSHandle*> {};
/// Answers the compact 22-character text of a Guid.
struct GuidToCompactText : Request<'AGIG', const GuidRecord*, GS::UniString*> {};
/// Answers the Guid of a compact 22-character text.
struct CompactTextToGuid : Request<'IGAG', const GS::UniString*, GuidRecord*> {};
/// Answers the element type of a neighbour id.
struct GetNeighbourType : Request<'NTOE', const std::int32_t*, ElementType*> {};
/// Answers a neighbour point of an element.
struct GetNeighbourPoint : Request<'NTOC', const Neighbour*, API_Coord*> {};
/// Answers the library-part unique id of an element.
struct GetElementPartIdentity : Request<'GELU', const ElementHeader*, LibraryPartIdentity*> {};
/// Answers the Guids of the elements that match a query.
struct ListElements : Request<'ELIS', const ElementListQuery*, GSHandle*> {};
/// Answers whether an element passes filter flags.
struct TestElementFilter : Request<'EFLT', ElementFilterTest*> {};
/// Answers the targets of an element's links.
struct GetElementLinks : Request<'GLNK', const GuidRecord*, GSHandle*> {};
/// Answers the flags and value of a link.
struct GetElementLinkValues : Request<'GLNF', ElementLinkRecord*> {};
/// Removes a link.
struct RemoveElementLink : Request<'RLNK', const ElementLinkRecord*> {};
/// Creates a link, or changes its values.
struct CreateElementLink : Request<'CLNK', const ElementLinkRecord*> {};
/// Answers the elements in a typed relation with an element.
struct GetTypedRelations : Request<'GTRL', const GuidRecord*, GSHandle*> {};
/// Answers the type of the relation of two elements.
struct GetTypedRelationType : Request<'GTRT', TypedRelationRecord*> {};
/// Relates elements with a typed relation.
struct CreateTypedRelation : Request<'CTRL', const TypedRelationCreation*> {};
/// Locks elements.
struct LockElements : Request<'LOCK', const GuidList*, const std::int32_t*> {};
/// Unlocks elements.
struct UnlockElements : Request<'ULCK', const GuidList*, const std::int32_t*> {};
/// Groups elements.
struct GroupElements : Request<'GRUP', const GuidList*, const std::int32_t*> {};
/// Ungroups elements.
struct UngroupElements : Request<'UGRP', const GuidList*, const std::int32_t*> {};
/// Brings elements to the front of the drawing order.
struct BringToFront : Request<'OFR1', const GuidList*, const std::int32_t*> {};
/// Brings elements one step forward in the drawing order.
struct BringForward : Request<'OFR0', const GuidList*, const std::int32_t*> {};
/// Sends elements to the back of the drawing order.
struct SendToBack : Request<'OBA1', const GuidList*, const std::int32_t*> {};
/// Sends elements one step backward in the drawing order.
struct SendBackward : Request<'OBA0', const GuidList*, const std::int32_t*> {};
/// One of the element tools above (lock to send backward).
using ElementTool = Choice<const GuidList*, const std::int32_t*>;
/// Answers the document name of the library part an element places.
struct GetElementPartName : Request<'GULN', const GuidRecord*, GS::UniString*> {};
/// Redraws an element.
struct RedrawElement : Request<'RFSH', const ElementHeader*> {};
/// Opens the host's settings dialog of an object.
struct OpenObjectSettings : Request<'OBJS', Element*, ObjectSettings*> {};
/// Edits elements (move, rotate, mirror, ...).
struct EditElements : Request<'EDIT', const NeighbourList*, const EditRecord*> {};
/// Pairs two elements.
struct PairElements : Request<'PAIR', const ElementPair*> {};
/// Removes the pair of two elements.
struct UnpairElements : Request<'UPAR', const ElementPair*> {};
/// Passes an element of the current database on by the request's own code.
struct ElementRequestRPAS : Request<'RPAS', const ElementHeader*> {};
/// Passes an element of the current database on by the request's own code.
struct ElementRequestDRWE : Request<'DRWE', const ElementHeader*> {};
/// Draws an element's primitives through the add-on's callbacks.
struct DrawElementPrimitives : Request<'SHPR', const ElementPrimitiveRequest*> {};
/// Draws a symbol's primitives through the add-on's callbacks.
struct DrawSymbolPrimitives : Request<'SYPR', const SymbolPrimitiveRequest*> {};

// ---- Selection and view (ElementRecords.h) --------------------------------------

/// Answers the current database's selection.
struct GetSelection : Request<'GSEL', SelectionInfo*, GSPtr*> {};
/// Adds elements to the selection or removes them.
struct ChangeSelection : Request<'SELE', const SelectionChange*> {};
/// Deselects everything.
struct DeselectAll : Request<'DSEL'> {};
/// Highlights elements (null table: removes the highlight).
struct HighlightElements : Request<'HGEL', const HighlightTable*, const bool*> {};
/// Zooms to a box (null: to the extent).
struct ZoomTo : Request<'ZOOM', const API_Box*> {};
/// Zooms to the selection.
struct ZoomToSelection : Request<'DOOM'> {};
/// Answers the box the window shows and the view's transformation (each may be null).
struct GetZoom : Request<'GZOM', API_Box*, API_Tranmat*> {};
/// Answers the extent of the drawing.
struct GetDrawingExtent : Request<'GEX2', API_Box*> {};
/// Answers the drawing scale.
struct GetDrawingScale : Request<'GSCL', double*> {};
/// Changes the drawing scale.
struct ChangeDrawingScale : Request<'CDRS', const double*, const bool*> {};
/// Converts a pixel of the current window to model coordinates.
struct PixelToCoordinate : Request<'PTOC', const PixelPoint*, API_Coord*> {};
/// Converts model coordinates to a pixel of the current window.
struct CoordinateToPixel : Request<'CTOP', const API_Coord*, PixelPoint*> {};
/// Redraws the current database.
struct RedrawDatabase : Request<'DRDB'> {};
/// Rebuilds the current database.
struct RebuildDatabase : Request<'RBDB'> {};
/// Rebuilds the current database with an option.
struct Rebuild : Request<'RBLD', const std::int32_t*> {};

// ---- Storeys, layouts, databases (ElementRecords.h, RequestRecords.h) -----------

/// Answers the floor plan's storeys.
struct GetStoreys : Request<'GSTO', StoreyInfo*, const std::int32_t*> {};
/// Makes a storey current.
struct ChangeStorey : Request<'CSTO', const StoreyChange*> {};
/// Answers the settings of a layout.
struct GetLayoutInfo : Request<'GLAY', LayoutInfo*, const GuidRecord*> {};
/// Changes the settings of a layout.
struct ChangeLayoutInfo : Request<'CLAY', const LayoutInfo*, const GuidRecord*> {};
/// Answers the 3D window's projection.
struct Get3DProjection : Request<'GP3D', API_3DProjectionInfo*> {};
/// Changes the 3D window's projection.
struct Change3DProjection : Request<'CP3D', const API_3DProjectionInfo*> {};
/// Answers the current layer combination.
struct GetLayerCombination : Request<'GCLC', std::int32_t*> {};
/// Answers the current database.
struct GetCurrentDatabase : Request<'GDAT', DatabaseInfo*> {};
/// Makes a database current.
struct ChangeCurrentDatabase : Request<'CDAT', const DatabaseInfo*> {};
/// Answers the database shown in the current window.
struct GetCurrentWindow : Request<'GWIN', DatabaseInfo*> {};
/// Shows a database's window.
struct ChangeCurrentWindow : Request<'CHWD', const DatabaseInfo*> {};
/// Answers the texts of a database.
struct GetDatabaseInfo : Request<'GDBI', DatabaseInfo*> {};
/// Changes the texts of a database.
struct ChangeDatabaseInfo : Request<'MDAT', const DatabaseInfo*> {};
/// Makes a new layout or worksheet.
struct CreateDatabase : Request<'NDAT', DatabaseInfo*> {};
/// Deletes a layout or worksheet.
struct DeleteDatabase : Request<'DDAT', const DatabaseInfo*> {};
/// Answers the Guids of the layouts.
struct ListLayouts : Request<'GLDI', GSHandle*> {};
/// Answers the Guids of the master layouts.
struct ListMasterLayouts : Request<'GMDI', GSHandle*> {};
/// Answers the Guids of the details.
struct ListDetails : Request<'GDDI', GSHandle*> {};
/// Answers the Guids of the 3D documents.
struct List3DDocuments : Request<'GD3D', GSHandle*> {};
/// Answers the Guids of the elevations.
struct ListElevations : Request<'GEDI', GSHandle*> {};
/// Answers the Guids of the interior elevations.
struct ListInteriorElevations : Request<'GIED', GSHandle*> {};
/// Answers the Guids of the sections.
struct ListSections : Request<'GSDI', GSHandle*> {};
/// Answers the Guids of the worksheets.
struct ListWorksheets : Request<'GWDI', GSHandle*> {};
/// One of the database lists above.
using DatabaseListing = Choice<GSHandle*>;

// ---- Teamwork and project data (ElementRecords.h) -------------------------------

/// Reserves elements; answers the conflicting ones.
struct ReserveElements : Request<'RSRV', const GuidList*, GSHandle*> {};
/// Releases the current user's elements.
struct ReleaseElements : Request<'RLSE', const GuidList*> {};
/// Answers the Guid of a lockable set of a name.
struct GetLockableSet : Request<'LKGU', const char*, GuidRecord*> {};
/// Answers whether the current user has a right on a lockable set.
struct CheckLockableRight : Request<'LKRI', LockableRight*> {};
/// Answers a lockable set's status.
struct GetLockableStatus : Request<'LKST', const GuidRecord*, std::int32_t*> {};
/// Reserves a lockable set.
struct ReserveLockable : Request<'LKRS', const GuidRecord*, const std::int32_t*> {};
/// Releases a lockable set.
struct ReleaseLockable : Request<'LKRL', const GuidRecord*, const std::int32_t*> {};
/// Answers the project notes.
struct GetProjectNotes : Request<'GPRN', ProjectNotes*> {};
/// Answers the project's place.
struct GetPlaceInfo : Request<'GPLA', PlaceInfo*> {};
/// Changes the project's place.
struct ChangePlaceInfo : Request<'CPLA', const PlaceInfo*> {};
/// Answers the working units.
struct GetWorkingUnits : Request<'GPRF', WorkingUnits*> {};

// ---- Attributes (AttributeRecords.h) --------------------------------------------

/// Answers the attribute of a type and index.
struct GetAttribute : Request<'GATT', Attribute*> {};
/// Answers the index of the attribute of a type and name.
struct SearchAttribute : Request<'SATT', AttributeHeader*> {};
/// Creates an attribute (with its memo, or null).
struct CreateAttribute : Request<'CATT', Attribute*, const AttributeDefMemo*> {};
/// Changes an attribute (with its memo, or null).
struct ModifyAttribute : Request<'MATT', Attribute*, const AttributeDefMemo*> {};
/// Answers an attribute's memo.
struct GetAttributeDefMemo : Request<'GADM', const AttributeHeader*, AttributeDefMemo*> {};
/// Answers the number of attributes of a type.
struct CountAttributes : Request<'ATCN', const AttributeHeader*, std::int32_t*> {};
/// Deletes an attribute; its index stays empty.
struct DeleteAttribute : Request<'DATT', const AttributeHeader*> {};
/// Deletes the attributes of a type at the indices of a pointer block.
struct DeleteAttributes : Request<'DATL', const AttributeHeader*, const std::int32_t*> {};
/// Answers the add-on's user data of an attribute.
struct GetAttributeUserData : Request<'GAUD', const AttributeHeader*, AttributeUserData*> {};
/// Writes the add-on's user data of an attribute.
struct SetAttributeUserData : Request<'SAUD', const AttributeHeader*, const AttributeUserData*> {};
/// Answers the length of a line of text in a style.
struct GetTextLineLength : Request<'GTLL', const TextLineLengthRequest*, double*> {};

// ---- 3D model (Model3DRecords.h) ------------------------------------------------

/// Answers the 3D body range of an element.
struct Get3DInfo : Request<'G3DI', ElementHeader*, ElemInfo3D*> {};
/// Answers one component of the 3D model.
struct Get3DComponent : Request<'G3DC', Component3DRecord*> {};
/// Answers the current window's sight.
struct GetSight : Request<'GSGT', std::shared_ptr<Modeler::Sight>*> {};
/// Exports the 3D model.
struct ExportModel : Request<'EXPG', ModelExport*> {};

// ---- Library parts (LibraryRecords.h) -------------------------------------------

/// Answers the next library part that matches a record.
struct SearchLibraryPart : Request<'LPSR', LibraryPart*> {};
/// Answers the library part of an index.
struct GetLibraryPart : Request<'LPGT', LibraryPart*> {};
/// Answers the number of loaded library parts.
struct CountLibraryParts : Request<'LPCN', std::int32_t*> {};
/// Creates a library part.
struct CreateLibraryPart : Request<'LPCR', LibraryPart*> {};
/// Saves a library part.
struct SaveLibraryPart : Request<'LPSV', LibraryPart*> {};
/// Turns overwriting on creating a library part on or off.
struct SetLibraryPartOverwrite : Request<'OWLP', const std::int32_t*> {};
/// Answers the detail record of a library part.
struct GetLibraryPartDetails : Request<'LPDT', const std::int32_t*, LibraryPartDetails*> {};
/// Converts the content of a part's picture section into an image.
struct ConvertPartPicture : Request<'CMPI', PictureConversion*> {};
/// Answers the unique id the host keeps under an identifier.
struct GetLibraryPartIdentity : Request<'GLUI', const std::int16_t*, LibraryPartIdentity*> {};
/// Answers whether a part derives from another.
struct CheckLibraryPartParent : Request<'CLPS', const char*, const char*> {};
/// Compares the unique ids of two parts.
struct CompareLibraryPartIds : Request<'COMP', const char*, const char*> {};
/// Answers the default parameters of a library part.
struct GetLibraryPartParameters : Request<'LPGP', LibraryParameterRequest*> {};
/// Answers the section headers of a library part.
struct ListLibraryPartSections : Request<'LPSL', LibrarySectionList*> {};
/// Answers a section of a library part.
struct ReadLibraryPartSection : Request<'LPRS', LibrarySectionRead*> {};
/// Makes a parameter section from a parameter handle.
struct BuildParameterSection : Request<'LPSU', ParameterSectionBuild*> {};
/// Opens the parameter edit of a placed element, an element type's defaults
/// or a library part.
struct OpenParameterEdit : Request<'OPAR', const ParameterEditTarget*> {};
/// Changes one cell of a parameter in the open parameter edit.
struct ChangeParameterValue : Request<'CHGP', const ParameterValue*> {};
/// Answers the parameters of the open parameter edit.
struct GetEditedParameters : Request<'GPAR', ParameterEditAnswer*> {};
/// Closes the parameter edit.
struct CloseParameterEdit : Request<'CPAR'> {};
/// Replaces a section of a library part.
struct UpdateLibraryPartSection : Request<'LPUS', const LibrarySectionWrite*> {};
/// Adds a section to a library part.
struct AddLibraryPartSection : Request<'LPAS', const LibrarySectionWrite*> {};
/// Answers the loaded libraries and the embedded library's position (or null).
struct GetLibraries : Request<'GLIB', std::vector<LibraryInfo>*, std::int32_t*> {};
/// Replaces the loaded libraries.
struct SetLibraries : Request<'SLIB', const std::vector<LibraryInfo>*> {};
/// Reloads the libraries as given.
struct ReloadLibraries : Request<'LLIB', const std::vector<LibraryInfo>*> {};
/// Adds a library folder.
struct AddLibrary : Request<'ALIB', const IO::Location*> {};
/// Removes the library parts of a file.
struct DeleteLibraryPart : Request<'DELI', const IO::Location*> {};
/// Removes the library parts of several files.
struct DeleteLibraryParts : Request<'DELS', const std::vector<IO::Location>*> {};

// ---- Properties and classifications (PropertyRecords.h) -------------------------

/// Answers property values of a placed element.
struct GetElementProperties : Request<'GPEV', ElementPropertyQuery*> {};
/// Answers the property definitions of an element type's defaults.
struct GetDefaultDefinitions : Request<'GDPD', DefaultDefinitionQuery*> {};
/// Answers property values of an element type's defaults.
struct GetDefaultProperties : Request<'GDPV', DefaultPropertyQuery*> {};
/// Writes property values of a placed element.
struct SetElementProperties : Request<'SPEV', PropertyWrite*> {};
/// Writes property values of an element type's defaults.
struct SetDefaultProperties : Request<'SDPV', PropertyWrite*> {};
/// Removes property values of a placed element.
struct DeleteElementProperties : Request<'DPEV', PropertyWrite*> {};
/// Answers a property definition.
struct GetPropertyDefinition : Request<'GPDF', PropertyDefinition*> {};
/// Answers a property group.
struct GetPropertyGroup : Request<'GPGR', PropertyGroup*> {};
/// Answers the property definitions.
struct ListPropertyDefinitions : Request<'GPDL', PropertyDefinitionList*> {};
/// Answers the property groups.
struct ListPropertyGroups : Request<'GPGL', PropertyGroupList*> {};
/// Answers a classification system.
struct GetClassificationSystem : Request<'GCSY', ClassificationSystem*> {};
/// Answers a classification item.
struct GetClassificationItem : Request<'GCIT', ClassificationItem*> {};
/// Answers the classification systems.
struct ListClassificationSystems : Request<'GCSL', ClassificationSystemList*> {};
/// Creates a property group.
struct CreatePropertyGroup : Request<'CPGR', PropertyGroup*> {};
/// Changes a property group.
struct ChangePropertyGroup : Request<'MPGR', PropertyGroup*> {};
/// Creates a property definition.
struct CreatePropertyDefinition : Request<'CPDF', PropertyDefinition*> {};
/// Changes a property definition.
struct ChangePropertyDefinition : Request<'MPDF', PropertyDefinition*> {};
/// Creates a classification system.
struct CreateClassificationSystem : Request<'CCSY', ClassificationSystem*> {};
/// Changes a classification system.
struct ChangeClassificationSystem : Request<'MCSY', ClassificationSystem*> {};
/// Answers the root items of a classification system.
struct GetClassificationRootItems : Request<'GCRI', ClassificationItemList*> {};
/// Answers the child items of a classification item.
struct GetClassificationChildren : Request<'GCCH', ClassificationItemList*> {};
/// Answers the system of a classification item.
struct GetClassificationItemSystem : Request<'GCIY', const ClassificationItem*, ClassificationSystem*> {};
/// Answers the parent of a classification item.
struct GetClassificationItemParent : Request<'GCIP', const ClassificationItem*, ClassificationItem*> {};
/// Creates a classification item.
struct CreateClassificationItem : Request<'CCIT', ClassificationItemCreation*> {};
/// Changes a classification item.
struct ChangeClassificationItem : Request<'MCIT', ClassificationItem*> {};
/// Answers the classifications of a placed element.
struct GetElementClassifications : Request<'GECL', ElementClassificationQuery*> {};
/// Answers the classifications of an element type's defaults.
struct GetDefaultClassifications : Request<'GDCL', ElementClassificationQuery*> {};
/// Adds a classification to a placed element.
struct AddElementClassification : Request<'AECL', ElementClassificationChange*> {};
/// Removes a classification from a placed element.
struct RemoveElementClassification : Request<'RECL', ElementClassificationChange*> {};
/// Adds a classification to an element type's defaults.
struct AddDefaultClassification : Request<'ADCL', ElementClassificationChange*> {};
/// Removes a classification from an element type's defaults.
struct RemoveDefaultClassification : Request<'RDCL', ElementClassificationChange*> {};

// ---- Navigator (NavigatorRecords.h) -------------------------------------------

/// Answers the set record of a map (a publisher set by its index).
struct GetNavigatorSet : Request<'GNSE', NavigatorSet*, const std::int32_t*> {};
/// Answers the number of publisher sets.
struct CountPublisherSets : Request<'GNSN', std::int32_t*> {};
/// Answers the navigator item of a Guid.
struct GetNavigatorItem : Request<'GNIT', const GuidRecord*, NavigatorItem*> {};
/// Answers the records of an item's children.
struct GetNavigatorChildren : Request<'GNCI', const NavigatorItem*, GSHandle*> {};
/// Answers the record of an item's parent.
struct GetNavigatorParent : Request<'GNPI', const GuidRecord*, NavigatorItem*> {};
/// Answers the records of the items that show a database.
struct SearchNavigatorItems : Request<'SNVI', const NavigatorItem*, GSHandle*> {};
/// Answers the settings of a saved view.
struct GetViewSettings : Request<'GNVI', const NavigatorItem*, ViewSettings*> {};
/// Answers the host's defaults of a layout subset.
struct GetSubSetDefaults : Request<'GSSD', SubSet*> {};
/// Opens a saved view (its Guid as text).
struct OpenView : Request<'GOVW', const GS::UniString*> {};
/// Moves an item under a parent, after a sibling or first.
struct SetNavigatorItemPosition : Request<'SNIP', const GuidRecord*, const NavigatorPosition*> {};
/// Creates a view-map folder or saved view and fills its record.
struct CreateNavigatorItem : Request<'NHNV', NavigatorItem*, const NavigatorCreation*> {};
/// Writes an item (and a view's settings) and fills its record.
struct ChangeNavigatorItem : Request<'CHNV', NavigatorItem*, const ViewSettings*> {};
/// Creates a layout subset under a parent and fills its record.
struct CreateSubSet : Request<'CRSS', SubSet*, const GuidRecord*> {};
/// Publishes targets of a publisher set.
struct Publish : Request<'PUBL', const PublishRecord*, const GS::Array<GuidRecord>*> {};

// ---- IFC data (IfcRecords.h) ----------------------------------------------------

/// Answers the IFC properties of a placed element.
struct GetIfcProperties : Request<'GIFP', IFCPropertyQuery*> {};
/// Answers the IFC attributes of a placed element.
struct GetIfcAttributes : Request<'GIFA', IFCAttributeQuery*> {};
/// Answers the IFC classification references of a placed element.
struct GetIfcReferences : Request<'GIFR', IFCReferenceQuery*> {};
/// Sets an IFC property of a placed element.
struct SetIfcProperty : Request<'SIFP', IFCPropertyWrite*> {};
/// Removes an IFC property of a placed element.
struct RemoveIfcProperty : Request<'RIFP', IFCPropertyWrite*> {};
/// Sets an IFC attribute of a placed element.
struct SetIfcAttribute : Request<'SIFA', IFCAttributeWrite*> {};

// ---- Quantities (ZoneRecords.h) -------------------------------------------------

/// Answers the quantities of an element.
struct GetQuantities : Request<'GQTY', const QuantityQuery*, Quantities*> {};
/// Answers a zone's relations to the elements around it.
struct GetRoomRelations : Request<'ZREL', const RoomRelationQuery*, RoomRelation*> {};
/// Answers the elements of a type related to an element (the zones beside an
/// opening or under a roof).
struct GetElementRelation : Request<'GERL', const ElementRelationQuery*, ElementRelation*> {};
/// Answers a wall's plan polygon and connections (RelationRecords.h).
struct GetWallRelation : Request<'GWRL', const ElementRelationQuery*, WallRelation*> {};
/// Answers the plan polygon of a beam or beam segment (RelationRecords.h).
struct GetBeamRelation : Request<'GBRL', const ElementRelationQuery*, BeamRelation*> {};

}  // namespace Requests
}  // namespace API
