#pragma once

// The host's records of the loaded library: library parts, their parameters
// and sections, and the loaded library folders. The selectors that carry them
// name their two parameters in their comments as RequestRecords.h does; an
// unused parameter is null. Every record is plain: zero-fill it (or
// default-construct it) before use. Blocks the host hands out (handles,
// locations) belong to the caller, who frees them.

#include "host/api/AttributeRecords.h"
#include "host/api/ElementRecords.h"
#include "host/api/RequestRecords.h"
#include "host/gsroot/MemoryManager.h"
#include "host/gsroot/UniString.h"
#include "host/io/Location.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace API {

// ---- Result codes -------------------------------------------------------------

/// 'COMP': the own unique id is an older revision of the other.
constexpr ErrorCode ErrOlderRevision = static_cast<ErrorCode>(0x810600D1);
/// 'COMP': the own unique id is a newer revision of the other.
constexpr ErrorCode ErrNewerRevision = static_cast<ErrorCode>(0x810600D2);
/// A section the part lists but whose content is missing.
constexpr ErrorCode ErrMissingSection = static_cast<ErrorCode>(0x810600CD);
/// 'CLPS': the part does not derive from the other; 'COMP': other families.
constexpr ErrorCode ErrNotRelated = static_cast<ErrorCode>(0x810600D0);

// ---- Library-part kinds ---------------------------------------------------------

constexpr std::int32_t LibWindowKind = 2;
constexpr std::int32_t LibDoorKind = 3;
constexpr std::int32_t LibObjectKind = 4;
constexpr std::int32_t LibLampKind = 5;
constexpr std::int32_t LibZoneStampKind = 6;
constexpr std::int32_t LibPropertyKind = 7;
constexpr std::int32_t LibLabelKind = 9;
constexpr std::int32_t LibMacroKind = 10;
constexpr std::int32_t LibPictureKind = 11;
constexpr std::int32_t LibListSchemeKind = 12;
constexpr std::int32_t LibSkylightKind = 13;

// ---- Library parts ----------------------------------------------------------------
//
// Parts are numbered from 1 in the host's table of loaded parts.
// 'LPSR' (LibraryPart* in/out, -): the first part after record.index (0: from
//   the start) whose non-empty fields match: typeId (0: any kind),
//   documentName, fileName, ownUniqueId, parentUniqueId. The record receives
//   the part (a new location the caller deletes); ErrNotFound when none.
// 'LPGT' (LibraryPart* in/out, -): the part of record.index; ErrBadIndex.
// 'LPCN' (std::int32_t* answer, -): the number of loaded parts.
// 'LPCR' (LibraryPart* in/out, -): creates a part from the record (kind,
//   names, owner, unique ids; location: its folder, or the file itself). The
//   record receives its new index. A part of the same file name in the same
//   folder: ErrNameUsed unless overwriting is on ('OWLP'), then it is
//   replaced in place. A new part has no definition until it is saved.
// 'LPSV' (LibraryPart* in/out, -): saves the part of record.index: its
//   definition is no longer missing and its recordValue grows by one.
// 'OWLP' (const std::int32_t* mode, -): overwriting on 'LPCR' on (1) or off (0).
// 'LPDT' (const std::int32_t* index, LibraryPartDetails* answer): the detail
//   record of the part of index; ErrBadIndex.
// 'CMPI' (PictureConversion* in/out, -): converts a picture section's content
//   into an image of the MIME type; ErrBadParameters for content that is no
//   image the host reads or a MIME type it cannot write.
// 'GLUI' (const std::int16_t* hostId, LibraryPartIdentity* answer, see
//   ElementRecords.h): the unique
//   id the host keeps under an identifier; ErrNotFound.
// 'CLPS' (const char* ownId, const char* parentId): NoError when the own part
//   is the other or derives from it through the loaded parts' parent ids
//   (ids compare by their main Guid); ErrNotRelated otherwise.
// 'COMP' (const char* ownId, const char* otherId): NoError when both ids are
//   equal; of the same main Guid, ErrOlderRevision or ErrNewerRevision as the
//   own revision text sorts before or after the other's; ErrNotRelated for
//   other main Guids; ErrBadParameters for a text that is no "{G}-{G}".
//
// Parameters and sections:
// 'LPGP' (LibraryParameterRequest* in/out, -): the default parameters of the
//   part of index: a new handle of LibraryParameter records, sizes A and B.
// 'LPSL' (LibrarySectionList* in/out, -): the section headers of a part.
// 'LPRS' (LibrarySectionRead* in/out, -): a section's content (and its text).
// 'LPSU' (ParameterSectionBuild* in/out, -): makes a 'PARD' section from a
//   parameter handle and the sizes A and B (a new handle the caller owns).
// 'LPUS' (const LibrarySectionWrite*, -): replaces a section of a part; a
//   'PARD' section replaces its parameters and sizes.
// 'LPAS' (const LibrarySectionWrite*, -): adds a section (replacing one of
//   the same code) to a part.
//
// Library folders (LibraryInfo arrays):
// 'GLIB' (std::vector<LibraryInfo>* answer, std::int32_t* embeddedIndex
//   answer or null): the loaded libraries and the position of the embedded
//   library (-1: none).
// 'SLIB' (const std::vector<LibraryInfo>*, -): replaces the loaded libraries.
// 'LLIB' (const std::vector<LibraryInfo>*, -): reloads them as given.
// 'ALIB' (const IO::Location* folder, -): adds a library folder.
// 'DELI' (const IO::Location* file, -): removes the parts of that file;
//   ErrNotFound when none. 'DELS' (const std::vector<IO::Location>*, -): the
//   same for each; ErrNotFound when one of them names no part.

