/*
 * Frees the memory that an element memo and a layout info hold, leaving the records themselves to
 * their owners. disposeElementMemo works from the inside out: first the blocks owned by each
 * paragraph record, then the parameter grids, then each listed handle field and the handles of
 * every shell shape, and last the contour pointer and the info string.
 */
#include "api/ElementRecords.h"

#include "api/LibraryRecords.h"

namespace API {

void disposeElementMemo(ElementMemo* memo)
{
    if (memo == nullptr)
        return;
    // The paragraphs own blocks of their own.
    if (memo->paragraphs != nullptr && *memo->paragraphs != nullptr) {
        // The record count comes from the handle's byte size, so a handle holding three records'
        // bytes gives three. The paragraph handle is read here, so this must run before the list
        // below kills that handle.
        const auto count = static_cast<std::size_t>(BMGetHandleSize(memo->paragraphs)) / sizeof(ParagraphRecord);
        auto* paragraphs = reinterpret_cast<ParagraphRecord*>(*memo->paragraphs);
        for (std::size_t i = 0; i < count; ++i) {
            BMKillPtr(&paragraphs[i].tabs);
            BMKillPtr(&paragraphs[i].run);
            BMKillPtr(&paragraphs[i].eolPos);
        }
    }
    // The parameters' grids are handles of their own.
    disposeParameterHandle(&memo->params);
    for (GSHandle* field :
         {&memo->coords, &memo->pends, &memo->parcs, &memo->vertexIDs, &memo->params, &memo->gables,
          &memo->roofSides, &memo->meshPolyZ, &memo->meshLevelCoords, &memo->meshLevelEnds, &memo->dimElems,
          &memo->bezierDirs, &memo->textContent, &memo->textLineStarts, &memo->beamHoles, &memo->linkList,
          &memo->pictHdl, &memo->paragraphs, &memo->drawingData, &memo->sectionLineCoords,
          &memo->sectionDistanceCoords, &memo->sectionDepthCoords, &memo->cWallSegments, &memo->cWallFrames,
          &memo->cWallPanels, &memo->cWallJunctions, &memo->cWallAccessories, &memo->cWSegGridMesh,
          &memo->cWSegPatternCells, &memo->cWallPanelDefaults, &memo->roofEdgeTypes, &memo->sideMaterials,
          &memo->additionalPolyCoords, &memo->additionalPolyPends, &memo->additionalPolyParcs,
          &memo->additionalPolyVertexIDs, &memo->additionalPolyEdges, &memo->shellContours, &memo->morphBody,
          &memo->morphMaterialMapTable, &memo->beamSegments, &memo->columnSegments, &memo->assemblySegmentCuts,
          &memo->assemblySegmentSchemes, &memo->assemblySegmentProfiles})
        BMKillHandle(field);
    for (ShellShapeRecord& shape : memo->shellShapes)
        for (GSHandle* field : {&shape.coords, &shape.pends, &shape.parcs, &shape.vertexIDs, &shape.edgeData,
                                &shape.bodyFlags})
            BMKillHandle(field);
    BMKillPtr(&memo->cWSegContour);
    // Cleared after the delete so the memo holds no dangling pointer.
    delete memo->elemInfoString;
    memo->elemInfoString = nullptr;
}

void disposeLayoutInfo(LayoutInfo* info)
{
    // A null info is ignored, as a null memo is above.
    if (info != nullptr)
        BMKillHandle(&info->customTexts);
}

}  // namespace API
