#include "standin/HostDriver.h"
#include "standin/RequestHandlers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

namespace {

API::ErrorCode answerNothing(void*, void*)
{
    return API::NoError;
}

// Random selectors, many of four letters as requests are named and many
// sharing all but one byte: the index answers as a map of them does, refuses
// a second position and finds none for selectors never kept.
TEST(SelectorIndex, AnswersAsAMapOfTheSelectorsKept)
{
    std::mt19937 random(4);
    for (int round = 0; round < 20; ++round) {
        API::SelectorIndex index;
        std::map<API::Selector, std::uint32_t> expected;
        const auto selector = [&random]() -> API::Selector {
            switch (random() % 3) {
            case 0: {
                API::Selector letters = 0;
                for (int i = 0; i < 4; ++i)
                    letters = (letters << 8) | static_cast<API::Selector>('A' + random() % 26);
                return letters;
            }
            case 1:
                return 'ELM0' + static_cast<API::Selector>(random() % 64);
            default:
                return static_cast<API::Selector>(random());
            }
        };
        for (std::uint32_t position = 0; position < 600; ++position) {
            const API::Selector made = selector();
            const bool fresh = expected.emplace(made, position).second;
            ASSERT_EQ(index.insert(made, position), fresh) << round << " " << position;
            ASSERT_EQ(index.size(), expected.size());
        }
        for (const auto& [kept, position] : expected)
            ASSERT_EQ(index.find(kept), position) << round;
        for (int probe = 0; probe < 2000; ++probe) {
            const API::Selector asked = selector();
            const auto found = expected.find(asked);
            ASSERT_EQ(index.find(asked), found == expected.end() ? API::SelectorIndex::None : found->second) << round;
        }
    }
}

TEST(RequestHandlerRegistry, ARequestRegisteredTwiceIsRefused)
{
    API::RequestHandlers handlers;
    handlers.on<API::Requests::GetElement>(answerNothing);
    EXPECT_THROW(handlers.on<API::Requests::GetElement>(answerNothing), std::logic_error);
    // Also when the second comes as one of several.
    EXPECT_THROW((handlers.onEach<API::Requests::GetElementHeader, API::Requests::GetElement>(
                     [](API::Selector, void*, void*) -> API::ErrorCode { return API::NoError; })),
                 std::logic_error);
}

TEST(RequestHandlerRegistry, TheCheckNamesTheRequestsWithoutAHandlerAndRefusesOnesOutsideTheList)
{
    using Listed = API::Requests::RequestList<API::Requests::GetElement, API::Requests::GetElementHeader>;
    API::RequestHandlers handlers;
    handlers.on<API::Requests::GetElement>(answerNothing);
    try {
        handlers.checkAnswersExactly(Listed());
        ADD_FAILURE() << "a request without a handler passed";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("'GEHD'"), std::string::npos) << error.what();
    }
    handlers.on<API::Requests::GetElementHeader>(answerNothing);
    EXPECT_NO_THROW(handlers.checkAnswersExactly(Listed()));
    handlers.on<API::Requests::DeleteElements>(answerNothing);
    EXPECT_THROW(handlers.checkAnswersExactly(Listed()), std::logic_error);
}

TEST(RequestHandlerRegistry, AStoresRequestIsAnsweredWithoutAModuleAndAModulesIsNot)
{
    API::RequestHandlers handlers;
    handlers.on<API::Requests::GetElement>([](void*, void*) -> API::ErrorCode { return API::ErrBadId; });
    handlers.on<API::Requests::GetElementHeader>(
        [](API::AddonModule&, void*, void*) -> API::ErrorCode { return API::NoError; });
    API::ErrorCode result = API::NoError;
    EXPECT_TRUE(handlers.answer(API::Requests::GetElement::selector, nullptr, nullptr, &result));
    EXPECT_EQ(result, API::ErrBadId);
    EXPECT_FALSE(handlers.answer(API::Requests::DeleteElements::selector, nullptr, nullptr, &result));
    EXPECT_THROW(handlers.answer(API::Requests::GetElementHeader::selector, nullptr, nullptr, &result),
                 std::logic_error);
}

TEST(RequestHandlerRegistry, TheDriverAnswersEveryRequestOfTheTable)
{
    // The driver checks the whole table when it starts.
    EXPECT_NO_THROW(API::HostDriver());
}

}  // namespace
