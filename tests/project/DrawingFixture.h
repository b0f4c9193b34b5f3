#pragma once

// A stand-in project to read drawings from: the in-process add-on on a fresh
// host, with a probe element class registered for the element types the
// drawing tests place (walls, columns, doors), whose memo is one text.

#include "standin/HostProject.h"
#include "attributes/ElementLink.h"
#include "elements/GenericElement.h"
#include "foundation/Guid.h"
#include "support/InProcessFixture.h"

#include <memory>
#include <string>

namespace orvanta {
class Drawing;
class Plan;
class Project;
}  // namespace orvanta

namespace drawingtest {

/// An element whose memo is its text (the host's "textContent" memo field):
/// no text and a header that says it has a memo make a memo it cannot write.
class ProbeElement : public orvanta::GenericElement {
public:
    using GenericElement::GenericElement;

    /// The factory the fixture registers.
    static orvanta::Element* create(const API::Element& record, const orvanta::ElementLink& link);

    orvanta::Element* clone() const override;
    /// A memo with the text as its text content, or null when there is none.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    /// The memo text written with the element.
    std::string text;
};

/// The in-process add-on with probe elements registered.
class DrawingTest : public envtest::InProcess {
protected:
    void SetUp() override;

    /// The host's open project.
    API::HostProject& hostProject() { return host.getProject(); }
    /// The framework's project model.
    orvanta::Project& project();
    /// The framework's floor plan.
    orvanta::Plan& plan();
    /// The framework's 3D window database.
    orvanta::Drawing& model();
    /// Adds a section database to the host and answers its drawing.
    orvanta::Drawing& addSection(const std::string& name, API::GuidRecord* guid = nullptr);
    /// Answers the drawing of a section (valid until the caches are reset).
    orvanta::Drawing& sectionOf(const API::GuidRecord& guid);

    /// Adds an element of type to the floor plan; answers its Guid.
    API::GuidRecord addElement(std::int32_t type, std::int16_t floor = 0, std::int32_t layer = 1);
    /// Answers the link of an element in drawing.
    static orvanta::ElementLink linkOf(const API::GuidRecord& guid, orvanta::Drawing& drawing);
    /// Answers the Guid of a host record.
    static orvanta::Guid toGuid(const API::GuidRecord& guid);
    /// Forgets what the framework cached, as at the start of a host call.
    static void resetCaches();
};

}  // namespace drawingtest
