/*
 * Tests makeUniqueName and an incremental name index built on NameNumbers. The fixed cases pin
 * down the numbering: the digits at the end of the proposed name are raised past the highest
 * number already used after the same base, with the old digit width kept. The random test feeds
 * adds and removes to TakenNames and compares its answer after each step with a full pass of
 * makeUniqueName over every taken name.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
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
    // Example: for "Copy 007" with "Copy 9" also taken, the highest number after "Copy " is 9. The
    // next is 10, padded to the three digits of 007, which gives "Copy 010". A name like "Styles"
    // does not clash with "Style".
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

// A name from a small vocabulary, so that bases, numbers, padding, case and clashes recur.
std::string randomName(std::mt19937& random)
{
    // The vocabulary mixes case, an empty base, a non-ASCII base, the largest 64-bit number and
    // one past it, and a non-digit suffix, so both paths meet these forms again and again.
    static const char* const bases[] = {"Style", "style", "Copy ", "Copy 0", "", "Wall-", "Ünter "};
    static const char* const numbers[] = {
        "", "", "1", "2", "01", "007", "9", "18446744073709551615", "18446744073709551616", "x"};
    return std::string(bases[random() % std::size(bases)]) + numbers[random() % std::size(numbers)];
}

// The taken names as a database's name index keeps them: a clash is a taken name, and its
// numbered name comes from NameNumbers.
class TakenNames {
public:
    // uses_ counts repeats, so a name added twice stays taken until it is removed twice. Every add
    // is also reported to numbers_.
    void add(const String& name)
    {
        ++uses_[name.cStr()];
        numbers_.add(name.cStr());
    }
    void remove(const String& name)
    {
        // A name that was never added returns before numbers_ is touched.
        auto used = uses_.find(name.cStr());
        if (used == uses_.end())
            return;
        if (--used->second == 0)
            uses_.erase(used);
        numbers_.remove(name.cStr());
    }
    String makeUnique(const String& proposed, bool& clash) const
    {
        // A clash is an exact match with a taken name, and only then is a numbered name asked for.
        clash = uses_.count(proposed.cStr()) != 0;
        return clash ? numbers_.numbered(proposed.cStr()) : proposed;
    }

private:
    std::map<std::string, std::size_t> uses_;
    NameNumbers numbers_;
};

TEST(UniqueNameTest, IndexAnswersAsTheFullPass)
{
    std::mt19937 random(27);
    for (int round = 0; round < 200; ++round) {
        std::vector<String> taken;
        TakenNames index;
        for (int step = 0; step < 40; ++step) {
            // About one step in four removes a random taken name, if any exist. The rest add a
            // random name, repeats included.
            if (!taken.empty() && random() % 4 == 0) {
                const std::size_t at = random() % taken.size();
                index.remove(taken[at]);
                taken.erase(taken.begin() + static_cast<std::ptrdiff_t>(at));
            } else {
                taken.emplace_back(randomName(random).c_str());
                index.add(taken.back());
            }
            // Taking back a name never taken changes nothing.
            index.remove(String("never taken"));
            std::vector<const String*> names;
            for (const String& name : taken)
                names.push_back(&name);
            const String proposed(randomName(random).c_str());
            bool expectedClash = false;
            const String expected = makeUniqueName(proposed, names, expectedClash);
            // Starts as the opposite of the expected answer, so the check fails if makeUnique
            // leaves it unset.
            bool clash = !expectedClash;
            EXPECT_STREQ(index.makeUnique(proposed, clash).cStr(), expected.cStr()) << proposed.cStr();
            EXPECT_EQ(clash, expectedClash) << proposed.cStr();
        }
    }
}

}  // namespace
}  // namespace orvanta
