// The remembered casts between a node's roles against dynamic_cast, over more node types
// than the table has slots.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <random>
#include <thread>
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

// Types From+0 .. From+N-1; callers add them in runs of 100, since clang
// nests a fold no deeper than 256.
template <int From, int... N>
void addNumbered(std::vector<std::function<ShippingPtr()>>& makers, std::int32_t* value,
                 std::integer_sequence<int, N...>)
{
    (makers.push_back([value] { return std::make_unique<NumberedUnit<From + N>>(value); }), ...);
}

template <class Target>
void expectSameRole(Shipping* node)
{
    ASSERT_EQ(shippingRole<Target>(node), dynamic_cast<Target*>(node));
    const Shipping* constant = node;
    ASSERT_EQ(shippingRole<const Target>(constant), dynamic_cast<const Target*>(constant));
}

// Makes nodes of more types than a cast's slots hold, picked at random.
class NodeMakers {
public:
    NodeMakers()
    {
        addNumbered<0>(makers_, &value_, std::make_integer_sequence<int, 100>());
        addNumbered<100>(makers_, &value_, std::make_integer_sequence<int, 100>());
        addNumbered<200>(makers_, &value_, std::make_integer_sequence<int, 100>());
        makers_.push_back([] { return std::make_unique<BareNode>(); });
        makers_.push_back([this] { return std::make_unique<XMLTypeProxy<String>>(&text_, "t", true); });
        makers_.push_back([this] { return std::make_unique<XMLAssemblyProxy>(&assembly_); });
    }

    ShippingPtr any(std::mt19937& random) const
    {
        return makers_[std::uniform_int_distribution<std::size_t>(0, makers_.size() - 1)(random)]();
    }

private:
    std::int32_t value_ = 0;
    String text_;
    EmptyAssembly assembly_;
    std::vector<std::function<ShippingPtr()>> makers_;
};

// Casts a node to every role from its Shipping and its element role; true when each cast
// agrees with dynamic_cast.
bool castsAgree(Shipping* node)
{
    expectSameRole<XMLShipping>(node);
    expectSameRole<ShippingContainer>(node);
    expectSameRole<XMLUnit>(node);
    expectSameRole<XMLAssembly>(node);
    if (auto element = dynamic_cast<XMLShipping*>(node)) {
        EXPECT_EQ(shippingRole<Shipping>(element), node);
        EXPECT_EQ(shippingRole<XMLUnit>(element), dynamic_cast<XMLUnit*>(element));
    }
    return !::testing::Test::HasFailure();
}

TEST(ShippingRole, MatchesDynamicCastForEveryTypeAndRole)
{
    const NodeMakers makers;
    std::mt19937 random(27);
    for (int round = 0; round < 5000; ++round) {
        ShippingPtr node = makers.any(random);
        ASSERT_TRUE(castsAgree(node.get())) << "round " << round;
    }
    EXPECT_EQ(shippingRole<XMLShipping>(static_cast<Shipping*>(nullptr)), nullptr);
}

TEST(ShippingRole, MatchesDynamicCastOnSeveralThreadsAtOnce)
{
    // The remembered answers are shared: threads casting nodes of many types at once, so
    // that they keep replacing each other's slots, still each get dynamic_cast's answer.
    const NodeMakers makers;
    std::atomic<int> disagreements{0};
    std::vector<std::thread> threads;
    for (unsigned seed = 0; seed < 4; ++seed) {
        threads.emplace_back([&makers, &disagreements, seed] {
            std::mt19937 random(seed);
            for (int round = 0; round < 20000; ++round) {
                ShippingPtr node = makers.any(random);
                Shipping* shipping = node.get();
                auto element = dynamic_cast<XMLShipping*>(shipping);
                if (shippingRole<XMLShipping>(shipping) != element ||
                    shippingRole<ShippingContainer>(shipping) != dynamic_cast<ShippingContainer*>(shipping) ||
                    (element != nullptr && shippingRole<Shipping>(element) != shipping))
                    ++disagreements;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(disagreements.load(), 0);
}

TEST(ShippingRole, CastsStayRightOnceNoRoomIsLeftForAnswers)
{
    // The answers live in static storage of a fixed size (nothing is left on the heap when
    // an add-on is unloaded): once it is full, casts are answered without being kept.
    static const char fakeVtables[8192] = {};
    const shippingRoles::RoleAnswer* first = nullptr;
    const shippingRoles::RoleAnswer* kept = nullptr;
    std::size_t count = 0;
    do {
        kept = shippingRoles::keptAnswer(&fakeVtables[count], typeid(XMLUnit), 8, true);
        if (count == 0)
            first = kept;
    } while (kept != nullptr && ++count < sizeof fakeVtables);
    ASSERT_NE(first, nullptr);
    EXPECT_LT(count, sizeof fakeVtables);
    // One answer per vtable and target, also when full.
    EXPECT_EQ(shippingRoles::keptAnswer(&fakeVtables[0], typeid(XMLUnit), 8, true), first);

    const NodeMakers makers;
    std::mt19937 random(72);
    for (int round = 0; round < 2000; ++round) {
        ShippingPtr node = makers.any(random);
        ASSERT_TRUE(castsAgree(node.get())) << "round " << round;
    }
}

}  // namespace
}  // namespace orvanta
