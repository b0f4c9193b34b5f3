#include "project/Project.h"

namespace orvanta {

Project::Project() = default;

Project::~Project() = default;

void Project::resetCaches()
{
    currentDrawing = nullptr;
    currentModel = nullptr;
    users.clear();
}

bool Project::activateDrawing(Drawing* drawing)
{
    return drawing != nullptr && drawing == currentDrawing;
}

bool Project::activateModel(Model* model)
{
    return model != nullptr && model == currentModel;
}

std::int32_t Project::getUserCount() const
{
    return static_cast<std::int32_t>(users.size());
}

const User* Project::getUser(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= users.size())
        return nullptr;
    return &users[static_cast<std::size_t>(index)];
}

}  // namespace orvanta
