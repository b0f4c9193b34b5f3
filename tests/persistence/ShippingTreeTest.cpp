/*
 * Tests for the persistence tree. The cases write containers, pairs and proxies to compact XML,
 * read XML back into TestNode roots and maps, and count live objects to see what proxies and pairs
 * delete. A TestNode gets its children from its makers list of lambdas, which capture local
 * strings by reference, so what a read or write did can be checked on those strings. Every write
 * goes through compact, and every read through readXML, which returns false when any step fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "persistence/PersistenceFixtures.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLMap.h"
#include "persistence/XMLPair.h"
#include "persistence/XMLTypeProxy.h"
#include "persistence/XMLUnitKey.h"
#include "persistence/XMLUnitProxy.h"

namespace orvanta {
namespace {

using testing::readXML;
using testing::TestNode;
using testing::writeXML;

// Writes with all four flags of writeXML set to false, so each expected result is one short
// string.
std::string compact(XMLShipping& root)
{
    return writeXML(root, false, false, false, false);
}

// The default TestNode writes an empty element as a self-closing tag, and one built with false
// writes an open and close pair. The second half of the test checks that a disabled child is
// skipped, so a node with only an attribute child still closes itself.
TEST(ShippingTreeTest, EmptyContainersAndAttributeOnlyContainers)
{
    TestNode withAttributes("x");
    EXPECT_EQ(compact(withAttributes), "<x/>");
    TestNode withoutAttributes("x", false);
    EXPECT_EQ(compact(withoutAttributes), "<x></x>");

    String a("1");
    String hidden("2");
    TestNode attributesOnly("x");
    // Attribute unit: its value goes inside the start tag as a="1".
    attributesOnly.makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&a, "a", true); });
    attributesOnly.makers.push_back([&](bool) {
        auto child = std::make_unique<XMLTypeProxy<String>>(&hidden, "h");
        // Disabled, so it is written nowhere and does not stop the element from self-closing.
        child->setEnabled(false);
        return child;
    });
    EXPECT_EQ(compact(attributesOnly), "<x a=\"1\"/>");

    // Without attributes the attribute unit is written nowhere.
    TestNode noAttributePass("x", false);
    // The copied makers still point at a and hidden, so both nodes build the same units.
    noAttributePass.makers = attributesOnly.makers;
    EXPECT_EQ(compact(noAttributePass), "<x></x>");
}

// An empty tag gives the container no element of its own, so its child comes out at the top level.
TEST(ShippingTreeTest, ContainerWithoutTagWritesItsChildrenInPlace)
{
    String value("v");
    TestNode inner("");
    inner.makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&value, "n"); });
    EXPECT_EQ(compact(inner), "<n>v</n>");
}

// A pair writes its key as an attribute on the value's tag and the value's children inside it.
TEST(ShippingTreeTest, PairShipsKeyAttributeAndValueChildren)
{
    auto value = std::make_unique<TestNode>("entry");
    String a("A");
    String b("B");
    value->makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&a, "a"); });
    value->makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&b, "b"); });
    XMLPair pair(std::make_unique<XMLUnitKey<String>>(String("k")), std::move(value));
    // Counts 3: the key plus the value's two children.
    EXPECT_EQ(pair.getChildCount(), 3u);
    EXPECT_EQ(compact(pair), "<entry key=\"k\"><a>A</a><b>B</b></entry>");

    // Asking for the "key" child gives the key wrapped in a unit proxy. Other names are looked up
    // among the value's children, and "c" matches none, so it gives null.
    ShippingPtr keyChild = pair.getChild(String("key"), String());
    ASSERT_TRUE(keyChild);
    EXPECT_TRUE(dynamic_cast<XMLUnitProxy*>(keyChild.get()) != nullptr);
    EXPECT_TRUE(pair.getChild(String("b"), String()));
    EXPECT_FALSE(pair.getChild(String("c"), String()));
}

// Counts how many live instances there are, to see who deletes what.
struct Counted : public TestNode {
    // Adds one to the shared counter when built and takes one off when destroyed. live is a
    // reference, so the int must outlive every instance.
    explicit Counted(int& live) : TestNode("counted"), live(live) { ++live; }
    ~Counted() override { --live; }
    int& live;
};

// A proxy leaves its target alive, and a pair deletes both its key and its value. releaseValue
// hands the value out, so it outlives the pair. The pair also accepts a null key.
TEST(ShippingTreeTest, OwnershipOfProxiesAndPairs)
{
    int live = 0;
    {
        Counted target(live);
        {
            XMLAssemblyProxy proxy(&target);
        }
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);

    {
        XMLPair pair(std::make_unique<Counted>(live), std::make_unique<Counted>(live));
    }
    EXPECT_EQ(live, 0);

    ShippingPtr kept;
    {
        XMLPair pair(nullptr, std::make_unique<Counted>(live));
        kept = pair.releaseValue();
    }
    EXPECT_EQ(live, 1);
}

// A unit too large for the host's small blocks, and one aligned beyond the heap's alignment.
class LargeUnit : public XMLTypeProxy<String> {
public:
    using XMLTypeProxy<String>::XMLTypeProxy;
    char bytes[2000] = {};
};

class alignas(64) AlignedUnit : public XMLTypeProxy<String> {
public:
    using XMLTypeProxy<String>::XMLTypeProxy;
};

// Each kind of unit is made three times. Round 0 deletes it through ShippingPtr, the later rounds
// through unique_ptr<XMLShipping>, so deletion through either base is covered for each size and
// alignment.
TEST(ShippingTreeTest, NodesOfEverySizeAndAlignmentAreMadeAndDeletedThroughEitherRole)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<XMLUnit>(String*)> make;
        std::size_t alignment;
    };
    const Case cases[] = {
        {"small", [](String* text) { return std::make_unique<XMLTypeProxy<String>>(text, "a"); },
         alignof(XMLTypeProxy<String>)},
        {"large", [](String* text) { return std::make_unique<LargeUnit>(text, "a"); }, alignof(LargeUnit)},
        {"over-aligned", [](String* text) { return std::make_unique<AlignedUnit>(text, "a"); }, alignof(AlignedUnit)},
    };
    String text("kept");
    for (const Case& test : cases) {
        for (int round = 0; round < 3; ++round) {
            std::unique_ptr<XMLUnit> unit = test.make(&text);
            // dynamic_cast<void*> yields the address of the whole object, which must be a multiple
            // of the type's alignment, for example 64 for AlignedUnit.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dynamic_cast<void*>(unit.get())) % test.alignment, 0u)
                << test.name;
            // readText writes through the pointer into text, so text reads "read" once the loop
            // ends.
            EXPECT_TRUE(unit->readText(String("read")));
            if (round == 0) {
                ShippingPtr asShipping(unit.release());
            } else {
                std::unique_ptr<XMLShipping> asElement(unit.release());
                EXPECT_STREQ(asElement->getTag(), "a");
            }
        }
        EXPECT_EQ(text, "read") << test.name;
    }
}

// A map of names to numbers read from "entry" pairs; refuses a name it already has.
class NumberMap : public XMLMap {
public:
    // Only "entry" gives a child: a fresh pair with an empty String key and an int32 value unit
    // tagged "value". Any other tag gives null.
    ShippingPtr getChild(const String& tag, const String&) override
    {
        if (!(tag == "entry"))
            return nullptr;
        return std::make_unique<XMLPair>(std::make_unique<XMLUnitKey<String>>(),
                                         std::make_unique<XMLUnitKey<std::int32_t>>(0, "value", false), "entry");
    }
    // Accepts only a pair whose key and value have exactly these types. emplace reports false for
    // a name already present, and that false is the refusal.
    bool insert(Shipping& child) override
    {
        auto pair = dynamic_cast<XMLPair*>(&child);
        auto key = pair != nullptr ? dynamic_cast<XMLUnitKey<String>*>(pair->getKey()) : nullptr;
        auto value = pair != nullptr ? dynamic_cast<XMLUnitKey<std::int32_t>*>(pair->getValue()) : nullptr;
        if (key == nullptr || value == nullptr)
            return false;
        return entries.emplace(key->getKey().cStr(), value->getKey()).second;
    }
    // Reports no children and makes none, so entries arrive only through insert.
    std::uint64_t getChildCount() const override { return 0; }
    ShippingPtr makeChild(std::uint64_t, bool) override { return nullptr; }
    const char* getTag() const override { return "map"; }

    std::map<std::string, std::int32_t> entries;
};

// The first read inserts both entries. In the second read the repeated "a" is refused, so readXML
// returns false and "c" is never inserted, which leaves only a=1.
TEST(ShippingTreeTest, MapInsertsEachEntryAndStopsAtARefusal)
{
    TestNode root("root");
    NumberMap map;
    root.makers.push_back([&](bool) { return std::make_unique<XMLMapProxy>(&map); });

    ASSERT_TRUE(readXML("<root><map><entry key=\"a\"><value>1</value></entry>"
                        "<entry key=\"b\"><value>2</value></entry></map></root>",
                        root));
    EXPECT_EQ(map.entries, (std::map<std::string, std::int32_t>{{"a", 1}, {"b", 2}}));

    map.entries.clear();
    EXPECT_FALSE(readXML("<root><map><entry key=\"a\"><value>1</value></entry>"
                         "<entry key=\"a\"><value>2</value></entry>"
                         "<entry key=\"c\"><value>3</value></entry></map></root>",
                         root));
    EXPECT_EQ(map.entries, (std::map<std::string, std::int32_t>{{"a", 1}}));
}

TEST(ShippingTreeTest, MapGivenToTheReaderTakesBareEntriesOnly)
{
    // Met as its own root element, the map is read through an array proxy, which inserts nothing.
    struct Case {
        const char* xml;
        std::map<std::string, std::int32_t> entries;
    };
    const Case cases[] = {
        {"<entry key=\"a\"><value>1</value></entry><entry key=\"b\"><value>2</value></entry>", {{"a", 1}, {"b", 2}}},
        {"<map><entry key=\"a\"><value>1</value></entry></map>", {}},
    };
    // A fresh map for each case, so entries from one case cannot leak into the next.
    for (const Case& c : cases) {
        NumberMap map;
        ASSERT_TRUE(readXML(c.xml, map)) << c.xml;
        EXPECT_EQ(map.entries, c.entries) << c.xml;
    }
}

// With count set to 0 the reader never asks for the n child. value keeps "before", yet the read
// still succeeds.
TEST(ShippingTreeTest, RecordWithoutChildrenIsNeverAskedForOne)
{
    String value("before");
    TestNode root("root");
    root.count = 0;
    root.makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&value, "n"); });
    ASSERT_TRUE(readXML("<root><n>after</n></root>", root));
    EXPECT_STREQ(value.cStr(), "before");
}

TEST(ShippingTreeTest, RootElementOrBareChildrenReadTheSame)
{
    // A document with the root's own element and one holding only its children both fill value
    // with "v".
    for (const char* text : {"<root><n>v</n></root>", "<n>v</n>"}) {
        String value;
        TestNode root("root");
        root.makers.push_back([&](bool) { return std::make_unique<XMLTypeProxy<String>>(&value, "n"); });
        ASSERT_TRUE(readXML(text, root)) << text;
        EXPECT_STREQ(value.cStr(), "v") << text;
    }
}

// The proxy passes setEnabled, setAttribute, readText and clear on to the wrapped unit, while
// setTag leaves the tag that getTag reports at "flag". clear resets the bool to false.
TEST(ShippingTreeTest, UnitProxyForwardsEverythingButTheTag)
{
    bool flag = false;
    XMLTypeProxy<bool> unit(&flag, "flag");
    XMLUnitProxy proxy(&unit);
    proxy.setEnabled(false);
    EXPECT_FALSE(unit.isEnabled());
    proxy.setAttribute(true);
    EXPECT_TRUE(unit.isAttribute());
    proxy.setTag("other");
    EXPECT_STREQ(proxy.getTag(), "flag");
    EXPECT_TRUE(proxy.readText(String("1")));
    EXPECT_TRUE(flag);
    proxy.clear();
    EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace orvanta
