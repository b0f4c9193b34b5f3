#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>

#include "persistence/NameTable.h"

namespace orvanta {
namespace {

// Random finds, additions and removals over a small vocabulary, through growth and many
// removed slots, give what a standard map gives.
TEST(NameTableTest, AgreesWithAStandardMap)
{
    std::mt19937 random(27);
    for (int round = 0; round < 20; ++round) {
        NameTable<int> table;
        std::unordered_map<std::string, int> reference;
        // Few names make repeats and removals frequent; many make the table grow.
        const int names = round % 2 == 0 ? 40 : 3000;
        for (int step = 0; step < 20000; ++step) {
            const std::string name = (random() % 2 == 0 ? "Name " : "") + std::to_string(random() % names);
            switch (random() % 4) {
            case 0:
                table.erase(name);
                reference.erase(name);
                break;
            case 1: {
                const int* found = table.find(name);
                const auto expected = reference.find(name);
                ASSERT_EQ(static_cast<const NameTable<int>&>(table).find(name), found) << name;
                ASSERT_EQ(found != nullptr, expected != reference.end()) << name;
                if (found != nullptr) {
                    ASSERT_EQ(*found, expected->second) << name;
                }
                break;
            }
            default:
                table.obtain(name) += step;
                reference[name] += step;
            }
            ASSERT_EQ(table.size(), reference.size()) << "round " << round << " step " << step;
        }
        for (const auto& [name, value] : reference) {
            const int* found = table.find(name);
            ASSERT_NE(found, nullptr) << name;
            EXPECT_EQ(*found, value) << name;
        }
        table.clear();
        EXPECT_EQ(table.size(), 0u);
        EXPECT_EQ(table.find(reference.begin()->first), nullptr);
    }
}

}  // namespace
}  // namespace orvanta
