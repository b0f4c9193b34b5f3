#include "api/LibraryStore.h"

#include "api/HostProject.h"

#include <nlohmann/json.hpp>

namespace API {

void LibraryStore::load(const nlohmann::json& /*section*/)
{
}

nlohmann::json LibraryStore::save() const
{
    return nullptr;
}

bool answerLibraryRequest(HostProject& /*project*/, Selector /*selector*/, void* /*parameter1*/,
                         void* /*parameter2*/, ErrorCode* /*result*/)
{
    return false;
}

}  // namespace API
