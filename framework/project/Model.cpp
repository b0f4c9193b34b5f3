/*
 * Keeps the 3D window's database: the projection is read from and written to the host on each
 * call, while the 3D model is exported once and cached. get3DModel is the hub. It fetches the
 * host's sight once, when the project has made this Model active, and exports a ModelerAPI::Model
 * from it. Counts, bounds, single elements, walks and finishes all read that cached model. reset
 * drops the cached model but keeps the sight, so the next use exports again without asking for the
 * sight again.
 */
#include "project/Model.h"

#include "host/api/GeometryRecords.h"
#include "host/api/Model3DRecords.h"
#include "host/api/RequestRecords.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Finish.h"
#include "elements/Builder.h"
#include "elements/Element3D.h"
#include "runtime/Host.h"
#include "geometry/Cube.h"
#include "geometry/OrthogonalProjection.h"
#include "geometry/PerspectiveProjection.h"
#include "host/modeler/AttributeReader.h"
#include "host/modeler/Model.h"
#include "host/modeler/Sight.h"
#include "project/Project.h"

namespace orvanta {

Model::Model(Project* project) : Drawing(project, Guid()) {}

Model::~Model() = default;

void Model::reset()
{
    // The base is reset first, then the cached model goes. The sight stays, so the next get3DModel
    // exports from it without activating the window again.
    Drawing::reset();
    model3D.reset();
}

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
    // Any host error gives an empty pointer. Otherwise the record's isPersp flag picks the
    // perspective or the orthogonal class.
    if (Host::call<Requests::Get3DProjection>(&record) != API::NoError)
        return {};
    if (record.isPersp)
        return std::make_shared<PerspectiveProjection>(record);
    return std::make_shared<OrthogonalProjection>(record);
}

std::int32_t Model::setProjection(const Projection& projection) const
{
    API_3DProjectionInfo record;
    // The projection writes itself into the host record, and the host's code is handed back
    // unchanged.
    projection.toHostProjection(record);
    return Host::call<Requests::Change3DProjection>(&record);
}

const ModelerAPI::Model* Model::get3DModel()
{
    // Once exported, the model is answered as it is until reset drops it.
    if (model3D)
        return model3D.get();
    // The sight is asked for only while none is held, and only after the project makes this Model
    // active. If the host fails, the sight is emptied, and the call answers null.
    if (!sight && getProject() != nullptr && getProject()->activateModel(this)) {
        if (Host::call<Requests::GetSight>(&sight) != API::NoError)
            sight.reset();
    }
    if (!sight)
        return nullptr;
    // The model object is made before the export, so the host writes into the cached object
    // itself.
    model3D = std::make_unique<ModelerAPI::Model>();
    ModelerAPI::AttributeReader reader;
    // One more hold on the sight for the time of the export.
    const std::shared_ptr<Modeler::Sight> held = sight;
    API::ModelExport request{held.get(), model3D.get(), &reader};
    Host::call<Requests::ExportModel>(&request);
    return model3D.get();
}

std::int32_t Model::getElementCount3D()
{
    const ModelerAPI::Model* model = get3DModel();
    // With no model there are no elements, so the count is 0.
    return model != nullptr ? model->GetElementCount() : 0;
}

std::unique_ptr<Cube> Model::getBounds3D()
{
    const ModelerAPI::Model* model = get3DModel();
    if (model == nullptr)
        return nullptr;
    Box3D box;
    model->GetBounds(&box);
    return std::make_unique<Cube>(box);
}

std::unique_ptr<Element3D> Model::getElement3D(std::int32_t index)
{
    const ModelerAPI::Model* model = get3DModel();
    // The host model throws for a position it does not hold.
    if (model == nullptr || index < 0 || index >= model->GetElementCount())
        return nullptr;
    // The element's link has a null proxy, unlike the elements that walk3D hands out.
    return std::make_unique<Element3D>(Element3DLink(index, nullptr), *model);
}

ModelProxy::Iterator Model::begin3D(const Drawing::Filter& filter)
{
    return walk3D(filter, false);
}

ModelProxy::Iterator Model::rbegin3D(const Drawing::Filter& filter)
{
    return walk3D(filter, true);
}

ModelProxy::Iterator Model::walk3D(const Drawing::Filter& filter, bool reverse)
{
    const ModelerAPI::Model* model = get3DModel();
    if (model == nullptr)
        return ModelProxy::Iterator();
    // The proxy is made on the first walk and then shared by every later walk. Walked elements
    // point to it to find their neighbours.
    if (!proxy)
        proxy = std::make_unique<ModelProxy>(this);
    const std::int32_t count = model->GetElementCount();
    std::unique_ptr<Element3D> first;
    // The walk starts at the first or last position. For 5 elements in reverse it starts at
    // position 4. For 0 elements it stands at the end but still holds the filter's clone.
    if (count > 0)
        first = std::make_unique<Element3D>(Element3DLink(reverse ? count - 1 : 0, proxy.get()), *model);
    return ModelProxy::Iterator(std::move(first), &filter, reverse);
}

Finish Model::getFinish(std::int32_t index)
{
    // Model materials count from 1; any other index is the host's to answer.
    if (model3D && index >= 1 && model3D->GetMaterialCount() >= index) {
        ModelerAPI::Material material;
        model3D->GetMaterial(ModelerAPI::AttributeIndex(index), &material);
        const std::int32_t texture = material.GetTextureIndex().GetIndex();
        if (texture == 0)
            return Finish(material, nullptr);
        if (texture <= model3D->GetTextureCount()) {
            if (texture < 0)
                return Finish(material, nullptr);
            ModelerAPI::Texture found;
            model3D->GetTexture(ModelerAPI::AttributeIndex(texture), &found);
            return Finish(material, &found);
        }
    }
    // Only the low 16 bits are kept. For example, 0x10005 becomes 5 and -1 becomes 0xFFFF, which
    // is -1 as int16.
    return findFinish(static_cast<std::int16_t>(index & 0xFFFF));
}

Finish Model::findFinish(std::int16_t index) const
{
    // The 3D model's materials are components of kind 7 holding the surface
    // attribute record (type 6); a City (attribute type 7) is never read here.
    API::Component3DRecord component;
    // The surface is cleared before the read, so the host fills an empty record.
    API::clearAttribute(component.material.surface);
    if (!Builder::readComponent(API::Component3D::Material, index, component))
        return Finish();
    return Finish(component.material.surface);
}

}  // namespace orvanta
