#include "project/Model.h"

#include "api/GeometryRecords.h"
#include "api/RequestRecords.h"
#include "attributes/DatabaseLink.h"
#include "environment/Host.h"
#include "geometry/OrthogonalProjection.h"
#include "geometry/PerspectiveProjection.h"
#include "project/Project.h"

namespace orvanta {

Model::Model(Project* project) : Drawing(project, Guid()) {}

Model::~Model() = default;

String Model::getTypeName() const
{
    return String("3D Window");
}

std::int32_t Model::getWindowType() const
{
    return DatabaseLink::Model3D;
}

std::int32_t Model::getNavigatorItemType() const
{
    return 6;
}

Plan* Model::getPlan() const
{
    return getProject() != nullptr ? getProject()->getPlan() : nullptr;
}

std::shared_ptr<Projection> Model::getProjection() const
{
    API_3DProjectionInfo record;
    if (Host::request('GP3D', &record) != API::NoError)
        return {};
    if (record.isPersp)
        return std::make_shared<PerspectiveProjection>(record);
    return std::make_shared<OrthogonalProjection>(record);
}

std::int32_t Model::setProjection(const Projection& projection) const
{
    API_3DProjectionInfo record;
    projection.toHostProjection(record);
    return Host::request('CP3D', &record);
}

}  // namespace orvanta