/// The host's record of one library part.
struct LibraryPart {
    std::int32_t typeId = 0;
    std::int32_t index = 0;
    GS::uchar_t documentName[256] = {};
    GS::uchar_t fileName[256] = {};
    /// [0] the definition is missing; [2] and [3] further host flags.
    std::uint8_t flags[4] = {};
    /// Four-character code of the part's owner.
    std::uint32_t ownerId = 0;
    /// A value the host refreshes when the part is saved.
    std::int32_t recordValue = 0;
    /// The part's file (or folder on create); host-made in answers.
    IO::Location* location = nullptr;
    char ownUniqueId[128] = {};
    char parentUniqueId[128] = {};
};

/// 'LPDT' parameter 2: the host's 3,200-byte detail record of a part, filled
/// by the host; the bytes past the named ones are the host's own.
struct LibraryPartDetails {
    /// The part keeps its size when placed (it does not stretch).
    bool fixedSize = false;
    bool autoHotspots = false;
    /// A further detail flag the host keeps per part.
    std::uint8_t flag2 = 0;
    std::uint8_t reserved[3197] = {};
};
static_assert(sizeof(LibraryPartDetails) == 3200);
static_assert(offsetof(LibraryPartDetails, flag2) == 2);

/// 'CMPI' parameter 1, the host's 56-byte image conversion record: the
/// content of a part's picture section converted into an image of a MIME type.
struct PictureConversion {
    std::int64_t reserved0 = 0;
    /// The section's content ("MIME type", NUL, the encoded image; or the
    /// encoded image alone). The host does not take it.
    GSHandle source = nullptr;
    /// The NUL-terminated MIME type wanted.
    const char* mimeType = nullptr;
    /// Answer: a new handle of the encoded image, which the caller owns.
    GSHandle result = nullptr;
    std::uint8_t flag = 0;
    std::int32_t value = 0;
    std::int64_t reserved1[2] = {};
};
static_assert(sizeof(PictureConversion) == 56);
static_assert(offsetof(PictureConversion, source) == 8);
static_assert(offsetof(PictureConversion, mimeType) == 16);
static_assert(offsetof(PictureConversion, result) == 24);
static_assert(offsetof(PictureConversion, flag) == 32);
static_assert(offsetof(PictureConversion, value) == 36);

// ---- Parameters ---------------------------------------------------------------

