#pragma once

// The project's working units for lengths, areas and volumes, read from the
// host's preferences.

#include <cstdint>

namespace orvanta {

/// Display-unit factors and kinds of the project's working units. A factor is
/// the number of display units per metre, square metre or cubic metre.
class ProjectUnits {
public:
    /// The host's preference request ('GPRF'): fills record, cleared to zeros
    /// by the caller and large enough for the preference kind (0 working
    /// units: 76 bytes; 2 area units: 156; 3 volume units: 68). Answers 0 on
    /// success.
    using PreferenceRequest = std::int32_t (*)(std::int32_t kind, void* record);

    /// Installs the request that reads the host's preferences; null (the
    /// start) makes every query fail, which reads as metres.
    static void setPreferenceRequest(PreferenceRequest request);
    /// Answers the installed request (null when none).
    static PreferenceRequest getPreferenceRequest();
    /// Answers whether the working length unit is metric (unit codes 0 to 3);
    /// a failed query counts as metric.
    static bool isMetric();

    /// Reads all three kinds; each starts as factor 1, kind 0.
    ProjectUnits();

    /// Reads the length unit. A failed query counts as unit code 0; an
    /// unknown code leaves the length fields as they were.
    void readLength();
    /// Reads the area unit; see readLength.
    void readArea();
    /// Reads the volume unit; see readLength.
    void readVolume();

    /// Display units per metre.
    double getLengthFactor() const { return lengthFactor; }
    /// Display units per square metre.
    double getAreaFactor() const { return areaFactor; }
    /// Display units per cubic metre.
    double getVolumeFactor() const { return volumeFactor; }
    /// 0 m, 1 dm, 2 cm, 3 mm, 4 feet, 5 inches.
    std::int32_t getLengthKind() const { return lengthKind; }
    /// 0 m², 1 cm², 2 mm², 3 square feet, 4 square inches.
    std::int32_t getAreaKind() const { return areaKind; }
    /// 0 m³, 1 litres, 2 cm³, 3 mm³, 4 cubic yards, 5 cubic feet, 6 cubic inches, 7 US gallons.
    std::int32_t getVolumeKind() const { return volumeKind; }

private:
    double lengthFactor = 1.0;
    double areaFactor = 1.0;
    double volumeFactor = 1.0;
    std::int32_t lengthKind = 0;
    std::int32_t areaKind = 0;
    std::int32_t volumeKind = 0;
};

}  // namespace orvanta
