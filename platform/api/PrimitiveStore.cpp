/*
 * Keeps no primitive data: load ignores its section, save answers null so the section is left out,
 * and answerPrimitiveRequest serves no selector.
 */
#include "api/PrimitiveStore.h"

#include "api/HostProject.h"

#include <nlohmann/json.hpp>

namespace API {

void PrimitiveStore::load(const nlohmann::json& /*section*/)
{
}

nlohmann::json PrimitiveStore::save() const
{
    return nullptr;
}

bool answerPrimitiveRequest(HostProject& /*project*/, Selector /*selector*/, void* /*parameter1*/,
                         void* /*parameter2*/, ErrorCode* /*result*/)
{
    return false;
}

}  // namespace API
