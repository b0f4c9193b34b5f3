#pragma once

// A project with a few layers for the layer and layer state map tests.

#include "support/InProcessFixture.h"

#include "host/api/AttributeRecords.h"
#include "standin/HostProject.h"
#include "attributes/Layer.h"
#include "runtime/Host.h"
#include "project/Specification.h"

namespace layertest {

namespace AttributeType = orvanta::AttributeType;

// Layer indices of the project: the default layer, a hidden one, a locked
// one, one hidden and locked, and one outside the workspace.
constexpr std::int16_t DefaultLayer = 1;
constexpr std::int16_t HiddenLayer = 2;
constexpr std::int16_t LockedLayer = 3;
constexpr std::int16_t ClosedLayer = 4;
constexpr std::int16_t RemoteLayer = 5;

class Layers : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        orvanta::Specification::addCreator(AttributeType::Layer, &orvanta::Layer::create);
        addLayer(DefaultLayer, "Host Default", 0, 0);
        addLayer(HiddenLayer, "Hidden", API::LayerHidden, 7);
        addLayer(LockedLayer, "Locked", API::LayerLocked, 0);
        addLayer(ClosedLayer, "Closed", API::LayerHidden | API::LayerLocked, 0);
        addLayer(RemoteLayer, "Remote", API::LayerOutsideWorkspace | API::LayerFlag16, 3);
    }

    void addLayer(std::int16_t index, const char* name, std::uint16_t flags, std::int32_t connectionClass)
    {
        API::Attribute& record = attributes().put(AttributeType::Layer, index, name);
        record.header.flags = flags;
        record.layer.conClassId = connectionClass;
    }

    API::AttributeTable& attributes() { return host.getProject().getAttributes(); }
    /// The flags word the host holds for a layer.
    std::uint16_t hostFlags(std::int16_t index) const
    {
        return host.getProject().getAttributes().find(AttributeType::Layer, index)->header.flags;
    }
    static orvanta::AttributeLink link(std::int16_t index)
    {
        return orvanta::AttributeLink(index, AttributeType::Layer, orvanta::Host::get().getSpecification());
    }
};

}  // namespace layertest
