#pragma once

// One storey of the floor plan. Not a host attribute (type code 0): the
// Plan's storey list makes one per host storey, and element links name an
// element's home storey by its index.

#include "attributes/LocalAttribute.h"
#include "foundation/String.h"

#include <cstdint>
#include <memory>

namespace API {
struct StoreyRecord;
}

namespace orvanta {

class Plan;

/// A storey of the floor plan.
class Storey : public LocalAttribute {
public:
    /// Position codes of classify.
    static constexpr std::int32_t Above = 1;
    static constexpr std::int32_t AtLevel = 2;
    static constexpr std::int32_t Within = 4;
    static constexpr std::int32_t AtNextLevel = 8;
    static constexpr std::int32_t Below = 16;

    /// A storey of plan (not owned) with its name, index, level and height.
    Storey(Plan* plan, const String& name, std::int16_t index, double level, double height);
    /// The storey of a host storey record of plan, with its height (the
    /// distance to the next storey's level).
    Storey(Plan* plan, const API::StoreyRecord& record, double height);
    /// The storey of link's index in the current Plan; no name, level 0.
    explicit Storey(const AttributeLink& link);
    /// Copies every field.
    Storey(const Storey& other);
    Storey& operator=(const Storey& other);
    ~Storey() override;

    /// Answers a new copy, owned by the caller.
    Storey* clone() const override;
    /// Answers the storey index (not the link's).
    std::int32_t getIndex() const override;
    /// Answers the name.
    String getName() const override;
    /// Sets the name.
    void setName(const String& name) override;
    /// Sets the storey index; the link stays.
    virtual void setIndex(std::int32_t index);

    /// Answers the Plan the storey belongs to (not owned), or null.
    Plan* getPlan() const { return plan; }
    /// Answers the second number of the host storey record (0 when not made from one).
    std::int16_t getStoreyId() const { return storeyId; }
    /// Answers the storey's level.
    double getLevel() const { return level; }
    /// Answers the distance to the next storey's level.
    double getHeight() const { return height; }
    /// Answers the storey's flag (see the constructors).
    bool getFlag() const { return flag; }

    /// The same Plan and equal 16-bit index.
    bool operator==(const Storey& other) const;
    /// Answers where height z lies against the storey within tolerance: at
    /// its level (AtLevel), at the next storey's level (AtNextLevel), Below,
    /// Above, else Within.
    std::int32_t classify(double z, double tolerance) const;

private:
    Plan* plan = nullptr;
    String name;
    std::int32_t index = 0;
    std::int16_t storeyId = 0;
    double level = 0.0;
    double height = 0.0;
    bool flag = true;
};

}  // namespace orvanta
