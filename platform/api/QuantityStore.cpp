#include "api/QuantityStore.h"

#include "api/HostProject.h"

#include <nlohmann/json.hpp>

namespace API {

void QuantityStore::load(const nlohmann::json& /*section*/)
{
}

nlohmann::json QuantityStore::save() const
{
    return nullptr;
}

bool answerQuantityRequest(HostProject& /*project*/, Selector /*selector*/, void* /*parameter1*/,
                         void* /*parameter2*/, ErrorCode* /*result*/)
{
    return false;
}

}  // namespace API
