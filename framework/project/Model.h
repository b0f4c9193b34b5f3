#pragma once

#include "project/Drawing.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Plan;
class Projection;

/// The 3D window's database.
class Model : public Drawing {
public:
    /// The 3D window of project; its database needs no Guid.
    explicit Model(Project* project);
    ~Model() override;

    /// Answers "3D Window".
    String getTypeName() const override;
    /// Answers the host database type code (4).
    std::int32_t getWindowType() const override;
    /// Answers the navigator item type (6).
    std::int32_t getNavigatorItemType() const override;
    /// Answers the project's floor plan, or null without a project.
    virtual Plan* getPlan() const;

    /// Answers the window's current projection ('GP3D'): a perspective or an
    /// orthogonal one; empty when the host fails.
    std::shared_ptr<Projection> getProjection() const;
    /// Makes projection the window's current one ('CP3D'); answers the host's
    /// code (0 = success).
    std::int32_t setProjection(const Projection& projection) const;
};

}  // namespace orvanta
