// The attribute parameters give the attribute their first cell names.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "runtime/Host.h"
#include "parameters/FillParameter.h"
#include "parameters/FinishParameter.h"
#include "parameters/LineStyleParameter.h"
#include "parameters/MaterialParameter.h"
#include "parameters/PenParameter.h"
#include "project/Specification.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace parameterstest {

namespace {

using orvanta::AttributeLink;
using orvanta::Specification;
using orvanta::String;
namespace AttributeType = orvanta::AttributeType;

// What a getter gave: the link and the name read through it.
struct Named {
    AttributeLink link;
    std::string name;
};

// Reads the name only from a valid attribute and leaves it empty otherwise, so an invalid result
// can still be compared.
template <class Kind>
Named named(const Kind& attribute)
{
    return {attribute.getLink(), attribute.isValid() ? attribute.getName().cStr() : std::string()};
}

// Reads the attribute of a parameter whose single value is index.
using Getter = std::function<Named(std::int16_t index, Specification* specification)>;

// One row per attribute kind: a getter and the attribute type its link must carry.
struct Case {
    const char* label;
    Getter get;
    orvanta::attribute_id type;
};

// Every getter builds a parameter named "p" whose single value is the index it is given, and reads
// the attribute back through it.
const std::vector<Case> cases = {
    {"line style",
     [](std::int16_t index, Specification* specification) {
         return named(orvanta::LineStyleParameter(String("p"), index).getLineStyle(specification));
     },
     AttributeType::LineStyle},
    {"finish",
     [](std::int16_t index, Specification* specification) {
         return named(orvanta::FinishParameter(String("p"), index).getFinish(specification));
     },
     AttributeType::Finish},
    {"fill",
     [](std::int16_t index, Specification* specification) {
         return named(orvanta::FillParameter(String("p"), index).getFill(specification));
     },
     AttributeType::Fill},
    {"pen",
     [](std::int16_t index, Specification* specification) {
         return named(orvanta::PenParameter(String("p"), index).getPen(specification));
     },
     AttributeType::Pen},
    {"material",
     [](std::int16_t index, Specification* specification) {
         return named(orvanta::MaterialParameter(String("p"), index).getMaterial(specification));
     },
     AttributeType::Material},
};

class AttributeParameter : public envtest::InProcess {
protected:
    void SetUp() override
    {
        // The base setup runs first, because the table written below belongs to the host that it
        // prepares.
        envtest::InProcess::SetUp();
        // A creator is registered for each of the five types so that the Specification can build
        // attributes of the kinds the getters ask for.
        Specification::addCreator(AttributeType::LineStyle, &orvanta::LineStyle::create);
        Specification::addCreator(AttributeType::Finish, &orvanta::Finish::create);
        Specification::addCreator(AttributeType::Fill, &orvanta::Fill::create);
        Specification::addCreator(AttributeType::Pen, &orvanta::Pen::create);
        Specification::addCreator(AttributeType::Material, &orvanta::Material::create);
        API::AttributeTable& table = host.getProject().getAttributes();
        for (const Case& c : cases) {
            // Indices 1 and 2 of every type get distinct names, so a getter that reads the wrong
            // index or type fails the name check.
            table.put(static_cast<std::uint8_t>(c.type), 1, std::string("First ") + c.label);
            table.put(static_cast<std::uint8_t>(c.type), 2, std::string("Second ") + c.label);
        }
    }

    // The current host's Specification, which is also what a null argument is expected to fall
    // back to.
    static Specification* specification() { return orvanta::Host::get().getSpecification(); }
};

TEST_F(AttributeParameter, TheFirstCellNamesTheAttributeOfTheParametersType)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Index 2 must give the link (type, 2, current specification) and the name "Second " plus
        // the label, for example "Second pen".
        const Named given = c.get(2, specification());
        EXPECT_EQ(given.link.getType(), c.type);
        EXPECT_EQ(given.link.getIndex(), 2);
        EXPECT_EQ(given.link.getSpecification(), specification());
        EXPECT_EQ(given.name, std::string("Second ") + c.label);

        // No Specification given: the current project's.
        const Named current = c.get(1, nullptr);
        EXPECT_EQ(current.link.getSpecification(), specification());
        EXPECT_EQ(current.name, std::string("First ") + c.label);
    }
}

TEST_F(AttributeParameter, AParameterWithoutCellsNamesNoAttribute)
{
    // Built with no cell values, so there is no first cell to read an index from.
    const orvanta::PenParameter empty(String("p"), String(), 0, 0, 0, false);
    const orvanta::Pen pen = empty.getPen(specification());
    // The link falls back to index 0 but keeps the Pen type, and the pen that results is not
    // valid.
    EXPECT_EQ(pen.getLink().getIndex(), 0);
    EXPECT_EQ(pen.getLink().getType(), AttributeType::Pen);
    EXPECT_FALSE(pen.isValid());
}

}  // namespace

}  // namespace parameterstest
