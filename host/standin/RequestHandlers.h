#pragma once

// The stand-in's answers to the host's requests, by selector: the driver and
// each store register a handler per request of the request table they answer
// into the driver's one registry, and a request is answered by looking its
// selector up. A request registered twice is a fault of the stand-in.

#include "standin/api/AllRequests.h"
#include "standin/api/RequestParameters.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace API {

class AddonModule;

/// The handlers of the requests, told the module that asks.
class RequestHandlers {
public:
    /// Answers one request with its two parameters.
    using Handler = std::function<ErrorCode(AddonModule& module, void* parameter1, void* parameter2)>;
    /// Answers one request from its parameters alone.
    using Answer = std::function<ErrorCode(void* parameter1, void* parameter2)>;
    /// Answers any of several requests from their parameters, told which.
    using SharedAnswer = std::function<ErrorCode(Selector selector, void* parameter1, void* parameter2)>;
    /// Answers any of several requests, told which and the module that asks.
    using SharedHandler =
        std::function<ErrorCode(Selector selector, AddonModule& module, void* parameter1, void* parameter2)>;

    /// Registers the handler of Request, a request of the table; throws
    /// std::logic_error when Request has one already.
    template <typename Request>
    void on(Handler handler)
    {
        add(Request::selector, Entry{std::move(handler), nullptr});
    }

    /// Registers the answer of Request.
    template <typename Request>
    void on(Answer answer)
    {
        add(Request::selector, Entry{nullptr, std::move(answer)});
    }

    /// Registers one answer for each of Requests.
    template <typename... Requests>
    void onEach(const SharedAnswer& answer)
    {
        (add(Requests::selector,
             Entry{nullptr, [answer](void* parameter1,
                                     void* parameter2) { return answer(Requests::selector, parameter1, parameter2); }}),
         ...);
    }

    /// Registers one handler for each of Requests.
    template <typename... Requests>
    void onEach(const SharedHandler& handler)
    {
        (add(Requests::selector, Entry{[handler](AddonModule& module, void* parameter1, void* parameter2) {
                                           return handler(Requests::selector, module, parameter1, parameter2);
                                       },
                                       nullptr}),
         ...);
    }

    /// Answers whether a handler of selector is registered.
    bool handles(Selector selector) const { return find(selector) != nullptr; }
    /// Answers how many requests have a handler.
    std::size_t size() const { return entries.size(); }

    /// Throws std::logic_error unless the handlers answer exactly the
    /// requests of the list, each once (a second handler throws already).
    template <typename... Listed>
    void checkAnswersExactly(Requests::RequestList<Listed...>) const
    {
        std::string missing;
        for (const Selector selector : {Requests::RequestOf<Listed>::selector...})
            if (!handles(selector))
                missing += " '" + textOf(selector) + "'";
        if (!missing.empty())
            throw std::logic_error("no handler of request(s)" + missing);
        if (size() != sizeof...(Listed))
            throw std::logic_error("a handler of a request outside the request table");
    }

    /// Answers a request through its handler; false when none is registered.
    bool answer(AddonModule& module, Selector selector, void* parameter1, void* parameter2, ErrorCode* result) const
    {
        const Entry* entry = find(selector);
        if (entry == nullptr)
            return false;
        *result =
            entry->handler ? entry->handler(module, parameter1, parameter2) : entry->answer(parameter1, parameter2);
        return true;
    }

    /// Answers a request that needs no module (a store's, asked by itself);
    /// false when none is registered. Throws std::logic_error for a request
    /// that needs the module.
    bool answer(Selector selector, void* parameter1, void* parameter2, ErrorCode* result) const
    {
        const Entry* entry = find(selector);
        if (entry == nullptr)
            return false;
        if (!entry->answer)
            throw std::logic_error("request " + std::to_string(selector) + " needs the module that asks");
        *result = entry->answer(parameter1, parameter2);
        return true;
    }

private:
    static std::string textOf(Selector selector)
    {
        std::string text;
        for (int shift = 24; shift >= 0; shift -= 8)
            text += static_cast<char>((selector >> shift) & 0xFF);
        return text;
    }

