// Layers: flags and connection class through the host record, the default
// layer's name and the layer found by name.

#include "attributes/Layer.h"

#include "host/api/HostRequests.h"
#include "attributes/AttributeSelection.h"
#include "elements/LayerCombination.h"
#include "attributes/LayerFixture.h"

#include <gtest/gtest.h>

namespace AttributeType = orvanta::AttributeType;
using orvanta::Layer;
using orvanta::String;

namespace {

// The helpers used below (link, hostFlags, attributes, host) come from layertest::Layers; this
// fixture adds nothing of its own.
class LayerTest : public layertest::Layers {};

}  // namespace

TEST_F(LayerTest, FlagsOfTheHostRecord)
{
    // Each case pairs a fixture layer with the flags and connection class its host record should
    // hold. The bits shown later in this file are hidden 1, locked 2, outside 4 and flag16 16.
    struct Case {
        std::int16_t index;
        bool hidden, locked, outside, flag16;
        std::int32_t connectionClass;
    };
    const Case cases[] = {
        {layertest::DefaultLayer, false, false, false, false, 0},
        {layertest::HiddenLayer, true, false, false, false, 7},
        {layertest::LockedLayer, false, true, false, false, 0},
        {layertest::ClosedLayer, true, true, false, false, 0},
        {layertest::RemoteLayer, false, false, true, true, 3},
    };
    for (const Case& c : cases) {
        // All five cases share the same assertions, so the trace tags any failure with the layer
        // index.
        SCOPED_TRACE(c.index);
        const Layer layer(link(c.index));
        EXPECT_TRUE(layer.isValid());
        EXPECT_EQ(layer.isHidden(), c.hidden);
        EXPECT_EQ(layer.isLocked(), c.locked);
        EXPECT_EQ(layer.isOutsideWorkspace(), c.outside);
        EXPECT_EQ(layer.isFlag16(), c.flag16);
        EXPECT_EQ(layer.getConnectionClass(), c.connectionClass);
        // hostFlags reads the bits straight from the fixture's host record, so getStatus must
        // report exactly the stored flags together with the connection class.
        EXPECT_EQ(layer.getStatus(), (orvanta::LayerStatus{hostFlags(c.index), c.connectionClass}));
    }
}

TEST_F(LayerTest, SettersChangeOnlyTheirFlag)
{
    Layer layer(link(layertest::RemoteLayer));  // flags 4 | 16
    layer.setHidden(true);
    layer.setLocked(true);
    // RemoteLayer starts at 4 | 16 = 20. Setting hidden (1) and locked (2) gives 23, and the two
    // bits already set stay as they were.
    EXPECT_EQ(layer.getFlags(), 1 | 2 | 4 | 16);
    layer.setFlag16(false);
    layer.setHidden(false);
    // Clearing flag16 and hidden from 23 leaves 2 | 4 = 6, so each setter clears only its own bit.
    EXPECT_EQ(layer.getFlags(), 2 | 4);
    layer.setConnectionClass(-5);
    // A negative connection class is accepted and comes back unchanged beside the flags.
    EXPECT_EQ(layer.getStatus(), (orvanta::LayerStatus{2 | 4, -5}));
}

TEST_F(LayerTest, StoringWritesTheFlagsToTheHost)
{
    Layer layer(link(layertest::ClosedLayer));
    layer.setHidden(false);
    // ClosedLayer is hidden and locked, and only hidden was cleared. After the store, the host
    // record holds LayerLocked alone, and exactly one ModifyAttribute request was counted.
    ASSERT_TRUE(orvanta::Host::get().getSpecification()->storeAttribute(layer));
    EXPECT_EQ(hostFlags(layertest::ClosedLayer), API::LayerLocked);
    EXPECT_EQ(host.countRequests(API::Requests::ModifyAttribute::selector), 1u);
}

TEST_F(LayerTest, TheDefaultLayerCarriesTheDefaultName)
{
    // This is an ASSERT so that the name checks below never run against some other default name.
    ASSERT_EQ(Layer::getDefaultName(), "ArchiCAD Layer");
    EXPECT_EQ(Layer(link(layertest::DefaultLayer)).getName(), "ArchiCAD Layer");
    EXPECT_EQ(Layer(link(layertest::HiddenLayer)).getName(), "Hidden");

    // The host's own layer of that name is not the default layer.
    attributes().put(AttributeType::Layer, 9, "ArchiCAD Layer");
    // The fixture adds a host layer named "ArchiCAD Layer" at index 9. Looking that name up still
    // resolves to DefaultLayer, not to index 9.
    const Layer byName(String("ArchiCAD Layer"));
    EXPECT_EQ(byName.getLink().getIndex(), layertest::DefaultLayer);
    EXPECT_TRUE(byName.isValid());
}

