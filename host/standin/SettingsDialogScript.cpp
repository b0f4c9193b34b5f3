#include "standin/SettingsDialogScript.h"
#include "standin/ElementMemoParts.h"
#include "standin/ElementParameters.h"
#include "standin/HostProject.h"

#include <cstring>
#include <string>
#include <vector>

namespace API {

namespace {

std::vector<SettingsDialogAnswer>& settingsAnswers()
{
    static std::vector<SettingsDialogAnswer> answers;
    return answers;
}

std::vector<SettingsDialogRun>& settingsRuns()
{
    static std::vector<SettingsDialogRun> runs;
    return runs;
}

// The library-part index of a default record: placed parts keep it in the
// part of the record that belongs to their type.
std::int32_t& partIndexOf(Element& record, std::int32_t type)
{
    switch (type) {
    case WindowType:
    case DoorType:
    case SkylightType:
        return record.opening.libraryPartIndex;
    case ZoneType:
        return record.zone.stampIndex;
    case LabelType:
        return record.label.libraryPartIndex;
    default:
        return record.object.libraryPartIndex;
    }
}

// The attribute type of zone categories, which hold the zones' stamps.
constexpr std::uint8_t ZoneCategoryType = 9;

// The kind of library part a tool's settings dialog lists; 0: the tool places none.
std::int32_t partKindOf(std::int32_t type)
{
    switch (type) {
    case WindowType:
        return LibWindowKind;
    case DoorType:
        return LibDoorKind;
    case SkylightType:
        return LibSkylightKind;
    case ObjectType:
        return LibObjectKind;
    case LampType:
        return LibLampKind;
    case ZoneType:
        return LibZoneStampKind;
    case LabelType:
        return LibLabelKind;
    default:
        return 0;
    }
}

// The index of the first part of a document name; 0 when there is none.
std::int32_t partNamed(const LibraryStore& library, const std::string& name)
{
    for (std::int32_t index = 1; index <= library.getPartCount(); ++index) {
        const StoredPart* part = library.findPart(index);
        if (part != nullptr && part->documentName == name)
            return index;
    }
    return 0;
}

// Sets a single value by its written text; false when the parameter holds a grid.
bool setValue(StoredParameter& parameter, const std::string& text)
{
    if (parameter.columns != 0)
        return false;
    if (parameter.type == ParTextType) {
        parameter.texts.assign(1, text);
        return true;
    }
    try {
        parameter.numbers.assign(1, std::stod(text));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace

void SettingsDialogScript::push(const SettingsDialogAnswer& answer)
{
    settingsAnswers().push_back(answer);
}

const std::vector<SettingsDialogRun>& SettingsDialogScript::getRuns()
{
    return settingsRuns();
}

std::size_t SettingsDialogScript::countPending()
{
    return settingsAnswers().size();
}

void SettingsDialogScript::clear()
{
    settingsAnswers().clear();
    settingsRuns().clear();
}

ErrorCode SettingsDialogScript::run(HostProject& project, const ToolboxItem& item)
{
    if (item.typeId <= 0)
        return ErrBadElementType;
    SettingsDialogRun run{item.typeId, item.variationId, SettingsDialogAnswer::Action::Cancel, false};
    SettingsDialogAnswer answer;
    if (!settingsAnswers().empty()) {
        answer = settingsAnswers().front();
        settingsAnswers().erase(settingsAnswers().begin());
        run.action = answer.action;
        run.scripted = true;
    }
    settingsRuns().push_back(run);
    if (answer.action == SettingsDialogAnswer::Action::Fail)
        return answer.error;
    if (answer.action == SettingsDialogAnswer::Action::Cancel)
        return NoError;
    // Everything is checked before the defaults change: a pick the host
    // could not honour leaves them as they were.
    const LibraryStore& library = project.getLibrary();
    AttributeTable& attributes = project.getAttributes();
    Element& defaults = project.getDefaultElement(item.typeId, item.variationId);
    const bool zone = item.typeId == ZoneType;
    if (!zone && answer.category != 0)
        return ErrBadParameters;
    const std::int32_t category = answer.category != 0 ? answer.category : zone ? defaults.zone.categoryIndex : 0;
    const Attribute* shown = zone ? attributes.find(ZoneCategoryType, category) : nullptr;
    if (answer.category != 0 && shown == nullptr)
        return ErrBadParameters;
    const bool otherCategory = zone && answer.category != 0 && answer.category != defaults.zone.categoryIndex;
    const StoredPart* part = nullptr;
    std::int32_t picked = 0;
    std::vector<StoredParameter> parameters;
    if (!answer.part.empty()) {
        picked = partNamed(library, answer.part);
        part = library.findPart(picked);
        // The dialog lists only its tool's kind of part, and a stamp needs a category to belong to.
        if (part == nullptr || part->kind != partKindOf(item.typeId) || (zone && shown == nullptr))
            return ErrBadParameters;
        parameters = part->parameters;
    } else if (otherCategory) {
        // The chosen category brings its stamp with the category's values.
        picked = partNamed(library, textOfField(shown->zoneCategory.stampName));
        const AttributeDefMemo* memo = attributes.findMemo(ZoneCategoryType, category);
        const bool own = memo != nullptr && memo->params != nullptr && storedParameters(memo->params, parameters);
        if (!own)
            parameters = picked != 0 ? library.findPart(picked)->parameters : std::vector<StoredParameter>();
    } else {
        GSHandle handle = giveParameters(project.getDefaultMemo(item.typeId, item.variationId));
        const bool read = handle == nullptr || storedParameters(handle, parameters);
        disposeParameterHandle(&handle);
        if (!read)
            return ErrBadParameters;
    }
    for (const auto& [name, text] : answer.values) {
        auto found =
            std::find_if(parameters.begin(), parameters.end(),
                         [wanted = name](const StoredParameter& parameter) { return parameter.name == wanted; });
        if (found == parameters.end() || !setValue(*found, text))
            return ErrBadParameters;
    }
    if (zone)
        defaults.zone.categoryIndex = static_cast<std::uint16_t>(category);
    if (picked != 0 || otherCategory)
        partIndexOf(defaults, item.typeId) = picked;
    GSHandle handle = parameterHandle(parameters);
    takeParameters(handle, project.getDefaultMemo(item.typeId, item.variationId));
    if (zone && part != nullptr) {
        // The stamp is the category's: every zone of it now shows the picked part with these values.
        Attribute record;
        clearAttribute(record);
        copyAttribute(record, *shown);
        putTextField(record.zoneCategory.stampName, part->documentName);
        if (!putStampId(record.zoneCategory, part->uniqueId)) {
            std::memset(record.zoneCategory.stampMainGuid, 0, sizeof record.zoneCategory.stampMainGuid);
            std::memset(record.zoneCategory.stampRevisionGuid, 0, sizeof record.zoneCategory.stampRevisionGuid);
        }
        AttributeDefMemo memo;
        memo.params = handle;
        attributes.modify(record, &memo);
    }
    disposeParameterHandle(&handle);
    return NoError;
}
}  // namespace API
