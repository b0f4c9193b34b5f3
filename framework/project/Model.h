#pragma once

#include "elements/FinishLookup.h"
#include "project/Drawing.h"
#include "project/ModelProxy.h"

#include <cstdint>
#include <memory>

namespace Modeler {
class Sight;
}  // namespace Modeler

namespace ModelerAPI {
class Model;
}  // namespace ModelerAPI

namespace orvanta {

class Cube;
class Element3D;
class Finish;
class Plan;
class Projection;

/// The 3D window's database: its 3D model (exported from the host once per
/// host callback), its projection and the surfaces of its materials.
class Model : public Drawing, public FinishLookup {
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
    /// The base's reset, then the 3D model goes; the sight is kept for the
    /// next export.
    void reset() override;
    /// Answers the project's floor plan, or null without a project.
    virtual Plan* getPlan() const;

    /// Answers the window's current projection ('GP3D'): a perspective or an
    /// orthogonal one; empty when the host fails.
    std::shared_ptr<Projection> getProjection() const;
    /// Makes projection the window's current one ('CP3D'); answers the host's
    /// code (0 = success).
    std::int32_t setProjection(const Projection& projection) const;

    /// Answers the window's 3D model, exported on first use from the host's
    /// current sight of the window; null when the host gives no sight.
    const ModelerAPI::Model* get3DModel();
    /// Answers the number of elements of the 3D model; 0 without one.
    std::int32_t getElementCount3D();
    /// Answers the 3D model's bounding box; null without a model.
    std::unique_ptr<Cube> getBounds3D();
    /// Answers the element of a 3D model position (from 0, below the element
    /// count); null without a model.
    std::unique_ptr<Element3D> getElement3D(std::int32_t index);
    /// Answers a walk over the 3D elements from the first; an end iterator
    /// without a filter when there is no 3D model.
    ModelProxy::Iterator begin3D(const Drawing::Filter& filter);
    /// Answers a walk over the 3D elements from the last (see begin3D).
    ModelProxy::Iterator rbegin3D(const Drawing::Filter& filter);

    /// Answers the surface of a material index: the 3D model's material (with
    /// its texture) when the model holds it, else findFinish of the low 16 bits.
    Finish getFinish(std::int32_t index);
    /// Answers the surface of a 3D material of the host's component store; a
    /// default surface when the host cannot read it.
    Finish findFinish(std::int16_t index) const override;

private:
    // Walks from the first or the last element.
    ModelProxy::Iterator walk3D(const Drawing::Filter& filter, bool reverse);

    std::unique_ptr<ModelerAPI::Model> model3D;
    std::shared_ptr<Modeler::Sight> sight;
    std::unique_ptr<ModelProxy> proxy;
};

}  // namespace orvanta
