// The status filter without a pop-up: its fixed status decides which
// records pass.

#include <gtest/gtest.h>

#include "presets/PresetDatabase.h"
#include "interface/UserDataStatusFilter.h"

namespace orvanta {
namespace {

// Style is a minimal PresetRecord whose only state is the cut flag set at construction; clone
// copies the whole object, so a cloned record keeps the same flag.
class Style : public PresetRecord {
public:
    explicit Style(bool cut) { setCut(cut); }
    Style(const Style&) = default;
    std::unique_ptr<UserDataRecord> clone() const override { return std::make_unique<Style>(*this); }
    const char* getTag() const override { return "style"; }
};

TEST(UserDataStatusFilter, TheStatusChoosesCurrentOrDeletedRecords)
{
    using Filter = UserDataStatusFilter<PresetDatabase>;
    const PresetDatabase::Entry current(Guid(), std::make_shared<Style>(false));
    const PresetDatabase::Entry deleted(Guid(), std::make_shared<Style>(true));
    const PresetDatabase::Entry none(Guid(), nullptr);
    struct Case {
        std::int32_t status;
        bool current;
        bool deleted;
    };
    // Status 1 passes only uncut (current) records and 2 only cut (deleted) ones; 0 and a value
    // outside these, such as 7, pass both.
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {7, true, true}};
    for (const Case& c : cases) {
        // Each filter is built with a null first argument, and each accept call below gets an
        // empty entry as its second argument.
        const Filter filter(nullptr, c.status);
        EXPECT_EQ(filter.accept(current, PresetDatabase::Entry()), c.current) << c.status;
        EXPECT_EQ(filter.accept(deleted, PresetDatabase::Entry()), c.deleted) << c.status;
        EXPECT_FALSE(filter.accept(none, PresetDatabase::Entry())) << "no record never passes";
    }
}

}  // namespace
}  // namespace orvanta