TEST_F(LayerTest, LayersByName)
{
    const Layer known(String("Locked"));
    EXPECT_EQ(known.getLink().getIndex(), layertest::LockedLayer);
    EXPECT_TRUE(known.isLocked());

    const Layer unknown(String("Nowhere"));
    // A name with no host layer leaves the link at index 0. The layer is invalid but still reports
    // the name it was given.
    EXPECT_EQ(unknown.getLink().getIndex(), 0);
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(unknown.getName(), "Nowhere");

    // Found but unreadable: stays linked and invalid, so a store cannot make a second one.
    attributes().setReadable(AttributeType::Layer, layertest::HiddenLayer, false);
    // The name is found, so the link keeps HiddenLayer's index even though the record cannot be
    // read.
    Layer unreadable(String("Hidden"));
    EXPECT_EQ(unreadable.getLink().getIndex(), layertest::HiddenLayer);
    EXPECT_FALSE(unreadable.isValid());
    EXPECT_FALSE(orvanta::Host::get().getSpecification()->storeAttribute(unreadable));
    // Storing it returns false without sending CreateAttribute.
    EXPECT_EQ(host.countRequests(API::Requests::CreateAttribute::selector), 0u);
}

TEST_F(LayerTest, CreatorTakesOnlyLayerRecords)
{
    API::Attribute record;
    API::clearAttribute(record);
    record.header.typeID = AttributeType::Pen;
    // create checks the record's type ID first, so a Pen record gives nullptr rather than a Layer.
    EXPECT_EQ(Layer::create(record, link(1)), nullptr);

    record.header.typeID = AttributeType::Layer;
    record.header.index = layertest::DefaultLayer;
    // The unique_ptr owns the result. The record's type and index make it a Layer named after the
    // default layer.
    std::unique_ptr<orvanta::Attribute> made(Layer::create(record, link(layertest::DefaultLayer)));
    ASSERT_NE(dynamic_cast<Layer*>(made.get()), nullptr);
    EXPECT_EQ(made->getName(), "ArchiCAD Layer");
    EXPECT_EQ(made->getTypeCode(), AttributeType::Layer);
}

TEST_F(LayerTest, ASelectionTakesLayersAndStoresThemAll)
{
    orvanta::AttributeSelection<Layer> selection;
    orvanta::LayerCombination combination;
    // LayerCombination is not a Layer, so add returns false and the selection does not take it.
    EXPECT_FALSE(selection.add(&combination));  // not a layer: not taken
    EXPECT_TRUE(selection.add(new Layer(link(layertest::HiddenLayer))));
    EXPECT_TRUE(selection.add(new Layer(link(layertest::LockedLayer))));
    // A layer made from an unknown name has no host index yet. It is the one that needs a create
    // when stored.
    EXPECT_TRUE(selection.add(new Layer(String("Brand New"))));
    std::unique_ptr<orvanta::AttrRefList> links(selection.getLinks());
    // getLinks returns a newly allocated list in the order of adding, so entry 1 is the locked
    // layer.
    ASSERT_EQ(links->size(), 3u);
    EXPECT_EQ((*links)[1]->getIndex(), layertest::LockedLayer);

    // The new layer's link names no Specification: it fails, the others are stored.
    for (Layer* layer : selection)
        layer->setLocked(false);
    // With no Specification given, store reports failure because of the new layer. The two
    // existing layers are still modified (two ModifyAttribute requests), and LockedLayer's flags
    // drop to 0.
    EXPECT_FALSE(selection.store(nullptr));
    EXPECT_EQ(hostFlags(layertest::LockedLayer), 0);
    EXPECT_EQ(host.countRequests(API::Requests::ModifyAttribute::selector), 2u);
    EXPECT_EQ(host.countRequests(API::Requests::CreateAttribute::selector), 0u);

    // With a Specification given, every layer is stored.
    EXPECT_TRUE(selection.store(orvanta::Host::get().getSpecification()));
    // With the host Specification given, the new layer is created, which accounts for the single
    // CreateAttribute request.
    EXPECT_EQ(host.countRequests(API::Requests::CreateAttribute::selector), 1u);
}

TEST_F(LayerTest, LinkListsCloneEveryLinkAndKeepGaps)
{
    orvanta::AttrRefList links;
    links.push_back(new orvanta::AttributeLink(link(layertest::LockedLayer)));
    links.push_back(nullptr);
    links.push_back(new orvanta::AttributeLink(link(layertest::RemoteLayer)));
    // clone gives a list of the same length, with a null entry kept in place and every other link
    // copied into a new object.
    std::unique_ptr<orvanta::AttrRefList> copy(links.clone());
    ASSERT_EQ(copy->size(), 3u);
    EXPECT_EQ((*copy)[1], nullptr);
    for (std::size_t i : {std::size_t(0), std::size_t(2)}) {
        ASSERT_NE((*copy)[i], nullptr);
        EXPECT_NE((*copy)[i], links[i]);  // a copy, not the same object
        // Each copy compares equal to its source while being a distinct pointer.
        EXPECT_EQ(*(*copy)[i], *links[i]);
    }
}