    /// One of the two is set.
    struct Entry {
        Handler handler;
        Answer answer;
    };

    /// A slot of the open table: the selector and its entry's place, one
    /// past it (0: free). Every request is looked up here, so a look-up is
    /// a multiply and a probe or two in one small array.
    struct Slot {
        Selector selector = 0;
        std::uint32_t place = 0;
    };

    static std::size_t home(Selector selector, std::size_t mask)
    {
        return static_cast<std::size_t>((selector * 0x9E3779B1u) >> 7) & mask;
    }

    const Entry* find(Selector selector) const
    {
        if (slots.empty())
            return nullptr;
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = home(selector, mask);; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.place == 0)
                return nullptr;
            if (slot.selector == selector)
                return &entries[slot.place - 1];
        }
    }

    void add(Selector selector, Entry entry)
    {
        if (find(selector) != nullptr)
            throw std::logic_error("a second handler of request " + std::to_string(selector));
        // At most half full, so a miss ends soon.
        if (2 * (entries.size() + 1) > slots.size()) {
            std::vector<Slot> grown(std::max<std::size_t>(64, 2 * slots.size()));
            for (const Slot& slot : slots)
                if (slot.place != 0)
                    place(grown, slot);
            slots = std::move(grown);
        }
        entries.push_back(std::move(entry));
        place(slots, Slot{selector, static_cast<std::uint32_t>(entries.size())});
    }

    static void place(std::vector<Slot>& table, const Slot& slot)
    {
        const std::size_t mask = table.size() - 1;
        std::size_t at = home(slot.selector, mask);
        while (table[at].place != 0)
            at = (at + 1) & mask;
        table[at] = slot;
    }

    // A deque: an entry stays in place while a handler that runs registers another.
    std::deque<Entry> entries;
    std::vector<Slot> slots;
};

/// The guard of requests that each take their record first: refuses one
/// without it.
inline ErrorCode needsFirstParameter(Selector, void* parameter1)
{
    return parameter1 == nullptr ? ErrBadParameters : NoError;
}

/// Registers handlers that answer through a Context made anew for each
/// request (a store is found anew: loading a project file replaces the
/// stores), after a guard that may refuse the request with its error.
template <typename Context>
class ContextHandlers {
public:
    /// Answers NoError to let a request through, else the error it answers.
    using Guard = std::function<ErrorCode(Selector selector, void* parameter1)>;
    /// Makes the context of one request.
    using Make = std::function<Context()>;
    /// Answers one request in its context.
    using Handler = std::function<ErrorCode(Context& context, void* parameter1, void* parameter2)>;
    /// Answers any of several requests in their context, told which.
    using SharedHandler =
        std::function<ErrorCode(Selector selector, Context& context, void* parameter1, void* parameter2)>;

    ContextHandlers(RequestHandlers& handlers, Make make) : handlers(handlers), make(std::move(make)) {}
    ContextHandlers(RequestHandlers& handlers, Guard guard, Make make)
        : handlers(handlers), guard(std::move(guard)), make(std::move(make))
    {
    }

    /// Registers the handler of Request.
    template <typename Request>
    void on(Handler handler)
    {
        handlers.on<Request>(RequestHandlers::Answer(
            [guard = guard, make = make, handler = std::move(handler)](void* parameter1, void* parameter2) {
                if (guard) {
                    const ErrorCode refused = guard(Request::selector, parameter1);
                    if (refused != NoError)
                        return refused;
                }
                Context context = make();
                return handler(context, parameter1, parameter2);
            }));
    }

    /// Registers one handler for each of Requests.
    template <typename... Requests>
    void onEach(const SharedHandler& handler)
    {
        (on<Requests>([handler](Context& context, void* parameter1, void* parameter2) {
             return handler(Requests::selector, context, parameter1, parameter2);
         }),
         ...);
    }

private:
    RequestHandlers& handlers;
    Guard guard;
    Make make;
};

/// The handlers of one store, told the store.
template <typename Store>
using StoreHandlers = ContextHandlers<Store&>;

}  // namespace API
