// The database kinds' names and host codes, and the link operations of the
// drawings whose elements the floor plan shows through proxies.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "attributes/ElementLink.h"
#include "runtime/Host.h"
#include "project/Detail.h"
#include "project/Document3D.h"
#include "project/Elevation.h"
#include "project/InteriorElevation.h"
#include "project/Layout.h"
#include "project/Model.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "project/Section.h"
#include "project/Worksheet.h"

#include <functional>
#include <string>

namespace projecttest {

namespace {

using orvanta::Drawing;
using orvanta::element_id;
using orvanta::ElementLink;
using orvanta::Host;
using orvanta::String;

class DatabaseKindsTest : public envtest::InProcess {
protected:
    API::HostProject& hostProject() { return host.getProject(); }
    // Dereferences the project without a null check, so it depends on the fixture having set up a
    // host project.
    static orvanta::Project& project() { return *Host::get().getProject(); }
    static orvanta::Guid toGuid(const API::GuidRecord& guid) { return Host::toGuid(guid); }

    /// A drawing of the project's own lists for a new host database.
    Drawing* addDrawing(std::int32_t typeCode)
    {
        // Every database is named "D", so the drawings differ only by Guid. findDrawing looks the
        // new database up in the project's list for typeCode, and callers assert that the result
        // is not null.
        const API::GuidRecord guid = hostProject().addDatabase(typeCode, "D").guid;
        return project().findDrawing(typeCode, toGuid(guid));
    }
};

// Section, Detail and the other kinds are built directly with one shared Guid because only their
// constant answers are checked. The floor plan and the 3D window come from the project itself.
TEST_F(DatabaseKindsTest, EveryKindNamesItselfWithItsHostCodes)
{
    orvanta::Project* owner = &project();
    const orvanta::Guid guid = toGuid(API::makeGuid(5));
    orvanta::Section section(owner, guid);
    orvanta::Detail detail(owner, guid);
    orvanta::Layout layout(owner, guid, 0);
    orvanta::Elevation elevation(owner, guid);
    orvanta::InteriorElevation interior(owner, guid);
    orvanta::Worksheet worksheet(owner, guid);
    orvanta::Document3D document(owner, guid);
    struct Case {
        const Drawing* kind;
        const char* name;
        std::int32_t windowType;
        std::int32_t itemType;
    };
    // Each row pairs a kind with the name and the two host codes it must report; the name is
    // streamed so a failing row can be identified.
    const Case cases[] = {
        {owner->getPlan(), "Floor Plan", 1, 2},
        {&section, "Section", 2, 3},
        {&detail, "Detail", 3, 4},
        {owner->getModel(), "3D Window", 4, 6},
        {&layout, "Layout", 5, 14},
        {&elevation, "Elevation", 10, 20},
        {&interior, "Interior Elevation", 11, 21},
        {&worksheet, "Worksheet", 12, 22},
        {&document, "3D Document", 14, 23},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.kind->getTypeName(), String(c.name));
        EXPECT_EQ(c.kind->getWindowType(), c.windowType) << c.name;
        EXPECT_EQ(c.kind->getNavigatorItemType(), c.itemType) << c.name;
    }
    // Only Section and Elevation are checked for a reference type.
    EXPECT_EQ(section.getReferenceType(), 25);
    EXPECT_EQ(elevation.getReferenceType(), 33);
}

// The two link operations as each proxy-showing kind offers them.
struct LinkKind {
    const char* name;
    std::int32_t typeCode;
    std::function<bool(const Drawing&, ElementLink&)> toProxy;
    std::function<ElementLink(const Drawing&, const ElementLink&)> toView;
};

// A dynamic_cast to a reference throws std::bad_cast when the drawing is not a Kind, so a row
// whose typeCode yields another kind fails loudly.
template <class Kind>
LinkKind linkKind(const char* name, std::int32_t typeCode)
{
    return LinkKind{
        name, typeCode,
        [](const Drawing& drawing, ElementLink& link) { return dynamic_cast<const Kind&>(drawing).toProxyLink(link); },
        [](const Drawing& drawing, const ElementLink& link) {
            return dynamic_cast<const Kind&>(drawing).toViewElementLink(link);
        }};
}

// Elevation, InteriorElevation and Document3D are given as the raw codes 10, 11 and 14, the same
// window types that EveryKindNamesItselfWithItsHostCodes expects of them.
const LinkKind linkKinds[] = {
    linkKind<orvanta::Section>("Section", API::SectionDatabase),
    linkKind<orvanta::Elevation>("Elevation", 10),
    linkKind<orvanta::InteriorElevation>("InteriorElevation", 11),
    linkKind<orvanta::Document3D>("Document3D", 14),
};

TEST_F(DatabaseKindsTest, AProxyLinkIsMadeOnceAndKeepsTheNeighbourPart)
{
    for (const LinkKind& kind : linkKinds) {
        const Drawing* drawing = addDrawing(kind.typeCode);
        ASSERT_NE(drawing, nullptr) << kind.name;
        // Starts from type 5 with variation 3, plus a sub-index and a part that must survive the
        // conversion.
        ElementLink link(element_id(5, 3));
        link.setGuid(toGuid(API::makeGuid(40)));
        link.setSubIndex(4);
        link.setPart(2);
        EXPECT_TRUE(kind.toProxy(*drawing, link)) << kind.name;
        // Every kind turns the link into type 29 with variation 0.
        EXPECT_EQ(link.getElementId().type, 29) << kind.name;
        EXPECT_EQ(link.getElementId().variation, 0) << kind.name;
        EXPECT_EQ(link.getSubIndex(), 4) << kind.name;
        EXPECT_EQ(link.getPart(), 2) << kind.name;
        EXPECT_EQ(link.getNeigId(), ElementLink::neighbourIdOf(29)) << kind.name << ": taken from the new type";

        // A second conversion must return false and leave every field equal to the copy taken
        // here, so the conversion happens once.
        const ElementLink before = link;
        EXPECT_FALSE(kind.toProxy(*drawing, link)) << kind.name;
        EXPECT_EQ(link, before) << kind.name;
    }
}

// Of the three cases, only a link whose view database is this drawing and which carries a view
// Guid is turned into its view element id (type 5, variation 2) with this drawing as its database.
// The other two cases come back equal to the input.
TEST_F(DatabaseKindsTest, AViewElementLinkNeedsThisDrawingAsItsView)
{
    for (const LinkKind& kind : linkKinds) {
        Drawing* drawing = addDrawing(kind.typeCode);
        // other is a second database of the same kind, so the check rests on identity, not on
        // kind.
        Drawing* other = addDrawing(kind.typeCode);
        ASSERT_NE(drawing, nullptr) << kind.name;
        ElementLink link(element_id(29));
        link.setGuid(toGuid(API::makeGuid(41)));
        link.setViewElementId(element_id(5, 2));
        link.setViewGuid(toGuid(API::makeGuid(42)));

        struct Case {
            const char* what;
            Drawing* view;
            bool withViewGuid;
            bool turned;
        };
        for (const Case& c : {Case{"this drawing", drawing, true, true}, Case{"another drawing", other, true, false},
                              Case{"no view Guid", drawing, false, false}}) {
            ElementLink given = link;
            given.setViewDatabase(c.view);
            // Clearing the view Guid alone, while keeping this drawing as the view, is enough to
            // block the conversion.
            if (!c.withViewGuid)
                given.setViewGuid(orvanta::Guid());
            const ElementLink answer = kind.toView(*drawing, given);
            if (!c.turned) {
                EXPECT_EQ(answer, given) << kind.name << ": " << c.what;
                continue;
            }
            EXPECT_EQ(answer.getElementId().type, 5) << kind.name;
            EXPECT_EQ(answer.getElementId().variation, 2) << kind.name;
            EXPECT_EQ(answer.getDatabase(), drawing) << kind.name;
        }
    }
}

}  // namespace

}  // namespace projecttest
