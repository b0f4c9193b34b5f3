#pragma once

// The stand-in's answers to the host's requests, by selector: the driver and
// each store register a handler per request of the request table they answer,
// and a request is answered by looking its selector up.

#include "standin/api/RequestParameters.h"

#include <functional>
#include <unordered_map>
#include <utility>

namespace API {

class AddonModule;

/// Handlers told Context (what the answer needs beside the parameters).
template <typename... Context>
class RequestHandlersOf {
public:
    /// Answers one request with its two parameters.
    using Handler = std::function<ErrorCode(Context&... context, void* parameter1, void* parameter2)>;
    /// Answers any of several requests, told which.
    using SharedHandler =
        std::function<ErrorCode(Selector selector, Context&... context, void* parameter1, void* parameter2)>;

    /// Registers the handler of Request, a request of the table.
    template <typename Request>
    void on(Handler handler)
    {
        handlers[Request::selector] = std::move(handler);
    }

    /// Registers one handler for each of Requests.
    template <typename... Requests>
    void onEach(const SharedHandler& handler)
    {
        (on<Requests>([handler](Context&... context, void* parameter1, void* parameter2) {
             return handler(Requests::selector, context..., parameter1, parameter2);
         }),
         ...);
    }

    /// Answers a request through its handler; false when none is registered.
    bool answer(Context&... context, Selector selector, void* parameter1, void* parameter2, ErrorCode* result) const
    {
        const auto found = handlers.find(selector);
        if (found == handlers.end())
            return false;
        *result = found->second(context..., parameter1, parameter2);
        return true;
    }

private:
    std::unordered_map<Selector, Handler> handlers;
};

/// The driver's handlers, told the module that asks.
using RequestHandlers = RequestHandlersOf<AddonModule>;
/// A store's handlers, answered from the store alone.
using StoreRequestHandlers = RequestHandlersOf<>;

}  // namespace API
