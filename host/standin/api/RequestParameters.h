#pragma once

// The host's side of the request table: a request's parameters, as the
// generic request function hands them over, in the types its entry names.

#include "host/api/HostRequests.h"

#include <type_traits>

namespace API::Requests {

/// Answers parameter as Request's first parameter.
template <typename Request>
typename Request::FirstParameter first(void* parameter)
{
    return static_cast<typename Request::FirstParameter>(parameter);
}

/// Answers parameter as Request's second parameter.
template <typename Request>
typename Request::SecondParameter second(void* parameter)
{
    return static_cast<typename Request::SecondParameter>(parameter);
}

/// Answers a parameter only read (as when the request is described) as
/// Request's first parameter, to const.
template <typename Request>
const std::remove_pointer_t<typename Request::FirstParameter>* first(const void* parameter)
{
    return static_cast<const std::remove_pointer_t<typename Request::FirstParameter>*>(parameter);
}

/// Answers a parameter only read as Request's second parameter, to const.
template <typename Request>
const std::remove_pointer_t<typename Request::SecondParameter>* second(const void* parameter)
{
    return static_cast<const std::remove_pointer_t<typename Request::SecondParameter>*>(parameter);
}

}  // namespace API::Requests
