#pragma once

// The stand-in's answers to the host's requests, by selector: the driver and
// each store register a handler per request of the request table they answer
// into the driver's one registry, and a request is answered by looking its
// selector up. A request registered twice is a fault of the stand-in.

#include "standin/api/AllRequests.h"
#include "standin/api/RequestParameters.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace API {

class AddonModule;

/// Positions by selector in one small array of slots, open addressing with
/// linear probing and at most a quarter full: every request looks its
/// handler up, and a node-based map costs a division per node it reads.
class SelectorIndex {
public:
    static constexpr std::uint32_t None = UINT32_MAX;

    /// Answers the position of selector, or None.
    std::uint32_t find(Selector selector) const
    {
        if (slots.empty())
            return None;
        for (std::size_t at = home(selector);; at = (at + 1) & (slots.size() - 1)) {
            const Slot& slot = slots[at];
            if (slot.position == None || slot.selector == selector)
                return slot.position;
        }
    }

    /// Keeps position for selector; false when selector has one already.
    bool insert(Selector selector, std::uint32_t position)
    {
        if (find(selector) != None)
            return false;
        if ((count + 1) * 4 > slots.size())
            grow();
        place(selector, position);
        ++count;
        return true;
    }

    std::size_t size() const { return count; }

private:
    struct Slot {
        Selector selector = 0;
        std::uint32_t position = None;
    };

    std::size_t home(Selector selector) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(selector) * 0x9E3779B97F4A7C15ULL) >> shift);
    }

    void place(Selector selector, std::uint32_t position)
    {
        std::size_t at = home(selector);
        while (slots[at].position != None)
            at = (at + 1) & (slots.size() - 1);
        slots[at] = Slot{selector, position};
    }

    void grow()
    {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.empty() ? 64 : slots.size() * 2));
        shift = 64 - static_cast<unsigned>(std::countr_zero(slots.size()));
        for (const Slot& slot : old)
            if (slot.position != None)
                place(slot.selector, slot.position);
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
    unsigned shift = 64;
};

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
    bool handles(Selector selector) const { return index.find(selector) != SelectorIndex::None; }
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
        const std::uint32_t found = index.find(selector);
        if (found == SelectorIndex::None)
            return false;
        const Entry& entry = entries[found];
        *result = entry.handler ? entry.handler(module, parameter1, parameter2) : entry.answer(parameter1, parameter2);
        return true;
    }

    /// Answers a request that needs no module (a store's, asked by itself);
    /// false when none is registered. Throws std::logic_error for a request
    /// that needs the module.
    bool answer(Selector selector, void* parameter1, void* parameter2, ErrorCode* result) const
    {
        const std::uint32_t found = index.find(selector);
        if (found == SelectorIndex::None)
            return false;
        const Entry& entry = entries[found];
        if (!entry.answer)
            throw std::logic_error("request " + std::to_string(selector) + " needs the module that asks");
        *result = entry.answer(parameter1, parameter2);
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

    void add(Selector selector, Entry entry)
    {
        if (index.find(selector) != SelectorIndex::None)
            throw std::logic_error("a second handler of request " + std::to_string(selector));
        entries.push_back(std::move(entry));
        try {
            index.insert(selector, static_cast<std::uint32_t>(entries.size() - 1));
        } catch (...) {
            entries.pop_back();
            throw;
        }
    }

    /// In the order registered; the index gives their positions.
    std::vector<Entry> entries;
    SelectorIndex index;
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
