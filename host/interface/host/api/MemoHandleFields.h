#pragma once

// The handle fields of the host's memo records, listed once for the records'
// own disposal and for the add-ons' accessors over them. Each list calls
// X(name) per field, in member order.

/// The handle fields both memos have.
#define API_SHARED_MEMO_HANDLE_FIELDS(X) X(params)

/// The handle fields only the element memo (ElementMemo) has, before its
/// curtain-wall segment contour.
#define API_ELEMENT_MEMO_HANDLE_FIELDS_BEFORE_CONTOUR(X) \
    X(coords)                                            \
    X(pends)                                             \
    X(parcs)                                             \
    X(vertexIDs)                                         \
    X(gables)                                            \
    X(roofSides)                                         \
    X(meshPolyZ)                                         \
    X(meshLevelCoords)                                   \
    X(meshLevelEnds)                                     \
    X(dimElems)                                          \
    X(bezierDirs)                                        \
    X(textContent)                                       \
    X(textLineStarts)                                    \
    X(beamHoles)                                         \
    X(linkList)                                          \
    X(pictHdl)                                           \
    X(paragraphs)                                        \
    X(drawingData)                                       \
    X(sectionLineCoords)                                 \
    X(sectionDistanceCoords)                             \
    X(sectionDepthCoords)
/// The element memo's handle fields between its contour and its patterns.
#define API_ELEMENT_MEMO_HANDLE_FIELDS_BEFORE_PATTERNS(X) \
    X(cWallSegments)                                      \
    X(cWallFrames)                                        \
    X(cWallPanels)                                        \
    X(cWallJunctions)                                     \
    X(cWallAccessories)                                   \
    X(cWSegGridMesh)
/// The element memo's handle fields between its patterns and its shell shapes.
#define API_ELEMENT_MEMO_HANDLE_FIELDS_BEFORE_SHAPES(X) \
    X(cWSegPatternCells)                                \
    X(cWallPanelDefaults)                               \
    X(roofEdgeTypes)                                    \
    X(sideMaterials)                                    \
    X(additionalPolyCoords)                             \
    X(additionalPolyPends)                              \
    X(additionalPolyParcs)                              \
    X(additionalPolyVertexIDs)                          \
    X(additionalPolyEdges)
/// The element memo's handle fields after its shell shapes.
#define API_ELEMENT_MEMO_HANDLE_FIELDS_AFTER_SHAPES(X) \
    X(shellContours)                                   \
    X(morphBody)                                       \
    X(morphMaterialMapTable)                           \
    X(beamSegments)                                    \
    X(columnSegments)                                  \
    X(assemblySegmentCuts)                             \
    X(assemblySegmentSchemes)                          \
    X(assemblySegmentProfiles)                         \
    X(wallFirstOpenings)                               \
    X(wallSecondOpenings)
/// The handle fields only the element memo has.
#define API_ELEMENT_MEMO_OWN_HANDLE_FIELDS(X)         \
    API_ELEMENT_MEMO_HANDLE_FIELDS_BEFORE_CONTOUR(X)  \
    API_ELEMENT_MEMO_HANDLE_FIELDS_BEFORE_PATTERNS(X) \
    API_ELEMENT_MEMO_HANDLE_FIELDS_BEFORE_SHAPES(X)   \
    API_ELEMENT_MEMO_HANDLE_FIELDS_AFTER_SHAPES(X)
/// Every handle field of the element memo.
#define API_ELEMENT_MEMO_HANDLE_FIELDS(X) \
    API_SHARED_MEMO_HANDLE_FIELDS(X)      \
    API_ELEMENT_MEMO_OWN_HANDLE_FIELDS(X)

/// The handle fields only the attribute definition memo (AttributeDefMemo) has.
#define API_ATTRIBUTE_DEF_MEMO_OWN_HANDLE_FIELDS(X) \
    X(ltype_dashItems)                              \
    X(ltype_lineItems)                              \
    X(fill_lineItems)                               \
    X(fill_lineLength)                              \
    X(cwall_compItems)                              \
    X(cwall_compLItems)                             \
    X(layer_statItems)
/// Every handle field of the attribute definition memo.
#define API_ATTRIBUTE_DEF_MEMO_HANDLE_FIELDS(X) \
    API_SHARED_MEMO_HANDLE_FIELDS(X)            \
    API_ATTRIBUTE_DEF_MEMO_OWN_HANDLE_FIELDS(X)
