// Walks that step within the run of siblings they read against steps from nodes
// that know no run (which read the parent's children again at every sibling
// step), on random navigators: the same nodes in the same order, forward and
// back, and the same host requests in the same order but for the re-reads.

#include "NavigatorFixture.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace projecttest {

namespace {

using orvanta::Navigator;

constexpr API::Selector ChildRead = 'GNCI';

class NavigatorWalkPropertyTest : public NavigatorFixture {
protected:
    // Item types of the view map and the layout book, with one no item is made of.
    static constexpr std::int32_t ViewTypes[] = {API::NavigatorStore::HostFolderType, 2, 3, 99};
    static constexpr std::int32_t LayoutTypes[] = {16, 14, 15, 99};

    // Adds a random tree below parent in map: folders with random runs of
    // items, now and then a wide one.
    void grow(std::mt19937& random, std::int32_t map, const API::GuidRecord& parent, int depth)
    {
        const std::int32_t* types = map == 2 ? ViewTypes : LayoutTypes;
        std::uniform_int_distribution<int> width(0, depth == 0 ? 8 : 4);
        std::uniform_int_distribution<int> type(0, 3);
        const int count = std::uniform_int_distribution<int>(0, 9)(random) == 0 ? 40 : width(random);
        for (int index = 0; index < count; ++index) {
            const std::int32_t itemType = types[type(random)];
            const API::NavigatorEntry& item = navigatorStore().addItem(
                map, parent, itemType, "Item " + std::to_string(depth) + "." + std::to_string(index));
            const bool folder = itemType == types[0];
            if (folder && depth < 3)
                grow(random, map, item.guid, depth + 1);
        }
    }

    std::vector<API::Selector> takeSelectors()
    {
        std::vector<API::Selector> selectors;
        for (const API::RequestLogEntry& entry : host.getRequestLog())
            selectors.push_back(entry.selector);
        host.clearLogs();
        return selectors;
    }

    // The node's name and Guid: names repeat across folders.
    static std::string nameOf(const Navigator::Node& node)
    {
        std::string text = node->getName().cStr();
        text += " @";
        for (const unsigned char byte : orvanta::Host::toGuidRecord(node->getGuid()).bytes)
            text += std::to_string(byte) + ".";
        return text;
    }

    // The names of the steps from node in mode, forward or back, each made
    // from a node that knows no run: every sibling step reads its run again.
    static std::vector<std::string> plainSteps(Navigator::Node node, std::int32_t mode, bool forward)
    {
        std::vector<std::string> seen;
        while (node.isValid()) {
            seen.push_back(nameOf(node));
            Navigator::Node plain(node.getItem());
            if (forward)
                plain.moveForward(mode);
            else
                plain.moveBackward(mode);
            node = plain;
        }
        return seen;
    }

    static std::vector<std::string> steps(Navigator::Node node, std::int32_t mode, bool forward)
    {
        std::vector<std::string> seen;
        while (node.isValid()) {
            seen.push_back(nameOf(node));
            if (forward)
                node.moveForward(mode);
            else
                node.moveBackward(mode);
        }
        return seen;
    }
};

// Whether shorter is longer with some 'GNCI' requests left out.
bool dropsOnlyChildReads(const std::vector<API::Selector>& shorter, const std::vector<API::Selector>& longer)
{
    std::size_t at = 0;
    for (const API::Selector selector : longer) {
        if (at < shorter.size() && shorter[at] == selector)
            ++at;
        else if (selector != ChildRead)
            return false;
    }
    return at == shorter.size();
}

TEST_F(NavigatorWalkPropertyTest, StepsWithinARunAnswerAsStepsThatReadItAgain)
{
    std::mt19937 random(4711);
    for (int trial = 0; trial < 12; ++trial) {
        // The trees grow from trial to trial, the project map with them.
        grow(random, 2, {}, 0);
        grow(random, 4, {}, 0);
        for (int section = std::uniform_int_distribution<int>(0, 6)(random); section > 0; --section)
            host.getProject().addDatabase(API::SectionDatabase, "Section " + std::to_string(trial * 10 + section));
        navigatorStore().rootIsParent = trial % 3 != 2;
        for (const std::int32_t map : {1, 2, 4}) {
            for (const std::int32_t mode : {0, 1, 4}) {
                const Navigator::Node start = navigator().begin(map, mode).getNode();
                Navigator::Node last = start;
                for (Navigator::Node node = start; node.isValid(); node.moveForward(mode))
                    last = node;
                for (const bool forward : {true, false}) {
                    const Navigator::Node from = forward ? start : last;
                    host.clearLogs();
                    const std::vector<std::string> expected = plainSteps(from, mode, forward);
                    const std::vector<API::Selector> expectedRequests = takeSelectors();
                    const std::vector<std::string> seen = steps(from, mode, forward);
                    const std::vector<API::Selector> requests = takeSelectors();
                    const std::string where = "trial " + std::to_string(trial) + " map " + std::to_string(map) +
                                              " mode " + std::to_string(mode) + (forward ? " forward" : " back");
                    ASSERT_EQ(seen, expected) << where;
                    EXPECT_TRUE(dropsOnlyChildReads(requests, expectedRequests)) << where;
                    // Forward, every node's children are read once (for its first
                    // child) and a run only once more, where the walk starts.
                    if (forward) {
                        EXPECT_LE(std::count(requests.begin(), requests.end(), ChildRead),
                                  static_cast<std::ptrdiff_t>(seen.size()) + 1)
                            << where;
                    }
                }
            }
        }
    }
}

}  // namespace

}  // namespace projecttest
