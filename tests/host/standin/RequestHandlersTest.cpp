#include "standin/HostDriver.h"
#include "standin/RequestHandlers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

API::ErrorCode answerNothing(void*, void*)
{
    return API::NoError;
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
