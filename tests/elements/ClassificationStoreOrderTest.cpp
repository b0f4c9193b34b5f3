// Storing an element writes its classification before its properties, so
// that the host holds the items the properties are available for.

#include "standin/HostProject.h"
#include "host/api/ElementRecords.h"
#include "attributes/ElementLink.h"
#include "elements/ClassificationMemo.h"
#include "elements/GenericElement.h"
#include "elements/PropertyMemo.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"
#include "foundation/MemoryBlock.h"
#include "project/ElementRegistry.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "PropertyFixture.h"

#include <algorithm>
#include <array>
#include <memory>

using namespace orvanta;
using namespace proptest;

namespace {

// A wall type that combines GenericElement with both memos, so a single storeElement call has
// classification and property changes to write. clone goes through the copy constructor, so
// pending memo changes travel with a copy.
class StoredElement : public GenericElement, public ClassificationMemo, public PropertyMemo {
public:
    StoredElement(const API::Element& record, const ElementLink& link) : GenericElement(record, link) {}
    Element* clone() const override { return new StoredElement(*this); }
};

// Registered for walls below, so that walls the plan reads come back as StoredElement.
Element* makeStored(const API::Element& record, const ElementLink& link)
{
    return new StoredElement(record, link);
}

// Items 11 and 12 belong to one system; definition 1 is available for item
// 12 only.
class ClassificationStoreOrderTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        store = &host.getProject().getProperties();
        for (std::uint32_t item : {11u, 12u}) {
            API::ClassificationItem record;
            record.guid = API::makeGuid(item);
            record.systemGuid = API::makeGuid(1);
            store->addItem(record);
        }
        API::PropertyGroup group;
        group.guid = API::makeGuid(900);
        group.name = "Walls";
        store->addGroup(group);
        API::PropertyDefinition definition = textDefinition(1, PropertyTemplate::SingleValue, {"d"});
        // Because the definition is available only for item 12, the 'Name 1' value can be stored
        // only once the wall holds 12.
        definition.availability = {API::makeGuid(12)};
        store->addDefinition(definition);
        ElementRegistry::addCreator(element_id(API::WallType), &makeStored, true);
    }

    // Places a wall stored with item 11 and reads it.
    std::unique_ptr<StoredElement> placeWall()
    {
        // Each call adds a new wall and overwrites wall, so every case works on a fresh element
        // stored with item 11.
        wall = host.getProject().addElement(API::WallType).record.header.guid;
        store->classify(wall, API::makeGuid(11));
        Plan* plan = Host::get().getProject()->getPlan();
        std::unique_ptr<Element> element(plan->getElement(ElementLink(Host::toGuid(wall), plan)));
        // If the plan builds some other type, the unique_ptr frees it and a null pointer is
        // returned, which the callers assert against.
        auto* stored = dynamic_cast<StoredElement*>(element.get());
        if (stored != nullptr) {
            element.release();
        }
        return std::unique_ptr<StoredElement>(stored);
    }

    // The classification and property writes the host received, in order.
    std::vector<API::Selector> writes() const
    {
        std::vector<API::Selector> out;
        // Keeps only these four selectors, dropping reads, so the expected sequences compare just
        // the write order.
        std::copy_if(store->getLog().begin(), store->getLog().end(), std::back_inserter(out),
                     [](API::Selector selector) {
                         return selector == 'AECL' || selector == 'RECL' || selector == 'SPEV' || selector == 'DPEV';
                     });
        return out;
    }

    API::PropertyStore* store = nullptr;
    API::GuidRecord wall;
};

}  // namespace