/// Parameter type codes of LibraryParameter::typeId.
constexpr std::uint32_t ParIntegerType = 1;
constexpr std::uint32_t ParLengthType = 2;
constexpr std::uint32_t ParAngleType = 3;
constexpr std::uint32_t ParRealType = 4;
constexpr std::uint32_t ParSwitchType = 5;
constexpr std::uint32_t ParColourType = 6;
constexpr std::uint32_t ParIntensityType = 7;
constexpr std::uint32_t ParLineStyleType = 8;
constexpr std::uint32_t ParFinishType = 9;
constexpr std::uint32_t ParFillType = 10;
constexpr std::uint32_t ParPenType = 11;
constexpr std::uint32_t ParTextType = 12;
constexpr std::uint32_t ParBooleanType = 13;
constexpr std::uint32_t ParSeparatorType = 14;
constexpr std::uint32_t ParTitleType = 15;
constexpr std::uint32_t ParMaterialType = 16;

/// The array flag of a parameter with a grid of values.
constexpr std::int16_t ParArray = 2;

/// One library-part parameter, the host's 1,600-byte record (a parameter
/// handle holds them back to back). Made zero-filled; integers little-endian.
struct LibraryParameter {
    /// Zero-fills the whole record, padding and value included.
    LibraryParameter() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

    std::uint32_t typeId;
    std::int16_t index;
    /// ParArray for a grid of values, 0 for a single value.
    std::int16_t arrayFlag;
    /// UTF-8; the host terminates it when it fits.
    char name[32];
    /// UTF-16; the host terminates it when it fits.
    GS::uchar_t description[512];
    /// Rows and columns of a grid.
    std::int32_t dim1;
    std::int32_t dim2;
    std::int16_t flags;
    char reserved[14];
    /// The value, by the array flag and the type: a single number or boolean
    /// (0 or 1), a single UTF-16 text, or a grid handle holding every value in
    /// row order (doubles, or UTF-16 texts each ending in a zero unit) that
    /// belongs to the record's owner.
    union {
        double value;
        GS::uchar_t text[256];
        GSHandle array;
    };
};
static_assert(sizeof(LibraryParameter) == 1600);
static_assert(offsetof(LibraryParameter, index) == 4);
static_assert(offsetof(LibraryParameter, arrayFlag) == 6);
static_assert(offsetof(LibraryParameter, name) == 8);
static_assert(offsetof(LibraryParameter, description) == 40);
static_assert(offsetof(LibraryParameter, dim1) == 1064);
static_assert(offsetof(LibraryParameter, dim2) == 1068);
static_assert(offsetof(LibraryParameter, flags) == 1072);
static_assert(offsetof(LibraryParameter, value) == 1088);
static_assert(offsetof(LibraryParameter, array) == 1088);

/// Answers the grid handle of a record, null unless its array flag is ParArray.
inline GSHandle gridOf(const LibraryParameter& record)
{
    return record.arrayFlag == ParArray ? record.array : nullptr;
}

// ---- The parameter edit -----------------------------------------------------------
//
// One edit is open at a time: 'OPAR' opens it, 'CPAR' closes it; 'CHGP' and
// 'GPAR' outside an edit answer ErrNotInEdit.
// 'OPAR' (const ParameterEditTarget*, -): opens an edit on a placed element
//   (guid), on the default settings of an element type's variation
//   (typeCode and variation, guid null) or on a library part (partIndex).
// 'CHGP' (const ParameterValue*, -): changes one cell of the parameter named
//   by the record (or of index when the name is empty).
// 'GPAR' (ParameterEditAnswer* answer, -): a new handle of LibraryParameter
//   records holding the edit's parameters; the caller frees it.
// 'CPAR' (-, -): closes the edit.

/// 'CHGP' and 'GPAR' without an open edit; 'OPAR' while one is open.
constexpr ErrorCode ErrNotInEdit = static_cast<ErrorCode>(0x81060110);

/// 'OPAR' parameter 1, the host's 32-byte element reference.
struct ParameterEditTarget {
    GuidRecord guid;
    std::int32_t partIndex = 0;
    std::uint32_t typeCode = 0;
    std::int32_t variation = 0;
    std::int32_t reserved = 0;
};
static_assert(sizeof(ParameterEditTarget) == 32);
static_assert(offsetof(ParameterEditTarget, partIndex) == 16);
static_assert(offsetof(ParameterEditTarget, typeCode) == 20);
static_assert(offsetof(ParameterEditTarget, variation) == 24);

