#pragma once

// Elements that place a library part only to read its parameters: the
// parameter panel, its selection dialog and the object manager's previews
// make them, and nothing places them in the project.

#include <memory>

namespace orvanta {
class ComponentLink;
class Element;
}  // namespace orvanta

namespace migration {

/// Answers a new element of the framework class for link's library-part
/// type (window 2, door 3, object 4, lamp 5, zone stamp 6, label 9,
/// skylight 13): placing link's part, or with asDefault holding the host's
/// current default settings of that type. Any other type answers null.
std::shared_ptr<orvanta::Element> makePrototypeElement(const orvanta::ComponentLink& link, bool asDefault);

}  // namespace migration
