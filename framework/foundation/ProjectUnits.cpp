/*
 * Reads the host's working-unit preferences through one request function, installed for the whole
 * process, and turns each preference's unit code into a display factor and kind. Each read has the
 * request fill a zeroed record and takes the 32-bit code at that preference's offset. It then
 * looks the code up in a table indexed by code; a code outside the table leaves the fields
 * untouched. Construction reads length, area and volume in turn, and isMetric makes the same
 * length query without an object.
 */
#include "foundation/ProjectUnits.h"

#include <cstring>

namespace orvanta {

namespace {

// Preference kinds of the request, record sizes and the offset of the unit code.
constexpr std::int32_t LengthPreferences = 0;
constexpr std::int32_t AreaPreferences = 2;
constexpr std::int32_t VolumePreferences = 3;
// Each record size must stay within LargestRecordBytes, because that is the size of
// queryUnitCode's buffer.
constexpr std::size_t LengthRecordBytes = 76, LengthCodeOffset = 0;
constexpr std::size_t AreaRecordBytes = 156, AreaCodeOffset = 132;
constexpr std::size_t VolumeRecordBytes = 68, VolumeCodeOffset = 24;
constexpr std::size_t LargestRecordBytes = AreaRecordBytes;

// A table row holds the display units per base unit and the kind reported for them. Several codes
// share a row's values: length codes 4 to 6 all give 3.2808... per metre and kind 4.
struct Unit {
    double factor;
    std::int32_t kind;
};

// Indexed by the host's unit code.
constexpr Unit LengthUnits[] = {
    {1.0, 0},
    {10.0, 1},
    {100.0, 2},
    {1000.0, 3},
    {3.2808398950131235, 4},
    {3.2808398950131235, 4},
    {3.2808398950131235, 4},
    {39.37007874015748, 5},
    {39.37007874015748, 5},
};
constexpr Unit AreaUnits[] = {
    {1.0, 0}, {10000.0, 1}, {1000000.0, 2}, {10.763910416709724, 3}, {1550.0031000062002, 4},
};
// Kinds here are not in code order: code 4 gives kind 5 (35.3 per cubic metre) and code 6 gives
// kind 4 (1.31 per cubic metre).
constexpr Unit VolumeUnits[] = {
    {1.0, 0},
    {1000.0, 1},
    {10000000.0, 2},
    {100000000.0, 3},
    {35.31466672148859, 5},
    {61023.74409473229, 6},
    {1.3079506193143924, 4},
    {264.172051, 7},
};

// Metric length codes are 0 to 3.
constexpr std::int32_t FirstImperialLengthCode = 4;

// Null until setPreferenceRequest is called; while it is null, every query answers code 0.
ProjectUnits::PreferenceRequest installedRequest = nullptr;

// The unit code of one preference kind; 0 when the query fails.
std::int32_t queryUnitCode(std::int32_t kind, std::size_t recordBytes, std::size_t codeOffset)
{
    // Zeroed on every call, as the request expects, and sized for the largest record so that any
    // kind fits.
    alignas(8) unsigned char record[LargestRecordBytes] = {};
    // A missing request and a nonzero answer both give code 0, the first row of each table (factor
    // 1, kind 0).
    if (installedRequest == nullptr || installedRequest(kind, record) != 0)
        return 0;
    std::int32_t code = 0;
    // Keeps the read inside the record's stated size; the area code at offset 132 needs bytes up
    // to 136 of 156.
    if (codeOffset + sizeof code <= recordBytes)
        std::memcpy(&code, record + codeOffset, sizeof code);
    return code;
}

template <std::size_t Count>
void applyUnit(const Unit (&units)[Count], std::int32_t code, double& factor, std::int32_t& kind)
{
    // A negative or too-large code returns without writing, so the fields keep the values from
    // construction or from an earlier read.
    if (code < 0 || static_cast<std::size_t>(code) >= Count)
        return;
    factor = units[code].factor;
    kind = units[code].kind;
}

}  // namespace

void ProjectUnits::setPreferenceRequest(PreferenceRequest request)
{
    installedRequest = request;
}

ProjectUnits::PreferenceRequest ProjectUnits::getPreferenceRequest()
{
    return installedRequest;
}

bool ProjectUnits::isMetric()
{
    // Codes 0 to 3 are metric. A failed query gives 0 and so counts as metric, while any code of 4
    // or more, known or not, counts as imperial.
    return queryUnitCode(LengthPreferences, LengthRecordBytes, LengthCodeOffset) < FirstImperialLengthCode;
}

ProjectUnits::ProjectUnits()
{
    readLength();
    readArea();
    readVolume();
}

void ProjectUnits::readLength()
{
    applyUnit(LengthUnits, queryUnitCode(LengthPreferences, LengthRecordBytes, LengthCodeOffset), lengthFactor,
              lengthKind);
}

void ProjectUnits::readArea()
{
    applyUnit(AreaUnits, queryUnitCode(AreaPreferences, AreaRecordBytes, AreaCodeOffset), areaFactor, areaKind);
}

void ProjectUnits::readVolume()
{
    applyUnit(VolumeUnits, queryUnitCode(VolumePreferences, VolumeRecordBytes, VolumeCodeOffset), volumeFactor,
              volumeKind);
}

}  // namespace orvanta
