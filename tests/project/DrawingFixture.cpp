#include "DrawingFixture.h"

#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "project/Drawing.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "project/Section.h"

#include <cstring>

namespace drawingtest {

orvanta::Element* ProbeElement::create(const API::Element& record, const orvanta::ElementLink& link)
{
    return new ProbeElement(record, link);
}

orvanta::Element* ProbeElement::clone() const
{
    return new ProbeElement(*this);
}

API::ElementMemo* ProbeElement::makeHostMemo(std::uint64_t& mask) const
{
    // The mask is zeroed before anything else, so a caller that gets the null memo also sees no
    // memo fields flagged.
    mask = 0;
    if (text.empty()) {
        return nullptr;
    }
    // With text present, copies exactly text.size() bytes into a newly allocated handle, with no
    // terminating zero, and flags only the text content field.
    auto* memo = new API::ElementMemo();
    memo->textContent = orvanta::allocateHandle(static_cast<std::int32_t>(text.size()));
    std::memcpy(*memo->textContent, text.data(), text.size());
    mask = API::MemoTextContent;
    return memo;
}

void DrawingTest::SetUp()
{
    InProcess::SetUp();
    // Registers the same factory for each of the three element types the tests place.
    for (std::uint8_t type : {API::WallType, API::ColumnType, API::DoorType}) {
        orvanta::Drawing::addCreator(orvanta::element_id(type), &ProbeElement::create, true);
    }
}

orvanta::Project& DrawingTest::project()
{
    return *orvanta::Host::get().getProject();
}

orvanta::Plan& DrawingTest::plan()
{
    return *project().getPlan();
}

orvanta::Drawing& DrawingTest::model()
{
    return *project().getModel();
}

orvanta::Drawing& DrawingTest::addSection(const std::string& name, API::GuidRecord* guid)
{
    // The out parameter is optional; when given it receives the new database's guid record.
    const API::GuidRecord added = hostProject().addDatabase(API::SectionDatabase, name).guid;
    if (guid != nullptr) {
        *guid = added;
    }
    // The caches are reset between adding the database and looking up its drawing.
    resetCaches();
    return sectionOf(added);
}

orvanta::Drawing& DrawingTest::sectionOf(const API::GuidRecord& guid)
{
    return *project().findSection(toGuid(guid));
}

API::GuidRecord DrawingTest::addElement(std::int32_t type, std::int16_t floor, std::int32_t layer)
{
    // Answers the guid from the header of the host record just added; floor and layer default to 0
    // and 1.
    return hostProject().addElement(type, floor, layer).record.header.guid;
}

orvanta::ElementLink DrawingTest::linkOf(const API::GuidRecord& guid, orvanta::Drawing& drawing)
{
    return orvanta::ElementLink(toGuid(guid), &drawing);
}

orvanta::Guid DrawingTest::toGuid(const API::GuidRecord& guid)
{
    return orvanta::Host::toGuid(guid);
}

void DrawingTest::resetCaches()
{
    orvanta::Host::get().reset();
}

}  // namespace drawingtest
