#pragma once

// A small element class with one memo part (the polygon coordinates, mask
// bit 1), written the way element classes mix their memo parts in, so that
// the tests can watch the loading protocol and the memo round trip.

#include "host/api/ElementRecords.h"
#include "elements/Element.h"
#include "elements/ElementMemoStore.h"
#include "elements/Memo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

namespace elementtest {

/// An element of the wall type with a coordinate memo part.
class SampleElement : public orvanta::Element, public orvanta::Memo {
public:
    static constexpr std::uint64_t CoordsBit = 1;

    /// The factory: walls only.
    static orvanta::Element* create(const API::Element& record, const orvanta::ElementLink& link);

    SampleElement(const API::Element& record, const orvanta::ElementLink& link);
    SampleElement(const SampleElement& other) = default;
    SampleElement& operator=(const SampleElement& other) = default;

    orvanta::Element* clone() const override { return new SampleElement(*this); }
    std::unique_ptr<API::Element> makeHostElement() const override;
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
    const API::Element& getHostRecord() const override { return record; }
    API::Element& editHostRecord() override { return record; }
    void loadMemo(std::uint64_t mask, orvanta::ElementMemoStore*& store) override;

    bool isPartValid() const override { return valid; }
    void loadPart(std::uint64_t mask, orvanta::ElementMemoStore*& store) override;
    bool storeTo(orvanta::MemoStore& store) const override;
    bool loadFrom(orvanta::MemoStore& store) override;

    /// The part's data: the bytes of the coords field.
    std::string coords;
    /// Whether the loaded part counts as usable.
    bool valid = true;
    /// Makes storeTo fail.
    bool failStore = false;
    /// How often the part asked its owner to load it.
    int partLoads = 0;
    /// The mask of the last loadMemo.
    std::uint64_t lastMask = 0;

private:
    API::Element record;
};

/// Answers the class the element registry makes for a bare record of type.
std::type_index classMadeFor(std::int32_t type);

}  // namespace elementtest
