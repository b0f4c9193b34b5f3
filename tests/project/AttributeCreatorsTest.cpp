/*
 * Checks that the registered attribute creators let the host's Specification turn an AttributeLink
 * of index and type code into an Attribute of the matching class. Each test puts records into the
 * test host project's attribute table, then registers creators, then asks the specification. The
 * full registration covers the twelve type codes listed; the layer-only registration leaves a pen
 * link yielding null even though a pen record exists.
 */
#include "project/AttributeCreators.h"

#include "support/InProcessFixture.h"
#include "standin/HostProject.h"
#include "attributes/City.h"
#include "attributes/ComplexProfile.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/Font.h"
#include "attributes/Layer.h"
#include "elements/LayerCombination.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "elements/ZoneCategory.h"
#include "runtime/Host.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using orvanta::Attribute;
using orvanta::AttributeLink;
namespace AttributeType = orvanta::AttributeType;

namespace {

using AttributeCreators = envtest::InProcess;

// Gives true only when the attribute's dynamic type is Kind or derives from it; a null pointer
// gives false, because dynamic_cast of null yields null.
template <class Kind>
bool isKind(const Attribute* attribute)
{
    return dynamic_cast<const Kind*>(attribute) != nullptr;
}

}  // namespace

TEST_F(AttributeCreators, EveryKindIsMadeForItsTypeCode)
{
    struct Kind {
        orvanta::attribute_id type;
        // A std::function holds each isKind instantiation, so all kinds fit one table.
        std::function<bool(const Attribute*)> test;
    };
    const Kind kinds[] = {
        {AttributeType::Pen, &isKind<orvanta::Pen>},
        {AttributeType::Layer, &isKind<orvanta::Layer>},
        {AttributeType::LineStyle, &isKind<orvanta::LineStyle>},
        {AttributeType::Fill, &isKind<orvanta::Fill>},
        {AttributeType::Composite, &isKind<orvanta::Composite>},
        {AttributeType::Finish, &isKind<orvanta::Finish>},
        {AttributeType::City, &isKind<orvanta::City>},
        {AttributeType::Font, &isKind<orvanta::Font>},
        {AttributeType::ComplexProfile, &isKind<orvanta::ComplexProfile>},
        {AttributeType::Material, &isKind<orvanta::Material>},
        {AttributeType::LayerCombination, &isKind<orvanta::LayerCombination>},
        {AttributeType::ZoneCategory, &isKind<orvanta::ZoneCategory>},
    };
    API::AttributeTable& table = host.getProject().getAttributes();
    // Every type gets a record at index 1 named "One" before registration, so each lookup below
    // reads an existing host record.
    for (const Kind& kind : kinds)
        table.put(kind.type, 1, "One");

    orvanta::registerAttributeCreators();
    orvanta::Specification& specification = *orvanta::Host::get().getSpecification();
    for (const Kind& kind : kinds) {
        // Prints the type code with any failure in this iteration, so a failing kind can be told
        // apart.
        SCOPED_TRACE(static_cast<int>(kind.type));
        std::unique_ptr<Attribute> made = specification.getAttribute(AttributeLink(1, kind.type));
        // kind.test comes before the null assertion because it tolerates null, while the
        // dereference of made below does not.
        EXPECT_TRUE(kind.test(made.get()));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getTypeCode(), kind.type);
    }
}

TEST_F(AttributeCreators, TheLighterAddOnRegistersLayersOnly)
{
    API::AttributeTable& table = host.getProject().getAttributes();
    table.put(AttributeType::Layer, 1, "Layer");
    table.put(AttributeType::Pen, 1, "Pen");
    orvanta::registerLayerCreator();
    orvanta::Specification& specification = *orvanta::Host::get().getSpecification();
    EXPECT_TRUE(isKind<orvanta::Layer>(specification.getAttribute(AttributeLink(1, AttributeType::Layer)).get()));
    // The pen record exists, so null here comes from no pen creator being registered.
    EXPECT_EQ(specification.getAttribute(AttributeLink(1, AttributeType::Pen)), nullptr);
}
