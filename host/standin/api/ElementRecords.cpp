/*
 * Frees what an element memo owns, releasing blocks nested inside handle arrays while those arrays
 * can still be read. The paragraph, segment-profile and pivot-edge arrays are walked record by
 * record. Each record count is the handle size divided by the record size. Then go the parameter
 * handle, the macro-listed handle fields, each shell shape's handles, the cWSegContour block and
 * the info string. Layout info disposal frees only its custom-texts handle.
 */
#include "host/api/ElementRecords.h"

#include "host/api/LibraryRecords.h"
#include "host/api/MemoHandleFields.h"
#include "host/vectorimage/ProfileVectorImage.h"

namespace API {

void disposeElementMemo(ElementMemo* memo)
{
    if (memo == nullptr)
        return;
    // The paragraphs own blocks of their own.
    if (memo->paragraphs != nullptr && *memo->paragraphs != nullptr) {
        // The count is whole records only: a handle of three ParagraphRecords plus a few stray
        // bytes gives 3, and the remainder is ignored.
        const auto count = static_cast<std::size_t>(BMGetHandleSize(memo->paragraphs)) / sizeof(ParagraphRecord);
        auto* paragraphs = reinterpret_cast<ParagraphRecord*>(*memo->paragraphs);
        for (std::size_t i = 0; i < count; ++i) {
            BMKillPtr(&paragraphs[i].tabs);
            BMKillPtr(&paragraphs[i].run);
            BMKillPtr(&paragraphs[i].eolPos);
        }
    }
    // The segment profile records own their images.
    if (memo->assemblySegmentProfiles != nullptr && *memo->assemblySegmentProfiles != nullptr) {
        const auto count =
            static_cast<std::size_t>(BMGetHandleSize(memo->assemblySegmentProfiles)) / sizeof(SegmentProfileRecord);
        auto* profiles = reinterpret_cast<SegmentProfileRecord*>(*memo->assemblySegmentProfiles);
        for (std::size_t i = 0; i < count; ++i) {
            delete profiles[i].imageA;
            delete profiles[i].imageB;
            // Nulled after deletion, so running over the same memo again deletes nothing twice.
            profiles[i].imageA = profiles[i].imageB = nullptr;
        }
    }
    // The pivot edges own their segment sets, which own their segments.
    if (memo->additionalPolyEdges != nullptr && *memo->additionalPolyEdges != nullptr) {
        const auto count =
            static_cast<std::size_t>(BMGetHandleSize(memo->additionalPolyEdges)) / sizeof(PivotEdgeRecord);
        auto* edges = reinterpret_cast<PivotEdgeRecord*>(*memo->additionalPolyEdges);
        for (std::size_t i = 0; i < count; ++i) {
            // An edge's set count comes from its pointer block's size. Each set's segments are
            // freed before the set array itself, which would otherwise no longer reach them.
            const auto sets =
                static_cast<std::size_t>(BMGetPtrSize(edges[i].segmentSets)) / sizeof(RoofSegmentSetRecord);
            auto* set = reinterpret_cast<RoofSegmentSetRecord*>(edges[i].segmentSets);
            for (std::size_t j = 0; j < sets; ++j)
                BMKillPtr(&set[j].segments);
            BMKillPtr(&edges[i].segmentSets);
        }
    }
    // The parameters' grids are handles of their own.
    disposeParameterHandle(&memo->params);
    // A memo sets few of its many fields: the empty ones are passed over
    // rather than each handed to the memory manager.
#define API_KILL_FIELD(name)   \
    if (memo->name != nullptr) \
        BMKillHandle(&memo->name);
    API_ELEMENT_MEMO_HANDLE_FIELDS(API_KILL_FIELD)
#undef API_KILL_FIELD
    for (ShellShapeRecord& shape : memo->shellShapes)
        for (GSHandle* field :
             {&shape.coords, &shape.pends, &shape.parcs, &shape.vertexIDs, &shape.edgeData, &shape.bodyFlags})
            if (*field != nullptr)
                BMKillHandle(field);
    // The block's handles are read only when the pointer is at least one CWSegContourBlock long. A
    // shorter block is freed without looking inside it.
    if (memo->cWSegContour != nullptr &&
        BMGetPtrSize(memo->cWSegContour) >= static_cast<GSSize>(sizeof(CWSegContourBlock))) {
        auto* block = reinterpret_cast<CWSegContourBlock*>(memo->cWSegContour);
        for (GSHandle* field : {&block->coords, &block->pends, &block->parcs, &block->vertexIDs})
            BMKillHandle(field);
    }
    BMKillPtr(&memo->cWSegContour);
    // Deleted and then nulled, like the profile images above.
    delete memo->elemInfoString;
    memo->elemInfoString = nullptr;
}

void disposeLayoutInfo(LayoutInfo* info)
{
    if (info != nullptr)
        BMKillHandle(&info->customTexts);
}

}  // namespace API
