#pragma once

// The list of every request of the host's request table, for the stand-in,
// each with how the request log shows its arguments.

#include "host/api/HostRequests.h"

namespace API {
namespace Requests {

/// A list of requests, each bare or in a tag of how the log shows it.
template <typename... Entries>
struct RequestList {
};

/// What the request log shows of a request's arguments.
enum class Shown { Nothing, First, Both, Own };

/// A request of a list with how the log shows it.
template <typename Listed, Shown shows>
struct Logged {
    using Request = Listed;
    static constexpr Shown shown = shows;
};

/// The log describes the first parameter, by its type.
template <typename Request>
using ShowFirst = Logged<Request, Shown::First>;
/// The log describes both parameters, by their types.
template <typename Request>
using ShowBoth = Logged<Request, Shown::Both>;
/// The log describes the request in a way of its own (describeOwn<Request>).
template <typename Request>
using ShowOwn = Logged<Request, Shown::Own>;

/// An entry of a list as its request and how the log shows it; a bare
/// request shows nothing.
template <typename Entry>
struct Listing : Logged<Entry, Shown::Nothing> {
};

template <typename Request, Shown shows>
struct Listing<Logged<Request, shows>> : Logged<Request, shows> {
};

/// The request of an entry of a list.
template <typename Entry>
using RequestOf = typename Listing<Entry>::Request;

/// Every request of the host's table (host/api/HostRequests.h), once, in its
/// order: the stand-in answers each one and checks at start-up that it does,
/// and its log shows the arguments of the tagged ones. A new request goes
/// into its group here too.
using AllRequests = RequestList<
    // Registration and installation
    RegisterMenu, InstallMenuHandler, RegisterCommand, InstallCommandHandler, RegisterModuleDataMerge,
    InstallModuleDataMergeHandler, InstallNotificationHandler, CallAddonCommand, CountCommandParameters,
    GetCommandParameter, CreateCommandParameterList, AddCommandParameter, FreeCommandParameterList,
    // Project and environment
    GetProjectInfo, GetRenovationFilter, PickFile, GetSharingInfo, OpenProjectFile, SaveProject, CloseProject,
    AreGroupsSuspended, ToggleGroupSuspension, SetToolboxItem, GetToolboxItem, OpenToolSettings, CheckLayer,
    GetMenuItemFlags, SetMenuItemFlags, SetMenuItemText, GetApplicationInfo, GetSpecialFolder, SetAttributeControl,
    WriteReport, RunUndoableCommand, ShowBoth<OpenProcessWindow>, ShowBoth<SetProcessPhase>, SetProcessValue,
    IncreaseProcessValue, CheckProcessCancelled, CloseProcessWindow,
    // Module data
    GetModuleDataInfo, GetModuleData, SetModuleData,
    // Elements
    ShowFirst<GetElementAnyDatabase>, ShowFirst<GetElement>, ShowFirst<GetElementHeader>, ShowFirst<GetElementMemo>,
    ShowFirst<CreateElement>, ShowBoth<ChangeElement>, ShowFirst<DeleteElements>, ShowFirst<GetElementUserData>,
    ShowFirst<SetElementUserData>, ShowFirst<GetDefaultElement>, ShowFirst<ChangeDefaultElement>,
    ShowFirst<ObserveElement>, ShowFirst<GetElementBox>, GetDrawingLink, ShowFirst<GetElementFullId>,
    ShowFirst<GetElementId>, ShowFirst<DecomposeElement>, ShowFirst<GetConnectedElements>, GuidToCompactText,
    CompactTextToGuid, ShowOwn<GetNeighbourType>, ShowFirst<GetNeighbourPoint>, ShowFirst<GetElementPartIdentity>,
    ShowFirst<ListElements>, ShowFirst<TestElementFilter>, ShowFirst<GetElementLinks>, ShowFirst<GetElementLinkValues>,
    ShowFirst<RemoveElementLink>, ShowFirst<CreateElementLink>, ShowFirst<GetTypedRelations>, GetTypedRelationType,
    CreateTypedRelation, ShowFirst<LockElements>, ShowFirst<UnlockElements>, ShowFirst<GroupElements>,
    ShowFirst<UngroupElements>, ShowFirst<BringToFront>, ShowFirst<BringForward>, ShowFirst<SendToBack>,
    ShowFirst<SendBackward>, ShowFirst<GetElementPartName>, ShowFirst<RedrawElement>, OpenObjectSettings,
    ShowOwn<EditElements>, ShowFirst<PairElements>, ShowFirst<UnpairElements>, ShowFirst<ElementRequestRPAS>,
    ShowFirst<ElementRequestDRWE>, ShowFirst<DrawElementPrimitives>, ShowFirst<DrawSymbolPrimitives>,
    // Selection and view
    GetSelection, ShowFirst<ChangeSelection>, DeselectAll, ShowFirst<HighlightElements>, ZoomTo, ZoomToSelection,
    GetZoom, GetDrawingExtent, GetDrawingScale, ChangeDrawingScale, PixelToCoordinate, CoordinateToPixel,
    RedrawDatabase, RebuildDatabase, Rebuild,
    // Storeys, layouts, databases
    GetStoreys, ShowFirst<ChangeStorey>, GetLayoutInfo, ChangeLayoutInfo, Get3DProjection, Change3DProjection,
    GetLayerCombination, GetCurrentDatabase, ShowFirst<ChangeCurrentDatabase>, GetCurrentWindow,
    ShowFirst<ChangeCurrentWindow>, ShowFirst<GetDatabaseInfo>, ShowFirst<ChangeDatabaseInfo>,
    ShowFirst<CreateDatabase>, ShowFirst<DeleteDatabase>, ListLayouts, ListMasterLayouts, ListDetails, List3DDocuments,
    ListElevations, ListInteriorElevations, ListSections, ListWorksheets,
    // Teamwork and project data
    ShowFirst<ReserveElements>, ShowFirst<ReleaseElements>, GetLockableSet, CheckLockableRight, GetLockableStatus,
    ReserveLockable, ReleaseLockable, GetProjectNotes, GetPlaceInfo, ChangePlaceInfo, GetWorkingUnits,
    // Attributes
    GetAttribute, SearchAttribute, CreateAttribute, ModifyAttribute, GetAttributeDefMemo, CountAttributes,
    DeleteAttribute, DeleteAttributes, GetAttributeUserData, SetAttributeUserData, GetTextLineLength,
    // 3D model
    Get3DInfo, Get3DComponent, GetSight, ExportModel,
    // Library parts
    SearchLibraryPart, GetLibraryPart, CountLibraryParts, CreateLibraryPart, SaveLibraryPart, SetLibraryPartOverwrite,
    GetLibraryPartDetails, ConvertPartPicture, GetLibraryPartIdentity, CheckLibraryPartParent, CompareLibraryPartIds,
    GetLibraryPartParameters, ListLibraryPartSections, ReadLibraryPartSection, BuildParameterSection,
    ShowFirst<OpenParameterEdit>, ShowFirst<ChangeParameterValue>, GetEditedParameters, CloseParameterEdit,
    UpdateLibraryPartSection, AddLibraryPartSection, GetLibraries, SetLibraries, ReloadLibraries, AddLibrary,
    DeleteLibraryPart, DeleteLibraryParts,
    // Properties and classifications
    GetElementProperties, GetDefaultDefinitions, GetDefaultProperties, SetElementProperties, SetDefaultProperties,
    DeleteElementProperties, GetPropertyDefinition, GetPropertyGroup, ListPropertyDefinitions, ListPropertyGroups,
    GetClassificationSystem, GetClassificationItem, ListClassificationSystems, CreatePropertyGroup, ChangePropertyGroup,
    CreatePropertyDefinition, ChangePropertyDefinition, CreateClassificationSystem, ChangeClassificationSystem,
    GetClassificationRootItems, GetClassificationChildren, GetClassificationItemSystem, GetClassificationItemParent,
    CreateClassificationItem, ChangeClassificationItem, GetElementClassifications, GetDefaultClassifications,
    AddElementClassification, RemoveElementClassification, AddDefaultClassification, RemoveDefaultClassification,
    // Navigator
    GetNavigatorSet, CountPublisherSets, GetNavigatorItem, GetNavigatorChildren, GetNavigatorParent,
    SearchNavigatorItems, GetViewSettings, GetSubSetDefaults, OpenView, ShowBoth<SetNavigatorItemPosition>,
    ShowBoth<CreateNavigatorItem>, ShowBoth<ChangeNavigatorItem>, CreateSubSet, Publish,
    // IFC data
    GetIfcProperties, GetIfcAttributes, GetIfcReferences, SetIfcProperty, RemoveIfcProperty, SetIfcAttribute,
    // Quantities
    GetQuantities, GetRoomRelations, GetElementRelation, GetWallRelation, GetBeamRelation>;

}  // namespace Requests
}  // namespace API
