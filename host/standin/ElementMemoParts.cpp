// The parts of an element memo as the stand-in host keeps them: each block
// of a memo as bytes under a name, pointer blocks inside records as parts
// of their own.

#include "standin/ElementMemoParts.h"
#include "standin/ElementParameters.h"
#include "host/api/LabelRecords.h"
#include "host/vectorimage/ProfileVectorImage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace API {

std::string bytesOf(GSConstPtr data, GSSize size)
{
    return data == nullptr || size <= 0 ? std::string() : std::string(data, static_cast<std::size_t>(size));
}

std::string bytesOf(GSHandle handle)
{
    return handle == nullptr ? std::string() : bytesOf(*handle, BMGetHandleSize(handle));
}

GSHandle handleOf(const std::string& bytes)
{
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), ALLOCATE_CLEAR, 0);
    if (handle != nullptr && !bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

GSHandle handleOf(const PackedBytes& bytes)
{
    // Not cleared: copyTo writes every byte, zeros included.
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
    if (handle != nullptr)
        bytes.copyTo(*handle);
    return handle;
}

namespace {

// The additional polygon comes with either bit; its edges (additionalPolyEdges)
// hold blocks of their own and are kept apart.
constexpr std::uint64_t PivotPolygonBits = MemoAdditionalPolygon | MemoPivotPolygon;

struct ShellField {
    const char* name;
    GSHandle ShellShapeRecord::*member;
};

constexpr ShellField ShellFields[] = {
    {"coords", &ShellShapeRecord::coords},     {"pends", &ShellShapeRecord::pends},
    {"parcs", &ShellShapeRecord::parcs},       {"vertexIDs", &ShellShapeRecord::vertexIDs},
    {"edgeData", &ShellShapeRecord::edgeData}, {"bodyFlags", &ShellShapeRecord::bodyFlags},
};

bool asked(std::uint64_t mask, std::uint64_t bit)
{
    return mask == 0 || (mask & bit) != 0;
}

std::string shellName(int shape, const char* field)
{
    return "shellShapes[" + std::to_string(shape) + "]." + field;
}

template <typename Record>
std::string recordBytes(const Record& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

template <typename Record>
void recordFromBytes(const std::string& bytes, Record& record)
{
    record = Record();
    std::memcpy(static_cast<void*>(&record), bytes.data(), std::min(bytes.size(), sizeof record));
}

// Puts one part into the stored memo: bytes when there are any, else none.
void keep(MemoParts& stored, const std::string& name, std::string_view bytes)
{
    if (bytes.empty())
        stored.erase(name);
    else
        stored.insert_or_assign(name, PackedBytes(bytes));
}

GSPtr pointerOf(const PackedBytes& bytes)
{
    // Not cleared: copyTo writes every byte, zeros included.
    GSPtr pointer = BMAllocatePtr(static_cast<GSSize>(bytes.size()), 0, 0);
    if (pointer != nullptr)
        bytes.copyTo(pointer);
    return pointer;
}

// A held part handed out as a new handle, viewed as its records; a null
// handle when the part is not held or no handle can be made.
template <typename Record>
struct RecordsHandle {
    GSHandle handle = nullptr;
    Record* records = nullptr;
    std::size_t count = 0;
};

template <typename Record>
RecordsHandle<Record> recordsHandleOf(const MemoParts& stored, const char* name)
{
    const auto found = stored.find(name);
    if (found == stored.end())
        return {};
    GSHandle handle = handleOf(found->second);
    if (handle == nullptr)
        return {};
    return {handle, reinterpret_cast<Record*>(*handle), found->second.size() / sizeof(Record)};
}

// The paragraphs hold pointer blocks of their own: the host keeps the records
// with their pointers nulled and each block as a part of its own
// ("paragraphs[i].tabs" ...).
struct ParagraphBlock {
    const char* name;
    GSPtr ParagraphRecord::*member;
};

constexpr ParagraphBlock ParagraphBlocks[] = {
    {"tabs", &ParagraphRecord::tabs}, {"run", &ParagraphRecord::run}, {"eolPos", &ParagraphRecord::eolPos}};

std::string paragraphPart(std::size_t index, const char* block)
{
    return "paragraphs[" + std::to_string(index) + "]." + block;
}

void takeParagraphs(GSHandle handle, MemoParts& stored)
{
    std::erase_if(stored, [](const auto& entry) { return entry.first.starts_with("paragraphs"); });
    std::vector<ParagraphRecord> paragraphs(static_cast<std::size_t>(handle == nullptr ? 0 : BMGetHandleSize(handle)) /
                                            sizeof(ParagraphRecord));
    if (paragraphs.empty())
        return;
    std::memcpy(static_cast<void*>(paragraphs.data()), *handle, paragraphs.size() * sizeof(ParagraphRecord));
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        for (const ParagraphBlock& block : ParagraphBlocks) {
            GSPtr& pointer = paragraphs[i].*block.member;
            keep(stored, paragraphPart(i, block.name), bytesOf(pointer, BMGetPtrSize(pointer)));
            pointer = nullptr;
        }
    stored.insert_or_assign("paragraphs", PackedBytes(std::string_view(reinterpret_cast<const char*>(paragraphs.data()),
                                                                       paragraphs.size() * sizeof(ParagraphRecord))));
}

GSHandle giveParagraphs(const MemoParts& stored)
{
    const auto paragraphs = recordsHandleOf<ParagraphRecord>(stored, "paragraphs");
    for (std::size_t i = 0; i < paragraphs.count; ++i)
        for (const ParagraphBlock& block : ParagraphBlocks) {
            auto bytes = stored.find(paragraphPart(i, block.name));
            GSPtr& pointer = paragraphs.records[i].*block.member;
            pointer = bytes == stored.end() ? nullptr : pointerOf(bytes->second);
        }
    return paragraphs.handle;
}

// The parameters' grids are handles of their own: the host keeps the records
// with their grid handles nulled and each grid as a part of its own
// ("params[i].array").
std::string parameterGridPart(std::size_t index)
{
    return "params[" + std::to_string(index) + "].array";
}

}  // namespace

void takeParameters(GSHandle handle, MemoParts& stored)
{
    std::erase_if(stored, [](const auto& entry) { return entry.first.starts_with("params["); });
    const GSSize size = handle == nullptr ? 0 : BMGetHandleSize(handle);
    if (size <= 0) {
        stored.erase("params");
        return;
    }
    const std::size_t count = static_cast<std::size_t>(size) / sizeof(LibraryParameter);
    const auto isGrid = [&](std::size_t i) {
        std::int16_t arrayFlag = 0;
        std::memcpy(&arrayFlag, *handle + i * sizeof(LibraryParameter) + offsetof(LibraryParameter, arrayFlag),
                    sizeof arrayFlag);
        return arrayFlag == ParArray;
    };
    std::size_t firstGrid = 0;
    while (firstGrid < count && !isGrid(firstGrid))
        ++firstGrid;
    if (firstGrid == count) {
        // No grid handles to null: the records are kept as handed in.
        stored.insert_or_assign("params", PackedBytes(std::string_view(*handle, static_cast<std::size_t>(size))));
        return;
    }
    std::string bytes(*handle, static_cast<std::size_t>(size));
    for (std::size_t i = firstGrid; i < count; ++i) {
        // Only a grid's flag and handle are read and written, not the whole record.
        if (!isGrid(i))
            continue;
        char* place = bytes.data() + i * sizeof(LibraryParameter);
        GSHandle grid = nullptr;
        std::memcpy(static_cast<void*>(&grid), place + offsetof(LibraryParameter, array), sizeof grid);
        keep(stored, parameterGridPart(i), bytesOf(grid));
        grid = nullptr;
        std::memcpy(place + offsetof(LibraryParameter, array), static_cast<const void*>(&grid), sizeof grid);
    }
    stored.insert_or_assign("params", PackedBytes(bytes));
}

GSHandle giveParameters(const MemoParts& stored)
{
    const auto parameters = recordsHandleOf<LibraryParameter>(stored, "params");
    LibraryParameter* records = parameters.records;
    for (std::size_t i = 0; i < parameters.count; ++i) {
        if (records[i].arrayFlag != ParArray)
            continue;
        auto grid = stored.find(parameterGridPart(i));
        records[i].array = grid == stored.end() ? nullptr : handleOf(grid->second);
    }
    return parameters.handle;
}

namespace {

// The segment profile records hold images, kept by their data: per record
// the index, then per image a presence byte, its size and its data.
std::string profileBytes(GSHandle profiles)
{
    std::string bytes;
    if (profiles == nullptr || *profiles == nullptr)
        return bytes;
    const auto count = static_cast<std::size_t>(BMGetHandleSize(profiles)) / sizeof(SegmentProfileRecord);
    const auto* records = reinterpret_cast<const SegmentProfileRecord*>(*profiles);
    for (std::size_t i = 0; i < count; ++i) {
        bytes.append(reinterpret_cast<const char*>(&records[i].segmentIndex), sizeof(std::int32_t));
        for (const ::ProfileVectorImage* image : {records[i].imageA, records[i].imageB}) {
            bytes.push_back(image != nullptr ? '\1' : '\0');
            const std::string data = image != nullptr ? image->getData() : std::string();
            const auto size = static_cast<std::uint32_t>(data.size());
            bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
            bytes.append(data);
        }
    }
    return bytes;
}

GSHandle profilesOf(const std::string& bytes)
{
    std::vector<SegmentProfileRecord> records;
    std::size_t at = 0;
    const auto take = [&bytes, &at](void* into, std::size_t size) {
        if (bytes.size() - at < size)
            return false;
        std::memcpy(into, bytes.data() + at, size);
        at += size;
        return true;
    };
    while (at < bytes.size()) {
        SegmentProfileRecord record;
        if (!take(&record.segmentIndex, sizeof(std::int32_t)))
            break;
        for (::ProfileVectorImage** image : {&record.imageA, &record.imageB}) {
            char present = 0;
            std::uint32_t size = 0;
            if (!take(&present, 1) || !take(&size, sizeof size) || bytes.size() - at < size)
                break;
            if (present != 0)
                *image = new ::ProfileVectorImage(bytes.substr(at, size));
            at += size;
        }
        records.push_back(record);
    }
    GSHandle handle =
        BMAllocateHandle(static_cast<GSSize>(records.size() * sizeof(SegmentProfileRecord)), ALLOCATE_CLEAR, 0);
    if (handle != nullptr && !records.empty())
        std::memcpy(*handle, records.data(), records.size() * sizeof(SegmentProfileRecord));
    return handle;
}

// The pivot edges point to segment sets, which point to segments: the host
// keeps the records with their pointers nulled and each block as a part of
// its own ("additionalPolyEdges[i].sets", "...sets[j].segments").
std::string pivotSetsPart(std::size_t edge)
{
    return "additionalPolyEdges[" + std::to_string(edge) + "].sets";
}

std::string pivotSegmentsPart(std::size_t edge, std::size_t set)
{
    return pivotSetsPart(edge) + "[" + std::to_string(set) + "].segments";
}

template <typename Record>
std::vector<Record> recordsOf(const char* data, std::size_t size)
{
    std::vector<Record> records(size / sizeof(Record));
    if (!records.empty())
        std::memcpy(static_cast<void*>(records.data()), data, records.size() * sizeof(Record));
    return records;
}

template <typename Record>
std::string bytesOfRecords(const std::vector<Record>& records)
{
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

void takePivotEdges(GSHandle handle, MemoParts& stored)
{
    std::erase_if(stored, [](const auto& entry) { return entry.first.starts_with("additionalPolyEdges"); });
    if (handle == nullptr || *handle == nullptr)
        return;
    auto edges = recordsOf<PivotEdgeRecord>(*handle, static_cast<std::size_t>(BMGetHandleSize(handle)));
    for (std::size_t i = 0; i < edges.size(); ++i) {
        auto sets = recordsOf<RoofSegmentSetRecord>(edges[i].segmentSets,
                                                    static_cast<std::size_t>(BMGetPtrSize(edges[i].segmentSets)));
        for (std::size_t j = 0; j < sets.size(); ++j) {
            keep(stored, pivotSegmentsPart(i, j), bytesOf(sets[j].segments, BMGetPtrSize(sets[j].segments)));
            sets[j].segments = nullptr;
        }
        keep(stored, pivotSetsPart(i), bytesOfRecords(sets));
        edges[i].segmentSets = nullptr;
    }
    stored.insert_or_assign("additionalPolyEdges", PackedBytes(bytesOfRecords(edges)));
}

GSHandle givePivotEdges(const MemoParts& stored)
{
    const auto given = recordsHandleOf<PivotEdgeRecord>(stored, "additionalPolyEdges");
    PivotEdgeRecord* edges = given.records;
    for (std::size_t i = 0; i < given.count; ++i) {
        edges[i].segmentSets = nullptr;
        auto sets = stored.find(pivotSetsPart(i));
        if (sets == stored.end())
            continue;
        edges[i].segmentSets = pointerOf(sets->second);
        if (edges[i].segmentSets == nullptr)
            continue;
        auto* set = reinterpret_cast<RoofSegmentSetRecord*>(edges[i].segmentSets);
        for (std::size_t j = 0; j < sets->second.size() / sizeof(RoofSegmentSetRecord); ++j) {
            auto segments = stored.find(pivotSegmentsPart(i, j));
            set[j].segments = segments == stored.end() ? nullptr : pointerOf(segments->second);
        }
    }
    return given.handle;
}

// The segment contour block holds handles of its own: its counts and each
// handle's bytes are kept as parts of their own.
constexpr const char* ContourHandleNames[] = {"cWSegContour.coords", "cWSegContour.pends", "cWSegContour.parcs",
                                              "cWSegContour.vertexIDs"};

GSHandle* contourHandles(CWSegContourBlock& block)
{
    return &block.coords;
}

void takeContourBlock(GSPtr pointer, MemoParts& stored)
{
    if (pointer == nullptr || BMGetPtrSize(pointer) < static_cast<GSSize>(sizeof(CWSegContourBlock))) {
        keep(stored, "cWSegContour", std::string());
        for (const char* name : ContourHandleNames)
            keep(stored, name, std::string());
        return;
    }
    auto& block = *reinterpret_cast<CWSegContourBlock*>(pointer);
    keep(stored, "cWSegContour", recordBytes(block.counts));
    for (std::size_t i = 0; i < std::size(ContourHandleNames); ++i)
        keep(stored, ContourHandleNames[i], bytesOf(contourHandles(block)[i]));
}

GSPtr giveContourBlock(const MemoParts& stored)
{
    const auto counts = stored.find("cWSegContour");
    if (counts == stored.end())
        return nullptr;
    GSPtr pointer = BMAllocatePtr(CWSegContourBlockSize, ALLOCATE_CLEAR, 0);
    if (pointer == nullptr)
        return nullptr;
    auto& block = *reinterpret_cast<CWSegContourBlock*>(pointer);
    recordFromBytes(counts->second.bytes(), block.counts);
    for (std::size_t i = 0; i < std::size(ContourHandleNames); ++i)
        if (const auto bytes = stored.find(ContourHandleNames[i]); bytes != stored.end())
            contourHandles(block)[i] = handleOf(bytes->second);
    return pointer;
}

const PackedBytes* findPart(const MemoParts& stored, const std::string& name)
{
    const auto found = stored.find(name);
    return found == stored.end() ? nullptr : &found->second;
}

bool anyStartingWith(const MemoParts& stored, const std::string& prefix)
{
    const auto found = stored.lower_bound(prefix);
    return found != stored.end() && found->first.starts_with(prefix);
}

// One part of a memo as the host keeps it: its name (for a part kept as
// several, the start of their names), the mask bits that ask for it, the
// bits whose carries and holds name it, and how it is taken from a memo,
// given back and seen.
struct MemoPart {
    const char* name;
    std::uint64_t bits;
    std::uint64_t namedBy;
    void (*take)(const MemoPart& part, const ElementMemo& memo, MemoParts& stored);
    void (*give)(const MemoPart& part, const MemoParts& stored, ElementMemo& memo);
    bool (*carried)(const ElementMemo& memo);
    bool (*held)(const MemoPart& part, const MemoParts& stored);
};

const std::string& nameOf(const MemoPart& part);

bool heldByName(const MemoPart& part, const MemoParts& stored)
{
    return stored.count(nameOf(part)) != 0;
}

bool heldByStart(const MemoPart& part, const MemoParts& stored)
{
    return anyStartingWith(stored, nameOf(part));
}

// A handle field kept as its bytes.
template <GSHandle ElementMemo::*Field>
constexpr MemoPart handlePart(const char* name, std::uint64_t bits)
{
    return {name,
            bits,
            bits,
            [](const MemoPart& part, const ElementMemo& memo, MemoParts& stored) {
                keep(stored, nameOf(part), bytesOf(memo.*Field));
            },
            [](const MemoPart& part, const MemoParts& stored, ElementMemo& memo) {
                if (const PackedBytes* bytes = findPart(stored, nameOf(part)))
                    memo.*Field = handleOf(*bytes);
            },
            [](const ElementMemo& memo) { return memo.*Field != nullptr; },
            heldByName};
}

// A field whose blocks a take/give pair keeps as parts of their own.
template <auto Field, auto Take, auto Give>
constexpr MemoPart blockPart(const char* name, std::uint64_t bits, std::uint64_t namedBy)
{
    return {name,
            bits,
            namedBy,
            [](const MemoPart&, const ElementMemo& memo, MemoParts& stored) { Take(memo.*Field, stored); },
            [](const MemoPart&, const MemoParts& stored, ElementMemo& memo) { memo.*Field = Give(stored); },
            [](const ElementMemo& memo) { return memo.*Field != nullptr; },
            heldByStart};
}

// A segment pattern of a curtain wall, kept unless it is the empty pattern.
template <CWSegmentPattern ElementMemo::*Field>
constexpr MemoPart patternPart(const char* name)
{
    return {name,
            MemoCurtainWall,
            MemoCurtainWall,
            [](const MemoPart& part, const ElementMemo& memo, MemoParts& stored) {
                const CWSegmentPattern none;
                keep(stored, nameOf(part),
                     std::memcmp(&(memo.*Field), &none, sizeof none) == 0 ? std::string() : recordBytes(memo.*Field));
            },
            [](const MemoPart& part, const MemoParts& stored, ElementMemo& memo) {
                if (const PackedBytes* bytes = findPart(stored, nameOf(part)))
                    recordFromBytes(bytes->bytes(), memo.*Field);
            },
            [](const ElementMemo& memo) {
                const CWSegmentPattern none;
                return std::memcmp(&(memo.*Field), &none, sizeof none) != 0;
            },
            heldByName};
}

constexpr MemoPart ProfilesPart = {"assemblySegmentProfiles",
                                   MemoSegmentProfiles,
                                   MemoSegmentProfiles,
                                   [](const MemoPart& part, const ElementMemo& memo, MemoParts& stored) {
                                       keep(stored, nameOf(part), profileBytes(memo.assemblySegmentProfiles));
                                   },
                                   [](const MemoPart& part, const MemoParts& stored, ElementMemo& memo) {
                                       if (const PackedBytes* bytes = findPart(stored, nameOf(part)))
                                           memo.assemblySegmentProfiles = profilesOf(bytes->bytes());
                                   },
                                   [](const ElementMemo& memo) { return memo.assemblySegmentProfiles != nullptr; },
                                   heldByStart};

// The two shells' shapes, each field a part of its own ("shellShapes[i].coords" ...).
constexpr MemoPart ShellPart = {
    "shellShapes",
    MemoShell,
    MemoShell,
    [](const MemoPart&, const ElementMemo& memo, MemoParts& stored) {
        for (int shape = 0; shape < 2; ++shape)
            for (const ShellField& field : ShellFields)
                keep(stored, shellName(shape, field.name), bytesOf(memo.shellShapes[shape].*field.member));
    },
    [](const MemoPart& part, const MemoParts& stored, ElementMemo& memo) {
        if (!heldByStart(part, stored))
            return;
        for (int shape = 0; shape < 2; ++shape)
            for (const ShellField& field : ShellFields)
                if (const PackedBytes* bytes = findPart(stored, shellName(shape, field.name)))
                    memo.shellShapes[shape].*field.member = handleOf(*bytes);
    },
    [](const ElementMemo& memo) {
        for (const ShellShapeRecord& shape : memo.shellShapes)
            for (const ShellField& field : ShellFields)
                if (shape.*field.member != nullptr)
                    return true;
        return false;
    },
    heldByStart};

// Every part, in the order the host takes and gives them.
constexpr MemoPart Parts[] = {
    handlePart<&ElementMemo::coords>("coords", MemoPolygon),
    handlePart<&ElementMemo::pends>("pends", MemoPolygon),
    handlePart<&ElementMemo::parcs>("parcs", MemoPolygon),
    handlePart<&ElementMemo::vertexIDs>("vertexIDs", MemoPolygon),
    handlePart<&ElementMemo::gables>("gables", MemoGables),
    handlePart<&ElementMemo::roofSides>("roofSides", MemoRoof),
    handlePart<&ElementMemo::meshPolyZ>("meshPolyZ", MemoMesh),
    handlePart<&ElementMemo::meshLevelCoords>("meshLevelCoords", MemoMesh | MemoMeshLevels),
    handlePart<&ElementMemo::meshLevelEnds>("meshLevelEnds", MemoMesh | MemoMeshLevels),
    handlePart<&ElementMemo::dimElems>("dimElems", MemoDimension),
    handlePart<&ElementMemo::bezierDirs>("bezierDirs", MemoBezier),
    handlePart<&ElementMemo::textContent>("textContent", MemoTextContent),
    handlePart<&ElementMemo::textLineStarts>("textLineStarts", MemoParagraphs),
    handlePart<&ElementMemo::beamHoles>("beamHoles", MemoBeamHoles),
    handlePart<&ElementMemo::linkList>("linkList", MemoLinks),
    handlePart<&ElementMemo::pictHdl>("pictHdl", MemoPicture),
    handlePart<&ElementMemo::drawingData>("drawingData", MemoDrawing),
    // A marker's changed chains come with the section-coordinates bit alone.
    handlePart<&ElementMemo::sectionLineCoords>("sectionLineCoords", MemoSectionLines | MemoSectionDepth),
    handlePart<&ElementMemo::sectionDistanceCoords>("sectionDistanceCoords", MemoSectionDepth),
    handlePart<&ElementMemo::sectionDepthCoords>("sectionDepthCoords", MemoSectionDepth),
    handlePart<&ElementMemo::cWallSegments>("cWallSegments", MemoCurtainWall | MemoCWallSegments),
    handlePart<&ElementMemo::cWallFrames>("cWallFrames", MemoCurtainWall | MemoCWallFrames),
    handlePart<&ElementMemo::cWallPanels>("cWallPanels", MemoCurtainWall | MemoCWallPanels),
    handlePart<&ElementMemo::cWallJunctions>("cWallJunctions", MemoCurtainWall | MemoCWallJunctions),
    handlePart<&ElementMemo::cWallAccessories>("cWallAccessories", MemoCurtainWall | MemoCWallAccessories),
    handlePart<&ElementMemo::cWSegGridMesh>("cWSegGridMesh", MemoCurtainWall),
    handlePart<&ElementMemo::cWSegPatternCells>("cWSegPatternCells", MemoCurtainWall),
    handlePart<&ElementMemo::cWallPanelDefaults>("cWallPanelDefaults", MemoCurtainWall),
    handlePart<&ElementMemo::roofEdgeTypes>("roofEdgeTypes", MemoRoof | MemoRoofEdgeTypes),
    handlePart<&ElementMemo::sideMaterials>("sideMaterials", MemoRoof | MemoSideMaterials),
    handlePart<&ElementMemo::additionalPolyCoords>("additionalPolyCoords", PivotPolygonBits),
    handlePart<&ElementMemo::additionalPolyPends>("additionalPolyPends", PivotPolygonBits),
    handlePart<&ElementMemo::additionalPolyParcs>("additionalPolyParcs", PivotPolygonBits),
    handlePart<&ElementMemo::additionalPolyVertexIDs>("additionalPolyVertexIDs", PivotPolygonBits),
    handlePart<&ElementMemo::shellContours>("shellContours", MemoShell),
    handlePart<&ElementMemo::morphBody>("morphBody", MemoMorph),
    handlePart<&ElementMemo::morphMaterialMapTable>("morphMaterialMapTable", MemoMorph),
    handlePart<&ElementMemo::beamSegments>("beamSegments", MemoBeamSegments),
    handlePart<&ElementMemo::columnSegments>("columnSegments", MemoColumnSegments),
    handlePart<&ElementMemo::assemblySegmentCuts>("assemblySegmentCuts", MemoSegmentCuts),
    handlePart<&ElementMemo::assemblySegmentSchemes>("assemblySegmentSchemes", MemoSegmentSchemes),
    handlePart<&ElementMemo::wallFirstOpenings>("wallFirstOpenings", MemoWallFirstOpenings),
    handlePart<&ElementMemo::wallSecondOpenings>("wallSecondOpenings", MemoWallSecondOpenings),
    ProfilesPart,
    blockPart<&ElementMemo::params, takeParameters, giveParameters>("params", MemoParameters, MemoParameters),
    blockPart<&ElementMemo::paragraphs, takeParagraphs, giveParagraphs>("paragraphs", MemoParagraphs, MemoParagraphs),
    blockPart<&ElementMemo::additionalPolyEdges, takePivotEdges, givePivotEdges>("additionalPolyEdges",
                                                                                 PivotPolygonBits, PivotPolygonBits),
    // The contour block comes with the polygon too, but only the curtain
    // wall bit names it; every part starting "cWSeg" counts as held.
    blockPart<&ElementMemo::cWSegContour, takeContourBlock, giveContourBlock>(
        "cWSeg", MemoCurtainWall | MemoCWSegContour | MemoPolygon, MemoCurtainWall),
    patternPart<&ElementMemo::cWSegPrimaryPattern>("cWSegPrimaryPattern"),
    patternPart<&ElementMemo::cWSegSecondaryPattern>("cWSegSecondaryPattern"),
    ShellPart,
};

// A part's name as a text, made once: the stored memo is looked up by it
// on every memo request.
const std::string& nameOf(const MemoPart& part)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (const MemoPart& each : Parts)
            made.emplace_back(each.name);
        return made;
    }();
    return names[static_cast<std::size_t>(&part - Parts)];
}

}  // namespace

// Takes the parts of mask (0: all) from a memo into the stored memo.
void takeMemo(const ElementMemo& memo, std::uint64_t mask, MemoParts& stored)
{
    for (const MemoPart& part : Parts)
        if (asked(mask, part.bits))
            part.take(part, memo, stored);
}

// Gives the stored parts of mask (0: all) as new blocks in memo.
void giveMemo(const MemoParts& stored, std::uint64_t mask, const std::string& elementId, ElementMemo& memo)
{
    for (const MemoPart& part : Parts)
        if (asked(mask, part.bits))
            part.give(part, stored, memo);
    if (asked(mask, MemoElementInfo) && !elementId.empty())
        memo.elemInfoString = new GS::UniString(elementId.c_str());
}

// Whether memo carries the part one mask bit names: one of the part's fields
// is set. Bits that name no part are never carried.
bool carries(const ElementMemo& memo, std::uint64_t bit)
{
    if (bit == MemoElementInfo)
        return memo.elemInfoString != nullptr;
    for (const MemoPart& part : Parts)
        if ((part.namedBy & bit) != 0 && part.carried(memo))
            return true;
    return false;
}

// Whether the stored memo holds data of the part one mask bit names.
bool holds(const MemoParts& stored, std::uint64_t bit)
{
    for (const MemoPart& part : Parts)
        if ((part.namedBy & bit) != 0 && part.held(part, stored))
            return true;
    return false;
}

// The bits of mask whose parts the host holds and memo does not carry:
// storing it wipes them.
std::uint64_t wipedParts(const ElementMemo& memo, std::uint64_t mask, const MemoParts& stored)
{
    std::uint64_t missing = 0;
    for (std::uint64_t bit = 1; bit != 0; bit <<= 1)
        if ((mask & bit) != 0 && !carries(memo, bit) && holds(stored, bit))
            missing |= bit;
    return missing;
}

}  // namespace API
