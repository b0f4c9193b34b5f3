/*
 * Tests for the request handler registry. A request registered twice is refused, both alone and
 * among several. The exactness check names a listed request that has no handler and refuses
 * handlers outside its list. answer reports whether a selector has a handler and passes on that
 * handler's error code. Hundreds of made-up selectors each reach their own handler and no other.
 */
#include "standin/HostDriver.h"
#include "standin/RequestHandlers.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Ignores both parameters and reports success; used where only the registration matters, not the
// answer.
API::ErrorCode answerNothing(void*, void*)
{
    return API::NoError;
}

TEST(RequestHandlerRegistry, ARequestRegisteredTwiceIsRefused)
{
    API::RequestHandlers handlers;
    handlers.on<API::Requests::GetElement>(answerNothing);
    // The second registration of the same request throws at once instead of replacing the first
    // handler.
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
        // Only GetElement has a handler, so the check must throw, and its message must quote the
        // four-character code of the request left unanswered.
        handlers.checkAnswersExactly(Listed());
        ADD_FAILURE() << "a request without a handler passed";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("'GEHD'"), std::string::npos) << error.what();
    }
    handlers.on<API::Requests::GetElementHeader>(answerNothing);
    EXPECT_NO_THROW(handlers.checkAnswersExactly(Listed()));
    // DeleteElements is not in Listed, so an extra handler also fails the check, even though every
    // listed request now has one.
    handlers.on<API::Requests::DeleteElements>(answerNothing);
    EXPECT_THROW(handlers.checkAnswersExactly(Listed()), std::logic_error);
}

TEST(RequestHandlerRegistry, AStoresRequestIsAnsweredWithoutAModuleAndAModulesIsNot)
{
    API::RequestHandlers handlers;
    // A store's handler takes only the two parameters; the one registered next also takes an
    // AddonModule.
    handlers.on<API::Requests::GetElement>([](void*, void*) -> API::ErrorCode { return API::ErrBadId; });
    handlers.on<API::Requests::GetElementHeader>(
        [](API::AddonModule&, void*, void*) -> API::ErrorCode { return API::NoError; });
    API::ErrorCode result = API::NoError;
    // A found handler makes answer return true and write the handler's own error code into result.
    EXPECT_TRUE(handlers.answer(API::Requests::GetElement::selector, nullptr, nullptr, &result));
    EXPECT_EQ(result, API::ErrBadId);
    // No handler for the selector: answer returns false.
    EXPECT_FALSE(handlers.answer(API::Requests::DeleteElements::selector, nullptr, nullptr, &result));
    // The handler needs a module, and this overload has none to give it, so answering throws
    // instead of returning false.
    EXPECT_THROW(handlers.answer(API::Requests::GetElementHeader::selector, nullptr, nullptr, &result),
                 std::logic_error);
}

// Requests made up for the registry alone: runs of neighbouring codes, as
// four-character codes are, and scattered ones.
constexpr API::Selector madeUpSelector(std::size_t i)
{
    // The first 300 are clustered just above 0x41414141: multiples of 3 add i, the rest add i*256,
    // so i = 3 gives 0x41414144 and i = 1 gives 0x41414241. Later ones are spread by a multiply
    // that truncates to 32 bits, then an XOR.
    if (i < 300)
        return 0x41414141u + static_cast<API::Selector>(i % 3 == 0 ? i : i * 256);
    return static_cast<API::Selector>((i * 2654435761u) ^ 0x5A5A0000u);
}

template <API::Selector Code>
struct MadeUpRequest {
    // The registry needs nothing from a request type but its static selector.
    static constexpr API::Selector selector = Code;
};

// A block of a hundred at a time: a fold over more arguments is beyond some compilers.
template <std::size_t First, std::size_t... I>
void registerMadeUpBlock(API::RequestHandlers& handlers, std::index_sequence<I...>)
{
    (handlers.on<MadeUpRequest<madeUpSelector(First + I)>>(
         API::RequestHandlers::Answer([](void*, void*) -> API::ErrorCode {
             // Each handler returns its own selector with the top bit cleared, so the test can
             // tell which handler answered.
             return static_cast<API::ErrorCode>(madeUpSelector(First + I) & 0x7FFFFFFF);
         })),
     ...);
}

// Block runs 0 to count/100 - 1, so with count 700 the blocks start at indices 0, 100, ..., 600.
template <std::size_t... Block>
void registerMadeUp(API::RequestHandlers& handlers, std::index_sequence<Block...>)
{
    (registerMadeUpBlock<Block * 100>(handlers, std::make_index_sequence<100>()), ...);
}

// Every selector registered is answered by its own handler, through the
// table's growth and crowded neighbourhoods, and no other is found.
TEST(RequestHandlerRegistry, EachOfManySelectorsIsAnsweredByItsOwnHandlerAndNoOtherIs)
{
    // 300 clustered selectors and 400 scattered ones.
    constexpr std::size_t count = 700;
    API::RequestHandlers handlers;
    registerMadeUp(handlers, std::make_index_sequence<count / 100>());
    std::set<API::Selector> known;
    for (std::size_t i = 0; i < count; ++i)
        known.insert(madeUpSelector(i));
    // A repeated selector would shrink the set; the registry would also have refused it with a
    // throw.
    ASSERT_EQ(known.size(), count);
    ASSERT_EQ(handlers.size(), count);
    for (const API::Selector selector : known) {
        API::ErrorCode result = API::NoError;
        ASSERT_TRUE(handlers.answer(selector, nullptr, nullptr, &result)) << selector;
        EXPECT_EQ(result, static_cast<API::ErrorCode>(selector & 0x7FFFFFFF));
    }
    // A fixed seed makes the probes repeat from run to run. Even probes are fully random; odd ones
    // fall within 80000 of the clustered run, where near misses are likeliest.
    std::mt19937 random(35);
    for (int i = 0; i < 20000; ++i) {
        const API::Selector other = i % 2 == 0 ? static_cast<API::Selector>(random()) : 0x41414141u + random() % 80000;
        API::ErrorCode result = API::NoError;
        // A probe must be answered exactly when it is one of the registered selectors.
        EXPECT_EQ(handlers.answer(other, nullptr, nullptr, &result), known.count(other) != 0) << other;
    }
}

// Constructing the driver throws if its table and its handlers do not match exactly.
TEST(RequestHandlerRegistry, TheDriverAnswersEveryRequestOfTheTable)
{
    // The driver checks the whole table when it starts.
    EXPECT_NO_THROW(API::HostDriver());
}

}  // namespace
