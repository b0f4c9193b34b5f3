#pragma once

// One store's requests asked of it alone: its handlers registered once into
// a registry of their own and answered through it, without an asking module.

#include "standin/HostProject.h"
#include "standin/RequestHandlers.h"

#include <functional>

namespace standintest {

class StoreRequests {
public:
    /// Registers what registerHandlers registers.
    explicit StoreRequests(const std::function<void(API::RequestHandlers& handlers)>& registerHandlers)
    {
        registerHandlers(handlers);
    }

    /// The handlers of a store that answers from the whole project.
    StoreRequests(API::HostProject& project,
                  void (*registerHandlers)(API::RequestHandlers& handlers, API::HostProject& project))
    {
        registerHandlers(handlers, project);
    }

    /// The handlers of a store whose static registerHandlers takes a finder
    /// of the store: here always store.
    template <typename Store>
    static StoreRequests of(Store& store)
    {
        return StoreRequests([&store](API::RequestHandlers& registry) {
            Store::registerHandlers(registry, [&store]() -> Store& { return store; });
        });
    }

    /// Answers a request through its handler; false when the store
    /// registers none.
    bool answer(API::Selector selector, void* parameter1, void* parameter2, API::ErrorCode* result) const
    {
        return handlers.answer(selector, parameter1, parameter2, result);
    }

private:
    API::RequestHandlers handlers;
};

}  // namespace standintest
