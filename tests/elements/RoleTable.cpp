#include "RoleTable.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"

#include <memory>

using namespace orvanta;

namespace elementtest {

void applyRole(Element& element, RoleOperation operation, std::int32_t role, std::int32_t value)
{
    const auto index = static_cast<std::int16_t>(value);
    switch (operation) {
    case RoleOperation::Pen:
        element.setPen(Pen(AttributeLink(index, AttributeType::Pen)), role);
        break;
    case RoleOperation::LineStyle:
        element.setLineStyle(LineStyle(AttributeLink(index, AttributeType::LineStyle)), role);
        break;
    case RoleOperation::Finish:
        element.setFinish(Finish(AttributeLink(value, AttributeType::Finish)), role);
        break;
    case RoleOperation::FillOrComposite:
        if (value < 0)
            element.setFillOrComposite(
                Composite(AttributeLink(static_cast<std::int16_t>(-value), AttributeType::Composite)), role);
        else
            element.setFillOrComposite(Fill(AttributeLink(index, AttributeType::Fill)), role);
        break;
    case RoleOperation::Material:
        element.setBuildingMaterial(Material(AttributeLink(index, AttributeType::Material)), role);
        break;
    }
}

std::int32_t answerRole(const Element& element, RoleOperation operation, std::int32_t role)
{
    switch (operation) {
    case RoleOperation::Pen:
        return std::unique_ptr<Pen>(element.getPen(role))->getLink().getIndexRecord();
    case RoleOperation::LineStyle:
        return std::unique_ptr<LineStyle>(element.getLineStyle(role))->getLink().getIndexRecord();
    case RoleOperation::Finish:
        return std::unique_ptr<Finish>(element.getFinish(role))->getLink().getIndexRecord();
    case RoleOperation::FillOrComposite: {
        const std::unique_ptr<Pattern> pattern(element.getFillOrComposite(role));
        if (pattern == nullptr)
            return 0;
        const std::int32_t index = pattern->getLink().getIndex();
        return dynamic_cast<const Composite*>(pattern.get()) != nullptr ? -index : index;
    }
    case RoleOperation::Material:
        return std::unique_ptr<Material>(element.getBuildingMaterial(role))->getLink().getIndexRecord();
    }
    return 0;
}

}  // namespace elementtest
