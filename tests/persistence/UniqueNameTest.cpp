#include <gtest/gtest.h>

#include <vector>

#include "persistence/UniqueName.h"

namespace orvanta {
namespace {

TEST(UniqueNameTest, NumbersAfterTheBase)
{
    struct Case {
        const char* proposed;
        std::vector<const char*> present;
        const char* unique;
        bool clash;
    };
    const Case cases[] = {
        {"Style", {"Style"}, "Style1", true},
        {"Style", {"Style", "Style7"}, "Style8", true},
        {"Style", {"Styles"}, "Style", false},
        {"Style", {}, "Style", false},
        {"Copy 1", {"Copy 1"}, "Copy 2", true},
        {"Copy 007", {"Copy 007"}, "Copy 008", true},
        {"Copy 007", {"Copy 007", "Copy 9", "Copy x"}, "Copy 010", true},
        {"12", {"12"}, "13", true},
        {"12", {"12", "40", "Style"}, "41", true},
        {"Missing ", {"Missing ", "Missing 1"}, "Missing 2", true},
        {"", {""}, "1", true},
    };
    for (const Case& c : cases) {
        std::vector<String> texts;
        for (const char* name : c.present)
            texts.emplace_back(name);
        std::vector<const String*> names;
        for (const String& text : texts)
            names.push_back(&text);
        bool clash = false;
        String unique = makeUniqueName(String(c.proposed), names, clash);
        EXPECT_STREQ(unique.cStr(), c.unique) << c.proposed;
        EXPECT_EQ(clash, c.clash) << c.proposed;
    }
}

} // namespace
} // namespace orvanta
