// The typed requests: a request compiles only with the record types its table
// entry names, and is sent as the one selector with the parameters given.

#include "host/api/ElementRecords.h"
#include "host/api/GeometryRecords.h"
#include "host/api/HostRequests.h"
#include "runtime/Host.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

namespace {

namespace Requests = API::Requests;

// Sendable holds when Host::call for the request compiles with arguments of those types, so each
// static_assert below checks at compile time which argument lists a request accepts.
template <typename Request, typename... Parameters>
concept Sendable = requires(Parameters... parameters)
{
    orvanta::Host::call<Request>(parameters...);
};

// The record types of the entry, const where the host only reads.
static_assert(Sendable<Requests::GetElement, API::Element*>);
static_assert(Sendable<Requests::GetElementUserData, const API::ElementHeader*, API::ElementUserData*>);
// A non-const header is still accepted where the host only reads. The data record cannot be const,
// because the host writes it, and the two records cannot swap places.
static_assert(Sendable<Requests::GetElementUserData, API::ElementHeader*, API::ElementUserData*>);
static_assert(!Sendable<Requests::GetElement, API::ElementHeader*>);
static_assert(!Sendable<Requests::GetElement, const API::Element*>);
static_assert(!Sendable<Requests::GetElementUserData, const API::ElementHeader*, const API::ElementUserData*>);
static_assert(!Sendable<Requests::GetElementUserData, API::ElementUserData*, API::ElementHeader*>);
// As many parameters as the entry has; null only where a pointer is taken.
static_assert(Sendable<Requests::SaveProject>);
static_assert(!Sendable<Requests::SaveProject, API::Element*>);
static_assert(!Sendable<Requests::GetElement>);
static_assert(!Sendable<Requests::GetElement, API::Element*, API::ElementMemo*>);
// A nullptr_t argument is accepted in a pointer slot, while a single API_Box* does not fit
// GetZoom's entry.
static_assert(Sendable<Requests::GetZoom, std::nullptr_t, API_Tranmat*>);
static_assert(!Sendable<Requests::GetZoom, API_Box*>);
// An int cannot take the place of the record pointer.
static_assert(!Sendable<Requests::GetElement, int>);

// A request chosen at run time is one of those with the same parameters.
static_assert(std::is_constructible_v<Requests::ElementTool, Requests::BringToFront>);
static_assert(std::is_constructible_v<Requests::DatabaseListing, Requests::ListSections>);
// A request with other parameters, or a bare selector number, cannot become an ElementTool, so a
// choice made at run time stays among requests with matching parameters.
static_assert(!std::is_constructible_v<Requests::ElementTool, Requests::DeleteElements>);
static_assert(!std::is_constructible_v<Requests::DatabaseListing, Requests::GetCurrentDatabase>);
static_assert(!std::is_constructible_v<Requests::ElementTool, API::Selector>);

// Holds the last request that reached the table, with a running count of calls.
struct Sent {
    API::Selector selector = 0;
    void* first = nullptr;
    void* second = nullptr;
    int count = 0;
};
Sent sent;

// Serves as the table's request function. It stores what was sent and answers the low byte of the
// selector, so each call's result follows from its selector alone.
API::ErrorCode record(API::Context*, API::Selector selector, void* first, void* second)
{
    sent = Sent{selector, first, second, sent.count + 1};
    return static_cast<API::ErrorCode>(selector & 0xFF);
}

class HostCall : public ::testing::Test {
protected:
    // Resets the record and connects a table whose request entry is record, so every call in a
    // test lands in sent. TearDown disconnects, so no later test inherits this host.
    void SetUp() override
    {
        sent = Sent();
        API::HostTable table;
        table.request = &record;
        orvanta::Host::connect(&table);
    }
    void TearDown() override { orvanta::Host::connect(nullptr); }
};

// Three calls are made, so count ends at 3. A request given one pointer sends null as the second,
// and a request given none sends null as the first.
TEST_F(HostCall, SendsTheEntrysSelectorWithTheParametersGiven)
{
    API::ElementHeader header;
    API::ElementUserData data;
    EXPECT_EQ(orvanta::Host::call<Requests::GetElementUserData>(&header, &data), 'T');
    EXPECT_EQ(sent.selector, Requests::GetElementUserData::selector);
    EXPECT_EQ(sent.first, &header);
    EXPECT_EQ(sent.second, &data);

    const API::ElementHeader constant{};
    orvanta::Host::call<Requests::RedrawElement>(&constant);
    EXPECT_EQ(sent.selector, Requests::RedrawElement::selector);
    EXPECT_EQ(sent.first, &constant);
    EXPECT_EQ(sent.second, nullptr);

    orvanta::Host::call<Requests::SaveProject>();
    EXPECT_EQ(sent.selector, Requests::SaveProject::selector);
    EXPECT_EQ(sent.first, nullptr);
    EXPECT_EQ(sent.count, 3);
}

// Each case stores a different request in the same ElementTool type. The call must send that
// request's own selector, with the list and value pointers passed through unchanged.
TEST_F(HostCall, SendsTheRequestChosenAtRunTime)
{
    struct Case {
        Requests::ElementTool tool;
        API::Selector selector;
    };
    const Case cases[] = {
        {Requests::BringToFront{}, Requests::BringToFront::selector},
        {Requests::SendBackward{}, Requests::SendBackward::selector},
        {Requests::LockElements{}, Requests::LockElements::selector},
    };
    API::GuidList list;
    const std::int32_t zero = 0;
    for (const Case& c : cases) {
        orvanta::Host::call(c.tool, &list, &zero);
        EXPECT_EQ(sent.selector, c.selector);
        EXPECT_EQ(sent.first, &list);
        EXPECT_EQ(sent.second, &zero);
    }
}

// Disconnecting inside the test makes the call answer ErrNotConnected without reaching record, so
// count stays 0.
TEST_F(HostCall, WithoutAHostNothingIsSent)
{
    orvanta::Host::connect(nullptr);
    EXPECT_EQ(orvanta::Host::call<Requests::SaveProject>(), API::ErrNotConnected);
    EXPECT_EQ(sent.count, 0);
}

}  // namespace
