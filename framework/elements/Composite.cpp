#include "elements/Composite.h"

#include "attributes/AttributeTablePort.h"
#include "attributes/Fill.h"
#include "attributes/Material.h"
#include "elements/AttributeMemoStore.h"
#include "foundation/ScreenPoint.h"
#include "host/graphix/NativeContext.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

// Skins changed since the total thickness was stored can reach far past the
// cell; a band edge outside the 16-bit range would not convert, and one that
// cannot be computed leaves the band empty.
std::int16_t bandEdge(double value, std::int16_t fallback)
{
    if (std::isnan(value))
        return fallback;
    return static_cast<std::int16_t>(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

}  // namespace

Composite::Composite() : RecordAttribute(AttributeLink())
{
    record = makeNewRecord();
}

Composite::Composite(const AttributeLink& link) : RecordAttribute(link) {}

Composite::Composite(const API::Attribute& source, const AttributeLink& link) : RecordAttribute(source, link) {}

Composite::~Composite() = default;

std::int32_t Composite::getIndex() const
{
    return static_cast<std::uint16_t>(-getLink().getIndex());
}

double Composite::getTotalThickness() const
{
    return getHostRecord().composite.totalThickness;
}

API::AttributeDefMemo* Composite::makeHostMemo() const
{
    AttributeMemoStore store;
    if (!storeTo(store))
        return nullptr;
    store.setBorrowed(true);
    return store.getMemo();
}

void Composite::loadPart(std::uint64_t mask, ElementMemoStore*& /*store*/)
{
    ensureRecord();
    const bool selected = (mask & MemoMask) != 0;
    AttributeTablePort* table = AttributeTablePort::of(getLink().getSpecification());
    if (table == nullptr) {
        if (selected)
            setLoaded(true);
        return;
    }
    // A failed read gives an empty memo, which loadFrom refuses: the next
    // access tries again.
    AttributeMemoStore attributeStore(table->loadAttributeRecord(getLink()));
    if (selected)
        loadFrom(attributeStore);
}

void Composite::drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const
{
    if (context.IsNull())
        return;
    const double total = getTotalThickness();
    // Band widths are shares of the total; without a total there are none.
    if (!(total > 0.0) || !std::isfinite(total))
        return;
    context.SetLineWidth(0.25);
    auto& memo = const_cast<Composite&>(*this);
    const Colour black(0.0, 0.0, 0.0, 1.0);
    std::int16_t left = 0;
    for (std::int32_t index = 0; index < memo.getCoreCount(); ++index) {
        const Core* core = memo.getCore(index);
        if (core == nullptr)
            continue;
        const std::int16_t right = bandEdge(size.x * (core->getThickness() / total) + left, left);
        const Material material = core->getMaterial();
        const Colour background = material.getCutFillBackground();
        material.getCutFill().drawPattern(context, left, 0, right, size.y, material.getCutFillPen().getColour(),
                                          background, black);
        left = right;
    }
}

}  // namespace orvanta