TEST_F(ClassificationStoreOrderTest, ClassificationGoesBeforeProperties)
{
    struct Case {
        const char* what;
        bool asNew;
        std::vector<API::Selector> writes;
    } cases[] = {
        {"changed element", false, {'RECL', 'AECL', 'SPEV'}},
        {"new element", true, {'AECL', 'SPEV'}},
    };
    // A changed element first has its stored 11 removed, because 12 replaces it. A new element has
    // nothing to remove, so only the addition comes before the property write.
    for (const auto& c : cases) {
        std::unique_ptr<StoredElement> element = placeWall();
        ASSERT_NE(element, nullptr) << c.what;
        ASSERT_TRUE(element->addItem(guid(12))) << c.what;
        ASSERT_TRUE(element->PropertyMemo::setValue(PropertyName(String("Name 1"), String("Walls")),
                                                    StringSetting(String("rated")), 0))
            << c.what;
        store->clearLog();

        Plan* plan = Host::get().getProject()->getPlan();
        // The classification is written before the value; otherwise the host would not yet hold
        // item 12, the only item the definition is available for.
        EXPECT_TRUE(plan->storeElement(*element, c.asNew, false)) << c.what;
        EXPECT_EQ(writes(), c.writes) << c.what;
        const API::GuidRecord stored = Host::toGuidRecord(element->getGuid());
        EXPECT_EQ(store->itemsOf(stored), std::vector<API::GuidRecord>{API::makeGuid(12)}) << c.what;
        const API::PropertyValue* value = store->findElementValue(stored, API::makeGuid(1));
        ASSERT_NE(value, nullptr) << c.what;
        EXPECT_EQ(value->single.text, "rated") << c.what;
        EXPECT_FALSE(element->PropertyMemo::isModified()) << c.what;
        EXPECT_FALSE(element->ClassificationMemo::isModified()) << c.what;
    }
}

// A refused write fails the store, yet the other writes still go out, and the
// refused part stays marked changed so that the next store sends it again.
TEST_F(ClassificationStoreOrderTest, ARefusedWriteFailsTheStoreButNotTheOtherWrites)
{
    struct Case {
        const char* what;
        API::Selector refused;
        bool userDataStored;
        bool classified;
        bool valued;
    } cases[] = {
        {"user data refused", 'SUDT', false, true, true},
        {"classification refused", 'AECL', true, false, true},
        {"properties refused", 'SPEV', true, true, false},
    };
    Plan* plan = Host::get().getProject()->getPlan();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<StoredElement> element = placeWall();
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->addItem(guid(12)));
        ASSERT_TRUE(element->PropertyMemo::setValue(PropertyName(String("Name 1"), String("Walls")),
                                                    StringSetting(String("rated")), 0));
        // Two bytes of user data add a third write to the store, so each of the three parts can be
        // refused in turn.
        const char bytes[] = "ud";
        element->setUserData(std::make_unique<MemoryBlock>(bytes, 2));
        // The retry at the end of each case succeeds, so this refusal does not persist past the
        // first store.
        host.injectFailure(c.refused, API::ErrGeneral, 1);

        EXPECT_FALSE(plan->storeElement(*element, false, false));
        // Reports whether the user data, the classification {12} and the 'Name 1' value reached
        // the host for the stored wall.
        const auto holds = [this] {
            return std::array<bool, 3>{host.getProject().findElement(wall)->userData.has_value(),
                                       store->itemsOf(wall) == std::vector<API::GuidRecord>{API::makeGuid(12)},
                                       store->findElementValue(wall, API::makeGuid(1)) != nullptr};
        };
        // Only the refused part is missing; even a refused classification addition still lets the
        // property value through.
        EXPECT_EQ(holds(), (std::array<bool, 3>{c.userDataStored, c.classified, c.valued}));
        EXPECT_EQ(element->isUserDataChanged(), !c.userDataStored);
        EXPECT_EQ(element->ClassificationMemo::isModified(), !c.classified);
        EXPECT_EQ(element->PropertyMemo::isModified(), !c.valued);

        EXPECT_TRUE(plan->storeElement(*element, false, false));
        EXPECT_EQ(holds(), (std::array<bool, 3>{true, true, true}));
    }
}
