/*
 * Builds throwaway elements of the framework class for a library part's type, either placing the
 * given part or carrying the type's defaults. makePrototypeElement switches on the link's kind and
 * hands two factory lambdas to make. Only the one that make chooses runs. The raw element is
 * wrapped straight into a shared pointer of the Element base.
 */
#include "PrototypeElement.h"

#include "attributes/ElementLink.h"
#include "elements/Door.h"
#include "elements/Label.h"
#include "elements/Lamp.h"
#include "elements/Object.h"
#include "elements/Skylight.h"
#include "elements/Window.h"
#include "elements/ZoneElement.h"
#include "elements/ComponentLink.h"

namespace migration {

namespace {

// The host variation of elements made here: the type's own.
constexpr std::int32_t OwnVariation = 0;

// Calls only the lambda asDefault selects, so just one element is allocated per request. The
// result is owned by the returned shared pointer from the start.
template <class Placing, class Default>
std::shared_ptr<orvanta::Element> make(bool asDefault, Placing placing, Default byDefault)
{
    // Both branches are converted to the same shared pointer type so the conditional has one
    // result type whatever the concrete class is.
    return asDefault ? std::shared_ptr<orvanta::Element>(byDefault()) : std::shared_ptr<orvanta::Element>(placing());
}

}  // namespace

std::shared_ptr<orvanta::Element> makePrototypeElement(const orvanta::ComponentLink& link, bool asDefault)
{
    using orvanta::ComponentLink;
    switch (link.getKind()) {
    case ComponentLink::WindowKind:
        return make(
            asDefault, [&] { return new orvanta::Window(link); }, [] { return new orvanta::Window(true); });
    case ComponentLink::DoorKind:
        return make(
            asDefault, [&] { return new orvanta::Door(link); }, [] { return new orvanta::Door(true); });
    case ComponentLink::ObjectKind:
        return make(
            asDefault, [&] { return new orvanta::Object(link, OwnVariation); },
            [] { return new orvanta::Object(true, OwnVariation); });
    case ComponentLink::LampKind:
        return make(
            asDefault, [&] { return new orvanta::Lamp(link, OwnVariation); }, [] { return new orvanta::Lamp(true); });
    case ComponentLink::ZoneStampKind:
        return make(
            asDefault, [&] { return new orvanta::ZoneElement(link); }, [] { return new orvanta::ZoneElement(true); });
    case ComponentLink::LabelKind:
        return make(
            asDefault, [&] { return new orvanta::Label(link); }, [] { return new orvanta::Label(true); });
    case ComponentLink::SkylightKind:
        // A skylight placing a part is built with an empty element link ahead of the part link.
        return make(
            asDefault, [&] { return new orvanta::Skylight(orvanta::ElementLink(), link); },
            [] { return new orvanta::Skylight(true); });
    // Kinds other than the seven cases build nothing, so callers get null.
    default:
        return nullptr;
    }
}

}  // namespace migration