/// 'GPAR' parameter 1, 32 bytes: the answered handle at offset 16.
struct ParameterEditAnswer {
    std::int32_t reserved[4] = {};
    GSHandle parameters = nullptr;
    std::int64_t reserved2 = 0;
};
static_assert(sizeof(ParameterEditAnswer) == 32);
static_assert(offsetof(ParameterEditAnswer, parameters) == 16);

/// 'CHGP' parameter 1, the host's 576-byte parameter value record. Arrays
/// count rows and columns from 1; a single value names row 0, column 0.
struct ParameterValue {
    /// Zero-fills the whole record.
    ParameterValue() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

    char name[32];
    std::int32_t index;
    std::int32_t row;
    std::int32_t column;
    std::int32_t reserved;
    /// A NUL-terminated UTF-16 text (texts), else an empty text.
    const GS::uchar_t* text;
    /// Numbers, and booleans as 0 or 1.
    double value;
    char reserved2[576 - 64];
};
static_assert(sizeof(ParameterValue) == 576);
static_assert(offsetof(ParameterValue, index) == 32);
static_assert(offsetof(ParameterValue, row) == 36);
static_assert(offsetof(ParameterValue, column) == 40);
static_assert(offsetof(ParameterValue, text) == 48);
static_assert(offsetof(ParameterValue, value) == 56);

/// 'LPGP' parameter 1.
struct LibraryParameterRequest {
    std::int32_t index = 0;
    /// Answers: sizes A and B, the count of further parameters, the handle.
    double a = 0.0;
    double b = 0.0;
    std::int32_t furtherCount = 0;
    GSHandle parameters = nullptr;
};

/// Disposes the grid handles of a parameter handle's records, then the
/// handle, and nulls it; null does nothing.
void disposeParameterHandle(GSHandle* handle);
/// A new parameter handle holding copies of the records of source and of
/// their grid handles (null for null).
GSHandle copyParameterHandle(GSHandle source);

// ---- Sections -----------------------------------------------------------------

/// Answers whether code is one of the sections the host keeps as text
/// ('1DSC', '2DSC', '3DSC', 'BMSC', 'CPYR', 'CTXT', 'FMSC', 'PRSC', 'UISC',
/// 'VLSC'); only these are read and written through a section's text.
constexpr bool isTextSection(std::uint32_t code)
{
    switch (code) {
    case '1DSC':
    case '2DSC':
    case '3DSC':
    case 'BMSC':
    case 'CPYR':
    case 'CTXT':
    case 'FMSC':
    case 'PRSC':
    case 'UISC':
    case 'VLSC':
        return true;
    default:
        return false;
    }
}

/// A section of a part: its four-character code and its content size.
struct LibrarySectionHeader {
    std::uint32_t code = 0;
    std::int32_t subIdent = 0;
    std::int32_t size = 0;
};
static_assert(sizeof(LibrarySectionHeader) == 12);

/// 'LPSL' parameter 1: index in; a new handle of headers and their count out.
struct LibrarySectionList {
    std::int32_t index = 0;
    std::int32_t count = 0;
    GSHandle headers = nullptr;
};

/// 'LPRS' parameter 1: index and header in; a new content handle out, and the
/// text when text is not null (the text sections).
struct LibrarySectionRead {
    std::int32_t index = 0;
    LibrarySectionHeader header;
    GSHandle content = nullptr;
    GS::UniString* text = nullptr;
};

/// 'LPUS' and 'LPAS' parameter 1. The host copies what it takes.
struct LibrarySectionWrite {
    std::int32_t index = 0;
    LibrarySectionHeader header;
    /// The content (sections that are not text).
    GSHandle content = nullptr;
    /// The text of a text section, or null.
    const GS::UniString* text = nullptr;
};

/// 'LPSU' parameter 1.
struct ParameterSectionBuild {
    const LibraryPart* part = nullptr;
    GSHandle parameters = nullptr;
    double a = 0.0;
    double b = 0.0;
    /// Answer: a new 'PARD' content handle.
    GSHandle section = nullptr;
};

// ---- Library folders ----------------------------------------------------------------

/// One loaded library.
struct LibraryInfo {
    IO::Location location;
    std::string name;
    std::uint32_t flags = 0;
    std::string serverUrl;
    std::string userName;
};

}  // namespace API
