/*
 * Builds window elements on Joinery. The factory accepts only window records. The constructors
 * start from the host's defaults, from a library component or from a host record. Links of
 * unplaced windows carry the window type and index 0. Windows add only their part kind and
 * quantity block.
 */
#include "elements/Window.h"

namespace orvanta {

namespace {

ElementLink windowLink()
{
    return ElementLink(element_id(Window::WindowType, 0));
}

}  // namespace

Element* Window::create(const API::Element& record, const ElementLink& link)
{
    // Records of any other type give null.
    if (record.header.typeId != API::WindowType)
        return nullptr;
    return new Window(record, link);
}

Window::Window() : Joinery(windowLink(), ComponentLink())
{
    API::Element defaults;
    // The record stays as cleared (type and variation) when the host has no defaults.
    Element::loadDefaults(defaults, nullptr);
    takeRecord(defaults);
    // The component comes from the library-part index of the record just taken.
    EnvironsOpening::setComponent(ComponentLink(record.opening.libraryPartIndex, Kind), true, true);
}

Window::Window(bool withMemo) : Joinery(windowLink(), ComponentLink())
{
    takeDefaultSettings(withMemo, Kind);
}

Window::Window(const ComponentLink& component) : Joinery(windowLink(), component)
{
    resetToDefaults();
}

Window::Window(const API::Element& record, const ElementLink& link)
    : Joinery(record, link, ComponentLink(record.opening.libraryPartIndex, Kind, link.getLibrary()))
{
}

Window::Window(const Window& other) = default;

Window::~Window() = default;

Element* Window::clone() const
{
    return new Window(*this);
}

void Window::setComponent(const ComponentLink& link, bool keepSizes, bool rebuild)
{
    // Kind fixes the part kind that setComponentOfKind is given.
    setComponentOfKind(link, Kind, keepSizes, rebuild);
}

Joinery::QuantityBlock Window::quantityBlock() const
{
    return &API::ElementQuantitiesMask::window;
}

}  // namespace orvanta
