/*
 * SetUp registers the two materials and the composite Floor that the rows name. checkRows then
 * gives each row a fresh host element on the floor plan, lets the row's arrange edit a copy of its
 * record, writes that copy back and builds the element with the row's factory. setAndGet runs the
 * optional setter and answers the getter's index record. checkRows compares that answer, along
 * with the fields read back from the element's host record, against the row's expected values.
 */
#include "RoleTable.h"

#include "host/api/ElementRecords.h"
#include "project/AttributeCreators.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/ComplexProfile.h"
#include "elements/Composite.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "project/Project.h"

#include <memory>

namespace orvanta::roletable {

std::int32_t setAndGet(Element& element, const RoleRow& row)
{
    const std::int32_t role = row.role;
    // This lambda dereferences row.given, so it is only invoked inside branches that first test
    // row.given; rows without a Given reach only the getter.
    const auto link = [&] { return AttributeLink(row.given->indexRecord, row.given->type); };
    switch (row.operation) {
    case Operation::Pen:
        if (row.given)
            element.setPen(Pen(link()), role);
        return std::unique_ptr<Pen>(element.getPen(role))->getLink().getIndexRecord();
    case Operation::LineStyle:
        if (row.given)
            element.setLineStyle(LineStyle(link()), role);
        return std::unique_ptr<LineStyle>(element.getLineStyle(role))->getLink().getIndexRecord();
    case Operation::Finish:
        if (row.given)
            element.setFinish(Finish(link()), role);
        return std::unique_ptr<Finish>(element.getFinish(role))->getLink().getIndexRecord();
    case Operation::FillOrComposite: {
        // The Given's type picks the class: AttributeType::Composite makes a Composite, and any
        // other type makes a Fill.
        if (row.given && row.given->type == AttributeType::Composite)
            element.setFillOrComposite(Composite(link()), role);
        else if (row.given)
            element.setFillOrComposite(Fill(link()), role);
        const std::unique_ptr<Pattern> pattern(element.getFillOrComposite(role));
        if (pattern == nullptr)
            return 0;
        const std::int32_t index = pattern->getLink().getIndexRecord();
        // A composite's index is negated so the answer tells the two kinds apart; e.g. the Floor
        // composite at index 1 answers -1, while fill 1 answers 1.
        return dynamic_cast<const Composite*>(pattern.get()) != nullptr ? -index : index;
    }
    case Operation::Profile:
        if (row.given)
            element.setProfile(ComplexProfile(link()), role);
        return std::unique_ptr<ComplexProfile>(element.getProfile(role))->getLink().getIndexRecord();
    case Operation::BuildingMaterial:
        if (row.given)
            element.setBuildingMaterial(Material(link()), role);
        return std::unique_ptr<Material>(element.getBuildingMaterial(role))->getLink().getIndexRecord();
    }
    return -1;
}

void RoleTableTest::SetUp()
{
    envtest::InProcess::SetUp();
    registerAttributeCreators();
    // Brick's cut fill, pens and surface are the values the material-backed rows expect from their
    // getters.
    API::BuildingMaterialRecord& brick =
        host.getProject().getAttributes().put(AttributeType::Material, Brick, "Brick").buildingMaterial;
    brick.cutFill = BrickCutFill;
    brick.cutFillPen = BrickCutFillPen;
    brick.cutFillBackgroundPen = BrickBackgroundPen;
    brick.cutSurface = BrickSurface;
    API::AttributeTable& table = host.getProject().getAttributes();
    API::BuildingMaterialRecord& insulation =
        table.put(AttributeType::Material, Insulation, "Insulation").buildingMaterial;
    insulation.cutFill = InsulationCutFill;
    insulation.cutFillPen = InsulationCutFillPen;
    insulation.cutFillBackgroundPen = InsulationBackgroundPen;
    insulation.cutSurface = InsulationSurface;
    const API::CompositeLineItem line{1, 1, 0, {}};
    const std::int32_t floor =
        table.addComposite("Floor", {{Insulation, 0, 0, 0, 0.1}, {Brick, 0, 0, 0, 0.2}}, {line, line, line});
    // The rows hard-code Floor, so SetUp stops here if the composite landed at any other index.
    ASSERT_EQ(floor, Floor);
}

void RoleTableTest::checkRows(const std::vector<RoleRow>& rows)
{
    Drawing* plan = Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    for (const RoleRow& row : rows) {
        API::HostElement& placed = host.getProject().addElement(row.hostType);
        API::Element arranged = placed.record.full();
        row.arrange(arranged);
        placed.record.assign(arranged);
        std::unique_ptr<Element> element(row.create(placed.record.full(), ElementLink(placed.record.header, plan)));
        // A failed creation returns from checkRows, so the later rows passed to the same call are
        // not run.
        ASSERT_NE(element, nullptr) << row.what;

        EXPECT_EQ(setAndGet(*element, row), row.answer) << row.what;
        // The fields are read after setAndGet, from the element's own host record, so they show
        // what the setter wrote.
        EXPECT_EQ(row.fields(element->getHostRecord()), row.expectedFields) << row.what;
    }
}

}  // namespace orvanta::roletable
