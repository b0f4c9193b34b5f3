// The remembered casts between a node's roles against dynamic_cast, over more node types
// than the table has slots.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "foundation/String.h"
#include "persistence/ShippingRole.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLTypeProxy.h"
#include "persistence/XMLUnit.h"

namespace orvanta {
namespace {

// Node types of one pattern, distinct per number.
template <int N>
class NumberedUnit : public XMLTypeProxy<std::int32_t> {
public:
    explicit NumberedUnit(std::int32_t* value) : XMLTypeProxy<std::int32_t>(value, "n") {}
};

// A node that is no element: only its Shipping role.
class BareNode : public Shipping {
public:
    void resetValue() override {}
    bool readText(const String&) override { return true; }
};

class EmptyAssembly : public XMLAssembly {
public:
    ShippingPtr getChild(const String&, const String&) override { return nullptr; }
    std::uint64_t getChildCount() const override { return 0; }
    ShippingPtr makeChild(std::uint64_t, bool) override { return nullptr; }
    const char* getTag() const override { return "empty"; }
};

template <int... N>
void addNumbered(std::vector<std::function<ShippingPtr()>>& makers, std::int32_t* value,
                 std::integer_sequence<int, N...>)
{
    (makers.push_back([value] { return std::make_unique<NumberedUnit<N>>(value); }), ...);
}

template <class Target>
void expectSameRole(Shipping* node)
{
    ASSERT_EQ(shippingRole<Target>(node), dynamic_cast<Target*>(node));
    const Shipping* constant = node;
    ASSERT_EQ(shippingRole<const Target>(constant), dynamic_cast<const Target*>(constant));
}

TEST(ShippingRole, MatchesDynamicCastForEveryTypeAndRole)
{
    std::int32_t value = 0;
    String text;
    EmptyAssembly assembly;
    std::vector<std::function<ShippingPtr()>> makers;
    addNumbered(makers, &value, std::make_integer_sequence<int, 100>());
    makers.push_back([] { return std::make_unique<BareNode>(); });
    makers.push_back([&] { return std::make_unique<XMLTypeProxy<String>>(&text, "t", true); });
    makers.push_back([&] { return std::make_unique<XMLAssemblyProxy>(&assembly); });

    std::mt19937 random(27);
    for (int round = 0; round < 5000; ++round) {
        ShippingPtr node = makers[std::uniform_int_distribution<std::size_t>(0, makers.size() - 1)(random)]();
        expectSameRole<XMLShipping>(node.get());
        expectSameRole<ShippingContainer>(node.get());
        expectSameRole<XMLUnit>(node.get());
        expectSameRole<XMLAssembly>(node.get());
        if (auto element = dynamic_cast<XMLShipping*>(node.get())) {
            ASSERT_EQ(shippingRole<Shipping>(element), node.get());
        }
    }
    EXPECT_EQ(shippingRole<XMLShipping>(static_cast<Shipping*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace orvanta
