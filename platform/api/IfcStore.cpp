#include "api/IfcStore.h"

#include "api/HostProject.h"

#include <nlohmann/json.hpp>

namespace API {

void IfcStore::load(const nlohmann::json& /*section*/)
{
}

nlohmann::json IfcStore::save() const
{
    return nullptr;
}

bool answerIfcRequest(HostProject& /*project*/, Selector /*selector*/, void* /*parameter1*/,
                         void* /*parameter2*/, ErrorCode* /*result*/)
{
    return false;
}

}  // namespace API
