#pragma once

// The request transport to the host: the function table an add-on is given,
// the typed requests of api/HostRequests.h sent through it, the add-on's own
// resources and the running add-on object. It knows nothing of the project;
// Host builds the project facade on it.

#include "foundation/Guid.h"
#include "host/api/AddonInterface.h"
#include "host/api/HostRequests.h"

#include <cstdint>
#include <type_traits>

namespace API {
struct GuidRecord;
}

namespace orvanta {

/// The host's requests by name (see api/HostRequests.h).
namespace Requests = API::Requests;

class Addon;

/// The host's result code of an undoable command that failed.
constexpr std::int32_t UndoableCommandFailed = static_cast<std::int32_t>(0x8106038C);
/// The host's answer to 'PROJ' when no project is open.
constexpr std::int32_t NoProjectOpen = static_cast<std::int32_t>(0x810600CB);

/// Sends requests to the host; one connection in each add-on library.
class HostTransport {
public:
    /// Answers the add-on object, or null before its factory and after free data.
    static Addon* getAddon();
    /// Sets (or, with null, clears) the add-on object; the transport does not own it.
    static void setAddon(Addon* addon);

    /// Takes the host's function table (copied); null disconnects.
    static void connect(const API::HostTable* table);
    /// Answers whether a host table was taken.
    static bool isConnected();
    /// Sets the add-on's own resources, read by getResourceString and loadResource.
    static void setResources(GSResModule resources);
    /// Answers the add-on's own resources.
    static GSResModule getResources();
    /// Sends a request to the host and answers its result code (0 success);
    /// without a host table it answers a failure. Never throws.
    static std::int32_t request(std::uint32_t selector, void* parameter1 = nullptr, void* parameter2 = nullptr);
    /// Sends Request with its two parameters; answers as request does.
    template <typename Request>
    requires(!std::is_void_v<typename Request::SecondParameter>) static std::int32_t
        call(typename Request::FirstParameter first, typename Request::SecondParameter second)
    {
        return request(Request::selector, Requests::parameter(first), Requests::parameter(second));
    }
    /// Sends Request with its one parameter; answers as request does.
    template <typename Request>
    requires(!std::is_void_v<typename Request::FirstParameter> &&
             std::is_void_v<typename Request::SecondParameter>) static std::int32_t
        call(typename Request::FirstParameter first)
    {
        return request(Request::selector, Requests::parameter(first));
    }
    /// Sends Request, which takes no parameters; answers as request does.
    template <typename Request>
    requires(std::is_void_v<typename Request::FirstParameter>) static std::int32_t call()
    {
        return request(Request::selector);
    }
    /// Sends the request chosen at run time with its two parameters.
    template <typename First, typename Second>
    requires(!std::is_void_v<Second>) static std::int32_t
        call(Requests::Choice<First, Second> chosen, std::type_identity_t<First> first,
             std::type_identity_t<Second> second)
    {
        return request(chosen.selector(), Requests::parameter(first), Requests::parameter(second));
    }
    /// Sends the request chosen at run time with its one parameter.
    template <typename First>
    static std::int32_t call(Requests::Choice<First> chosen, std::type_identity_t<First> first)
    {
        return request(chosen.selector(), Requests::parameter(first));
    }
    /// Answers the Guid of a host Guid record.
    static Guid toGuid(const API::GuidRecord& record);
    /// Answers the host Guid record of a Guid (the inverse of toGuid).
    static API::GuidRecord toGuidRecord(const Guid& guid);
};

}  // namespace orvanta
