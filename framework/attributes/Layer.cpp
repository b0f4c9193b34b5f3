#include "attributes/Layer.h"

#include "host/api/AttributeRecords.h"
#include "runtime/Host.h"

namespace orvanta {

namespace {

constexpr std::int32_t FrameworkTexts = 32700;
constexpr std::int32_t DefaultLayerText = 19;
constexpr std::int16_t DefaultLayerIndex = 1;

}  // namespace

Layer::Layer(const AttributeLink& link) : RecordAttribute(link) {}

Layer::Layer(const AttributeLink& link, std::int32_t index)
    : RecordAttribute(AttributeLink(index, AttributeType::Layer, link.getSpecification()))
{
}

Layer::Layer(const String& name) : RecordAttribute(AttributeLink(name, AttributeType::Layer))
{
    if (!name.isEmpty() && name == getDefaultName()) {
        // The default layer is index 1 whatever the host's search answers.
        setLink(AttributeLink(DefaultLayerIndex, AttributeType::Layer, getLink().getSpecification()));
    }
    if (name.isEmpty() || isValid())
        return;
    // The link stays: a layer found but not readable must not be created anew.
    record = makeNewRecord();
    copyAttributeName(name, record->header.name, sizeof record->header.name);
}

Layer::Layer(const API::Attribute& source, const AttributeLink& link) : RecordAttribute(source, link)
{
    if (record->header.index == DefaultLayerIndex)
        copyAttributeName(getDefaultName(), record->header.name, sizeof record->header.name);
}

Layer::~Layer() = default;

const String& Layer::getDefaultName()
{
    static String name;
    if (name.isEmpty())
        name = Host::get().getResourceString(FrameworkTexts, DefaultLayerText);
    return name;
}

std::int32_t Layer::getConnectionClass() const
{
    return getHostRecord().layer.conClassId;
}

void Layer::setConnectionClass(std::int32_t value)
{
    editHostRecord().layer.conClassId = value;
}

LayerStatus Layer::getStatus() const
{
    const API::Attribute& host = getHostRecord();
    return LayerStatus{host.header.flags, host.layer.conClassId};
}

const API::Attribute& Layer::getHostRecord() const
{
    detachWithoutSpecification();
    return RecordAttribute::getHostRecord();
}

API::Attribute& Layer::editHostRecord()
{
    detachWithoutSpecification();
    return RecordAttribute::editHostRecord();
}

void Layer::detachWithoutSpecification() const
{
    // Nothing can be read without a Specification; a layer that one could
    // not read keeps its link, so that it is never stored as a second one.
    if (!hasRecord() && getLink().getSpecification() == nullptr && getLink().getIndex() != 0)
        const_cast<Layer*>(this)->setLink(AttributeLink());
}

bool Layer::hasFlag(std::uint16_t flag) const
{
    return (getHostRecord().header.flags & flag) != 0;
}

void Layer::setFlag(std::uint16_t flag, bool on)
{
    std::uint16_t& flags = editHostRecord().header.flags;
    flags = static_cast<std::uint16_t>(on ? (flags | flag) : (flags & ~flag));
}

}  // namespace orvanta
