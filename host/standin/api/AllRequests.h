#pragma once

// The list of every request of the host's request table, for the stand-in.

#include "host/api/HostRequests.h"

namespace API {
namespace Requests {

/// A list of requests.
template <typename... Requests>
struct RequestList {
};

/// Every request of the host's table (host/api/HostRequests.h), once, in its
/// order: the stand-in answers each one and checks at start-up that it does.
/// A new request goes into its group here too.
using AllRequests = RequestList<
    // Registration and installation
    RegisterMenu, InstallMenuHandler, RegisterCommand, InstallCommandHandler, RegisterModuleDataMerge,
    InstallModuleDataMergeHandler, InstallNotificationHandler, CallAddonCommand, CountCommandParameters,
    GetCommandParameter, CreateCommandParameterList, AddCommandParameter, FreeCommandParameterList,
    // Project and environment
    GetProjectInfo, GetRenovationFilter, PickFile, GetSharingInfo, OpenProjectFile, SaveProject, CloseProject,
    AreGroupsSuspended, ToggleGroupSuspension, SetToolboxItem, GetToolboxItem, OpenToolSettings, CheckLayer,
    GetMenuItemFlags, SetMenuItemFlags, SetMenuItemText, GetApplicationInfo, GetSpecialFolder, SetAttributeControl,
    WriteReport, RunUndoableCommand, OpenProcessWindow, SetProcessPhase, SetProcessValue, IncreaseProcessValue,
    CheckProcessCancelled, CloseProcessWindow,
    // Module data
    GetModuleDataInfo, GetModuleData, SetModuleData,
    // Elements
    GetElementAnyDatabase, GetElement, GetElementHeader, GetElementMemo, CreateElement, ChangeElement, DeleteElements,
    GetElementUserData, SetElementUserData, GetDefaultElement, ChangeDefaultElement, ObserveElement, GetElementBox,
    GetDrawingLink, GetElementFullId, GetElementId, DecomposeElement, GetConnectedElements, GuidToCompactText,
    CompactTextToGuid, GetNeighbourType, GetNeighbourPoint, GetElementPartIdentity, ListElements, TestElementFilter,
    GetElementLinks, GetElementLinkValues, RemoveElementLink, CreateElementLink, GetTypedRelations,
    GetTypedRelationType, CreateTypedRelation, LockElements, UnlockElements, GroupElements, UngroupElements,
    BringToFront, BringForward, SendToBack, SendBackward, GetElementPartName, RedrawElement, OpenObjectSettings,
    EditElements, PairElements, UnpairElements, ElementRequestRPAS, ElementRequestDRWE, DrawElementPrimitives,
    DrawSymbolPrimitives,
    // Selection and view
    GetSelection, ChangeSelection, DeselectAll, HighlightElements, ZoomTo, ZoomToSelection, GetZoom, GetDrawingExtent,
    GetDrawingScale, ChangeDrawingScale, PixelToCoordinate, CoordinateToPixel, RedrawDatabase, RebuildDatabase, Rebuild,
    // Storeys, layouts, databases
    GetStoreys, ChangeStorey, GetLayoutInfo, ChangeLayoutInfo, Get3DProjection, Change3DProjection, GetLayerCombination,
    GetCurrentDatabase, ChangeCurrentDatabase, GetCurrentWindow, ChangeCurrentWindow, GetDatabaseInfo,
    ChangeDatabaseInfo, CreateDatabase, DeleteDatabase, ListLayouts, ListMasterLayouts, ListDetails, List3DDocuments,
    ListElevations, ListInteriorElevations, ListSections, ListWorksheets,
    // Teamwork and project data
    ReserveElements, ReleaseElements, GetLockableSet, CheckLockableRight, GetLockableStatus, ReserveLockable,
    ReleaseLockable, GetProjectNotes, GetPlaceInfo, ChangePlaceInfo, GetWorkingUnits,
    // Attributes
    GetAttribute, SearchAttribute, CreateAttribute, ModifyAttribute, GetAttributeDefMemo, CountAttributes,
    DeleteAttribute, DeleteAttributes, GetAttributeUserData, SetAttributeUserData, GetTextLineLength,
    // 3D model
    Get3DInfo, Get3DComponent, GetSight, ExportModel,
    // Library parts
    SearchLibraryPart, GetLibraryPart, CountLibraryParts, CreateLibraryPart, SaveLibraryPart, SetLibraryPartOverwrite,
    GetLibraryPartDetails, ConvertPartPicture, GetLibraryPartIdentity, CheckLibraryPartParent, CompareLibraryPartIds,
    GetLibraryPartParameters, ListLibraryPartSections, ReadLibraryPartSection, BuildParameterSection, OpenParameterEdit,
    ChangeParameterValue, GetEditedParameters, CloseParameterEdit, UpdateLibraryPartSection, AddLibraryPartSection,
    GetLibraries, SetLibraries, ReloadLibraries, AddLibrary, DeleteLibraryPart, DeleteLibraryParts,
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
    SearchNavigatorItems, GetViewSettings, GetSubSetDefaults, OpenView, SetNavigatorItemPosition, CreateNavigatorItem,
    ChangeNavigatorItem, CreateSubSet, Publish,
    // IFC data
    GetIfcProperties, GetIfcAttributes, GetIfcReferences, SetIfcProperty, RemoveIfcProperty, SetIfcAttribute,
    // Quantities
    GetQuantities, GetRoomRelations, GetElementRelation, GetWallRelation, GetBeamRelation>;

}  // namespace Requests
}  // namespace API
