#include "api/Model3DStore.h"

#include "api/HostProject.h"

#include <nlohmann/json.hpp>

namespace API {

void Model3DStore::load(const nlohmann::json& /*section*/)
{
}

nlohmann::json Model3DStore::save() const
{
    return nullptr;
}

bool answerModel3DRequest(HostProject& /*project*/, Selector /*selector*/, void* /*parameter1*/,
                         void* /*parameter2*/, ErrorCode* /*result*/)
{
    return false;
}

}  // namespace API
