#include "project/Project.h"

#include "api/RequestRecords.h"
#include "environment/Host.h"
#include "project/Drawing.h"

#include <cstring>

namespace orvanta {

namespace {

// Host database type codes of the drawings the project holds itself.
constexpr std::int32_t PlanType = 1;
constexpr std::int32_t ModelType = 4;

// A text field of a host record, which need not end in a null.
String fieldText(const char* field, std::size_t size)
{
    return String(field, static_cast<std::int32_t>(strnlen(field, size)));
}

}  // namespace

Project::Project() : plan(std::make_unique<Drawing>()), model(std::make_unique<Drawing>()) {}

Project::~Project() = default;

void Project::resetCaches()
{
    currentDrawing = nullptr;
    currentModel = nullptr;
    users.reset();
}

Drawing* Project::drawingOfType(std::int32_t typeCode) const
{
    switch (typeCode) {
    case PlanType:
        return plan.get();
    case ModelType:
        return model.get();
    default:
        return nullptr;
    }
}

Drawing* Project::getCurrentModel()
{
    if (currentModel != nullptr)
        return currentModel;
    API::DatabaseInfo info;
    if (Host::request('GWIN', &info) != API::NoError)
        return nullptr;
    currentModel = drawingOfType(info.typeCode);
    return currentModel;
}

bool Project::activateDrawing(Drawing* drawing)
{
    return drawing != nullptr && drawing == currentDrawing;
}

bool Project::activateModel(Drawing* drawing)
{
    if (drawing == nullptr)
        return false;
    if (drawing == currentModel)
        return true;
    currentDrawing = nullptr;
    currentModel = nullptr;
    API::DatabaseInfo info;
    info.typeCode = drawing == plan.get() ? PlanType : drawing == model.get() ? ModelType : 0;
    if (info.typeCode == 0 || Host::request('CHWD', &info) != API::NoError)
        return false;
    currentModel = drawing;
    return true;
}

bool Project::isTeamwork() const
{
    API::ProjectInfo info;
    const bool shared = Host::request('PROJ', &info) == API::NoError && info.shared;
    BMKillPtr(&info.path);
    return shared;
}

std::int32_t Project::getUserCount()
{
    if (!users.has_value()) {
        users.emplace();
        API::SharingInfo sharing;
        if (isTeamwork() && Host::request('SHAR', &sharing) == API::NoError && sharing.users != nullptr) {
            const auto* records = static_cast<const API::TeamworkUser*>(static_cast<void*>(sharing.users));
            for (std::int32_t index = 0; index < sharing.userCount; ++index) {
                const API::TeamworkUser& record = records[index];
                users->emplace_back(Host::toGuid(record.guid), fieldText(record.loginName, sizeof record.loginName),
                                    fieldText(record.fullName, sizeof record.fullName), record.userId,
                                    record.secondValue);
            }
        }
        BMKillPtr(&sharing.users);
    }
    return static_cast<std::int32_t>(users->size());
}

const User* Project::getUser(std::int32_t index)
{
    if (index < 0 || index >= getUserCount())
        return nullptr;
    return &(*users)[static_cast<std::size_t>(index)];
}

}  // namespace orvanta
