#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/Memo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// A memo part that keeps no loadPart of its own asks the element it is part
// of to load it; a part of no element loads nothing.

namespace {

using namespace orvanta;

class CountedPart : public Memo {
public:
    bool isPartValid() const override { return true; }
    bool storeTo(MemoStore&) const override { return true; }
    bool loadFrom(MemoStore&) override { return true; }
};

class FirstPart : public CountedPart {};
class SecondPart : public CountedPart {};

// Two parts mixed in beside Element, the way element classes do, with no
// loadPart: its loadMemo notes each mask and loads the parts the mask asks for.
class TwoPartElement : public Element, public FirstPart, public SecondPart {
public:
    static constexpr std::uint64_t FirstBit = 0x2;
    static constexpr std::uint64_t SecondBit = 0x4;

    TwoPartElement() : Element(ElementLink()) {}

    Element* clone() const override { return new TwoPartElement(*this); }
    std::unique_ptr<API::Element> makeHostElement() const override { return nullptr; }
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override
    {
        mask = 0;
        return nullptr;
    }
    const API::Element& getHostRecord() const override { return record; }
    API::Element& editHostRecord() override { return record; }
    void loadMemo(std::uint64_t mask, ElementMemoStore*&) override
    {
        masks.push_back(mask);
        if ((mask & FirstBit) != 0)
            FirstPart::setLoaded(true);
        if ((mask & SecondBit) != 0)
            SecondPart::setLoaded(true);
    }

    std::vector<std::uint64_t> masks;
    API::Element record{};
};

using MemoOwnerTest = envtest::InProcess;

TEST_F(MemoOwnerTest, EachPartLoadsThroughItsElementOnceWithItsMask)
{
    TwoPartElement element;
    FirstPart& first = element;
    SecondPart& second = element;

    EXPECT_TRUE(first.ensureLoaded(TwoPartElement::FirstBit));
    EXPECT_TRUE(first.ensureLoaded(TwoPartElement::FirstBit));
    EXPECT_FALSE(second.isLoaded());
    EXPECT_TRUE(second.ensureLoaded(TwoPartElement::SecondBit));

    EXPECT_EQ(element.masks, (std::vector<std::uint64_t>{TwoPartElement::FirstBit, TwoPartElement::SecondBit}));
}

TEST_F(MemoOwnerTest, PartOfNoElementLoadsNothing)
{
    FirstPart lone;

    EXPECT_FALSE(lone.ensureLoaded(TwoPartElement::FirstBit));
    EXPECT_FALSE(lone.isLoaded());
}

}  // namespace
