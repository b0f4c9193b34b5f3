/*
 * Replaces the attributes that model elements use with the replacements a stored attribute
 * configuration maps them to, and runs this over a project as one undoable transaction. The
 * transaction reads the scope and the configuration from the project's Migration preferences. It
 * then walks either the navigator's project map or just the current drawing's item, and hands each
 * drawing to migrateDrawing. migrateDrawing iterates the drawing's elements and sends each one
 * through migrateElement, which calls the pen, parameter, building material, fill or composite,
 * and surface replacers; all of them look up mappings through findReplacement. An element is
 * stored back only when migrateElement reports a change.
 */
#include "AttributeMigration.h"

#include "AttributeConfigDatabase.h"
#include "AttributeMapping.h"
#include "MigrationAddon.h"
#include "MigrationPrefs.h"

#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/Assembly.h"
#include "elements/ComponentElem.h"
#include "elements/DimensionMemo.h"
#include "project/EditManager.h"
#include "elements/FillRole.h"
#include "elements/Label.h"
#include "elements/Penetration.h"
#include "elements/TextMemo.h"
#include "runtime/Host.h"
#include "runtime/ProgressWindow.h"
#include "project/Transaction.h"
#include "host/api/ElementRecords.h"
#include "host/api/LabelRecords.h"
#include "parameters/FillParameter.h"
#include "parameters/FinishParameter.h"
#include "parameters/MaterialParameter.h"
#include "parameters/ParameterMemo.h"
#include "parameters/PenParameter.h"
#include "project/DrawingFilter.h"
#include "project/ElementIterator.h"
#include "attributes/ElementLinkList.h"
#include "project/NavigationData.h"
#include "project/Navigator.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "project/ProjectTarget.h"
#include "project/Specification.h"

#include <optional>
#include <utility>

namespace migration {

namespace {

// Migration scopes.
constexpr std::int32_t CurrentSelection = 0;
constexpr std::int32_t CurrentView = 1;

constexpr std::int32_t LastPenRole = 17;
constexpr std::int32_t LastSurfaceRole = 9;

// The replacement of attribute when it is a valid attribute of class Kind;
// else null.
template <class Kind>
std::unique_ptr<Kind> replacementOf(const orvanta::Attribute& attribute, const AttributeConfigurationPtr& configuration)
{
    // findReplacement answers a generic Attribute; it is kept only when it is of class Kind and
    // valid.
    std::unique_ptr<orvanta::Attribute> found = findReplacement(attribute, configuration);
    auto* typed = dynamic_cast<Kind*>(found.get());
    if (typed == nullptr || !typed->isValid())
        return nullptr;
    // Ownership moves from found to the typed pointer; without the release, both would delete the
    // same object once found goes out of scope.
    found.release();
    return std::unique_ptr<Kind>(typed);
}

// The second 16-bit half of an attribute's index record.
std::uint16_t flagHalfOf(const orvanta::Attribute& attribute)
{
    // The record is taken as unsigned before the shift, so a negative record still yields its
    // upper 16 bits; for record 0x00010005 the half is 1.
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(attribute.getLink().getIndexRecord()) >> 16);
}

void setFlagHalf(orvanta::Attribute& attribute, std::uint16_t flag)
{
    const orvanta::AttributeLink& link = attribute.getLink();
    // The new record keeps the low 16 bits of the index and puts flag above them: flag 1 with
    // index 5 gives 0x00010005, which is 65541.
    const auto record = static_cast<std::int32_t>((static_cast<std::uint32_t>(flag) << 16) |
                                                  static_cast<std::uint16_t>(link.getIndex()));
    // The link is rebuilt with the same type and specification, so only the record changes.
    attribute.setLink(orvanta::AttributeLink(record, link.getType(), link.getSpecification()));
}

// Replaces every cell of a parameter of class Param, the last row and column
// first, by the index of the replacement of the attribute that makeAttribute
// builds for the cell's index.
template <class Param, class Kind, class MakeAttribute>
void replaceCells(const AttributeConfigurationPtr& configuration, orvanta::Parameter& parameter,
                  MakeAttribute makeAttribute)
{
    auto* typed = dynamic_cast<Param*>(&parameter);
    if (typed == nullptr)
        return;
    const std::uint64_t columns = typed->getColumnCount();
    // Counting down with row-- > 0 visits rows count-1 down to 0 and runs no pass for zero rows,
    // which a test such as row >= 0 on an unsigned value could not do.
    for (std::uint64_t row = typed->getRowCount(); row-- > 0;) {
        for (std::uint64_t column = columns; column-- > 0;) {
            // std::as_const makes the read go through the const getValue.
            const std::int16_t index = std::as_const(*typed).getValue(row, column);
            const Kind original = makeAttribute(index);
            // A cell keeps its value when no mapping applies or when the replacement is not a
            // valid Kind.
            if (std::unique_ptr<Kind> replacement = replacementOf<Kind>(original, configuration))
                typed->setValue(static_cast<std::int16_t>(replacement->getIndex()), row, column);
        }
    }
}

// The elements a drawing's migration visits.
orvanta::Drawing::Filter filterFor(std::int32_t scope, bool storeyOnly)
{
    // The storey flag limits the walk to the current storey. The third argument is true only for
    // the CurrentSelection scope.
    return orvanta::Drawing::Filter(storeyOnly ? API::FilterOnCurrentStorey : 0, orvanta::element_id(),
                                    scope == CurrentSelection, false);
}

// A selected beam or column: its segments are changed and stored one by
// one, and the assembly's own record is left as it was.
void migrateSegments(orvanta::Drawing& drawing, orvanta::Element& element, orvanta::Assembly& assembly,
                     const AttributeConfigurationPtr& configuration, orvanta::EditManager& editManager)
{
    // The assembly is prepared once with the edit manager. Its segments then go to migrateElement
    // with no edit manager, so they are not prepared again. A failed preparation leaves every
    // segment untouched.
    if (!editManager.prepareElement(element, true, true, false))
        return;
    const std::uint32_t count = assembly.getSegmentCount();
    for (std::uint32_t index = 0; index < count; ++index) {
        orvanta::Element* segment = assembly.getSegment(index);
        if (segment == nullptr)
            continue;
        bool withMemo = false;
        // migrateElement resets withMemo for each segment, so the store includes a segment's memo
        // only when that segment's text or parameters were touched.
        if (migrateElement(*segment, configuration, withMemo, nullptr))
            drawing.storeElement(*segment, false, withMemo);
    }
}

bool isTextLabel(const orvanta::Element& element)
{
    const auto* label = dynamic_cast<const orvanta::Label*>(&element);
    // A Label counts only when it has the text label class; any other element, or a label of
    // another class, answers false.
    return label != nullptr && label->getLabelClass() == API::TextLabelClass;
}

}  // namespace

std::unique_ptr<orvanta::Attribute> findReplacement(const orvanta::Attribute& attribute,
                                                    AttributeConfigurationPtr configuration)
{
    // Null is answered at each missing piece: no configuration, no mapping, a mapping switched
    // off, or no specification in the host.
    if (!configuration)
        return nullptr;
    const AttributeMapping* mapping = configuration->findMapping(attribute);
    if (mapping == nullptr || !mapping->use)
        return nullptr;
    orvanta::Specification* specification = orvanta::Host::get().getSpecification();
    if (specification == nullptr)
        return nullptr;
    // The replacement is looked up by the mapping's newIndex under the original's type code, so a
    // mapping never changes an attribute's type.
    return specification->getAttribute(
        orvanta::AttributeLink(mapping->newIndex, attribute.getTypeCode(), specification));
}

void replacePens(AttributeConfigurationPtr configuration, orvanta::Element& element, bool& changed, bool& withMemo)
{
    // Element pen roles run from 1 to LastPenRole. Each returned pen is owned here, and a role
    // with no pen is skipped.
    for (std::int32_t role = 1; role <= LastPenRole; ++role) {
        const std::unique_ptr<orvanta::Pen> pen(element.getPen(role));
        if (pen == nullptr)
            continue;
        if (std::unique_ptr<orvanta::Pen> replacement = replacementOf<orvanta::Pen>(*pen, configuration)) {
            element.setPen(*replacement, role);
            changed = true;
        }
    }

    // Text style and dimension changes set withMemo rather than changed, so the caller stores the
    // element together with its memo.
    if (const auto* text = dynamic_cast<const orvanta::TextMemo*>(&element)) {
        const orvanta::StyledString& styled = text->getText();
        for (std::int64_t index = 0; index < styled.getStyleRunCount(); ++index) {
            // Each run's style is changed in place through its pointer; runs without a style are
            // skipped.
            orvanta::TextStyle* style = styled.getStyleRun(index).value;
            if (style == nullptr)
                continue;
            if (std::unique_ptr<orvanta::Pen> replacement =
                    replacementOf<orvanta::Pen>(style->getPen(), configuration)) {
                style->setPen(*replacement);
                withMemo = true;
            }
        }
    }

    if (auto* dimension = dynamic_cast<orvanta::DimensionMemo*>(&element)) {
        const std::uint32_t count = dimension->getPointCount();
        for (std::uint32_t index = 0; index < count; ++index) {
            orvanta::DimensionPoint* point = dimension->getPoint(index);
            if (point == nullptr)
                continue;
            // The point's style is owned here, so after its pen changes it is put back on the
            // point with setTextStyle.
            const std::unique_ptr<orvanta::TextStyle> style(point->getTextStyle());
            if (style == nullptr)
                continue;
            if (std::unique_ptr<orvanta::Pen> replacement =
                    replacementOf<orvanta::Pen>(style->getPen(), configuration)) {
                style->setPen(*replacement);
                point->setTextStyle(*style);
                withMemo = true;
            }
        }
    }
}

void replaceBuildingMaterials(AttributeConfigurationPtr configuration, orvanta::Element& element, bool& changed)
{
    // Only roles 0 and 1 are tried; a missing or invalid material is left alone.
    for (std::int32_t role = 0; role <= 1; ++role) {
        const std::unique_ptr<orvanta::Material> material(element.getBuildingMaterial(role));
        if (material == nullptr || !material->isValid())
            continue;
        if (std::unique_ptr<orvanta::Material> replacement =
                replacementOf<orvanta::Material>(*material, configuration)) {
            element.setBuildingMaterial(*replacement, role);
            changed = true;
        }
    }
}

void replaceCompositesAndFills(AttributeConfigurationPtr configuration, orvanta::Element& element, bool& changed)
{
    // The walk starts at Role1 and stops once nextAttributeRole yields Role0, so Role0 itself is
    // never visited.
    for (orvanta::FillRole role = orvanta::FillRole::Role1; role != orvanta::FillRole::Role0;
         orvanta::nextAttributeRole(role)) {
        const auto roleNumber = static_cast<std::int32_t>(role);
        const std::unique_ptr<orvanta::Pattern> pattern(element.getFillOrComposite(roleNumber));
        // Composite is tested before Fill; a pattern that is neither, or a null one, is left
        // unchanged.
        if (const auto* composite = dynamic_cast<const orvanta::Composite*>(pattern.get())) {
            if (auto replacement = replacementOf<orvanta::Composite>(*composite, configuration)) {
                element.setFillOrComposite(*replacement, roleNumber);
                changed = true;
            }
        } else if (const auto* fill = dynamic_cast<const orvanta::Fill*>(pattern.get())) {
            if (auto replacement = replacementOf<orvanta::Fill>(*fill, configuration)) {
                // The original's flag half carries over reduced to 0 or 1: an original half of 3
                // gives 1, and 0 gives 0.
                setFlagHalf(*replacement, flagHalfOf(*fill) != 0 ? 1 : 0);
                element.setFillOrComposite(*replacement, roleNumber);
                changed = true;
            }
        }
    }
}

void replaceSurfaces(AttributeConfigurationPtr configuration, orvanta::Element& element, bool& changed)
{
    // On a component element every finish is migrated; on other elements only finishes whose flag
    // half is non-zero are.
    const bool component = dynamic_cast<const orvanta::ComponentElem*>(&element) != nullptr;
    for (std::int32_t role = 1; role <= LastSurfaceRole; ++role) {
        const std::unique_ptr<orvanta::Finish> surface(element.getFinish(role));
        if (surface == nullptr || (flagHalfOf(*surface) == 0 && !component))
            continue;
        if (std::unique_ptr<orvanta::Finish> replacement = replacementOf<orvanta::Finish>(*surface, configuration)) {
            changed = true;
            // Every migrated finish leaves with flag half 1, even on a component whose original
            // half was 0.
            setFlagHalf(*replacement, 1);
            element.setFinish(*replacement, role);
        }
    }
}

void replaceParameterAttributes(AttributeConfigurationPtr configuration, orvanta::ParameterMemo& parameters)
{
    // Parameters are walked from last to first. Each one goes through all four replacers, and only
    // the replacer whose parameter class matches acts on it.
    for (std::size_t index = parameters.getCount(); index-- > 0;) {
        orvanta::Parameter* parameter = parameters.at(index);
        if (parameter == nullptr)
            continue;
        replacePenParameter(configuration, *parameter);
        replaceMaterialParameter(configuration, *parameter);
        replaceFillParameter(configuration, *parameter);
        replaceFinishParameter(configuration, *parameter);
    }
}

void replacePenParameter(AttributeConfigurationPtr configuration, orvanta::Parameter& parameter)
{
    replaceCells<orvanta::PenParameter, orvanta::Pen>(configuration, parameter, [](std::int16_t index) {
        return orvanta::Pen(orvanta::AttributeLink(index, orvanta::AttributeType::Pen));
    });
}

void replaceMaterialParameter(AttributeConfigurationPtr configuration, orvanta::Parameter& parameter)
{
    replaceCells<orvanta::MaterialParameter, orvanta::Material>(configuration, parameter, [](std::int16_t index) {
        // Unlike the other kinds, a material is built from the index read as an unsigned 16-bit
        // value, so -1 becomes 65535.
        return orvanta::Material(static_cast<std::int32_t>(static_cast<std::uint16_t>(index)));
    });
}

void replaceFillParameter(AttributeConfigurationPtr configuration, orvanta::Parameter& parameter)
{
    replaceCells<orvanta::FillParameter, orvanta::Fill>(configuration, parameter, [](std::int16_t index) {
        return orvanta::Fill(orvanta::AttributeLink(index, orvanta::AttributeType::Fill));
    });
}

void replaceFinishParameter(AttributeConfigurationPtr configuration, orvanta::Parameter& parameter)
{
    replaceCells<orvanta::FinishParameter, orvanta::Finish>(configuration, parameter, [](std::int16_t index) {
        return orvanta::Finish(orvanta::AttributeLink(index, orvanta::AttributeType::Finish));
    });
}

bool migrateElement(orvanta::Element& element, AttributeConfigurationPtr configuration, bool& withMemo,
                    orvanta::EditManager* editManager)
{
    // Elements whose link names a view database are left out and report no change.
    if (element.getLink().getViewDatabase() != nullptr)
        return false;
    // With no edit manager, no preparation is done here; migrateSegments passes none after
    // preparing the assembly.
    if (editManager != nullptr && !editManager->prepareElement(element, true, true, false))
        return false;
    if (const auto* component = dynamic_cast<const orvanta::ComponentElem*>(&element)) {
        // Penetrations and text labels have no part of their own to miss.
        if (!component->hasComponent() && dynamic_cast<const orvanta::Penetration*>(&element) == nullptr &&
            !isTextLabel(element))
            return false;
    }

    bool changed = false;
    // withMemo is reset here, so callers can reuse one flag across elements.
    withMemo = false;
    replacePens(configuration, element, changed, withMemo);
    if (auto* parameters = dynamic_cast<orvanta::ParameterMemo*>(&element)) {
        // Any element with parameters counts as changed through its memo, so it is stored even if
        // no cell was replaced.
        withMemo = true;
        replaceParameterAttributes(configuration, *parameters);
    }
    replaceBuildingMaterials(configuration, element, changed);
    replaceCompositesAndFills(configuration, element, changed);
    replaceSurfaces(configuration, element, changed);
    // True tells the caller to store the element, with its memo when withMemo is set.
    return changed || withMemo;
}

void migrateDrawing(orvanta::Drawing& drawing, AttributeConfigurationPtr configuration,
                    orvanta::EditManager& editManager, std::int32_t scope, bool storeyOnly,
                    orvanta::ProgressWindow* progress)
{
    const orvanta::Drawing::Filter filter = filterFor(scope, storeyOnly);
    // Progress steps per element only for selection, view or storey-only runs; an entire-project
    // run steps per navigator item in run instead.
    const bool stepPerElement = scope == CurrentSelection || scope == CurrentView || storeyOnly;

    orvanta::Drawing::iterator it;
    drawing.begin(it, false, filter);
    while (!it.isEnd()) {
        if (progress != nullptr) {
            // Cancel is checked before each element, even when no step is taken.
            if (progress->isCancelled())
                break;
            if (stepPerElement)
                progress->step();
        }
        orvanta::Element& element = it.getReference();
        auto* assembly = dynamic_cast<orvanta::Assembly*>(&element);
        // Only a selection run splits a beam or column into its segments; other scopes migrate the
        // assembly as one element.
        if (scope == CurrentSelection && assembly != nullptr)
            migrateSegments(drawing, element, *assembly, configuration, editManager);
        else {
            bool withMemo = false;
            if (migrateElement(element, configuration, withMemo, &editManager))
                drawing.storeElement(element, false, withMemo);
        }
        it.moveForward(true);
    }
}

namespace {

// The texts of the run: its progress window and its undo step.
constexpr std::int32_t RunTexts = 32520;
constexpr std::int32_t ProgressTitle = 1;
constexpr std::int32_t ProgressPhase = 2;
constexpr std::int32_t TransactionNames = 32525;
constexpr std::int32_t AttributeMigrationName = 1;

// The project map of the navigator, walked depth first over every item.
constexpr std::int32_t ProjectMap = 1;
constexpr std::int32_t DepthFirst = 4;
// The navigator item type of a storey of the floor plan.
constexpr std::int32_t StoreyItem = 2;
// The database type of the 3D window.
constexpr std::int32_t ModelDatabase = 4;

// "Attribute Migration": the attributes of the scope's drawings replaced by
// the configuration remembered in Migration's preferences.
class AttributeMigrationTransaction : public orvanta::Transaction {
public:
    AttributeMigrationTransaction()
        : orvanta::Transaction(orvanta::Host::get().getResourceString(TransactionNames, AttributeMigrationName))
    {
    }

    bool canStart() override;
    std::int32_t run() override;
    // Puts the drawing that was current back in front.
    void finished(bool) override { getEditManager().restoreDatabase(); }

private:
    // canStart fills these fields. run reads configuration, scope and drawing from them without
    // checks, so canStart has to succeed first.
    orvanta::Guid configurationGuid;
    AttributeConfigurationPtr configuration;
    orvanta::Drawing* drawing = nullptr;
    // canStart replaces this with the scope from the preferences.
    std::int32_t scope = MigrationPrefs::EntireProject;
};

bool AttributeMigrationTransaction::canStart()
{
    orvanta::Host& host = orvanta::Host::get();
    orvanta::Addon* addon = orvanta::Host::getAddon();
    orvanta::Project* project = host.getProject();
    // The configuration database is the add-on's package and the preferences are the project's
    // package; if either is missing, canStart answers false.
    auto* database = addon != nullptr ? dynamic_cast<AttributeConfigDatabase*>(addon->getPackage(
                                            AttributeConfigDatabase::Code, MigrationAddon::DatabaseScope))
                                      : nullptr;
    auto* prefs =
        project != nullptr ? dynamic_cast<MigrationPrefs*>(project->getPackage(MigrationPrefs::Code)) : nullptr;
    if (database == nullptr || prefs == nullptr)
        return false;
    scope = prefs->getScope(AttributeConfigDatabase::Code);
    configurationGuid = prefs->getConfiguration(AttributeConfigDatabase::Code);
    // A guid with no record leaves configuration null, which makes canStart answer false.
    configuration = database->getRecord(configurationGuid, true);
    drawing = host.getCurrentDrawing();
    if (drawing == nullptr)
        drawing = host.getPlan();
    return drawing != nullptr && configuration != nullptr;
}

std::int32_t AttributeMigrationTransaction::run()
{
    orvanta::Host& host = orvanta::Host::get();
    // Groups are suspended for the run only, and come back even when it throws.
    struct GroupSuspension {
        // Whether groups were active is read once, at construction, so the destructor only undoes
        // a suspension made here.
        bool wereActive = orvanta::Host::get().areGroupsActive();
        GroupSuspension()
        {
            if (wereActive)
                orvanta::Host::get().setGroupsActive(false);
        }
        ~GroupSuspension()
        {
            if (wereActive)
                orvanta::Host::get().setGroupsActive(true);
        }
    } suspension;

    // Starts true for every scope except the entire project. For a single-drawing run it then
    // stays true only when the drawing's navigator item is a storey, or when no item is found.
    bool storeyOnly = scope != MigrationPrefs::EntireProject;
    orvanta::Project* project = host.getProject();
    orvanta::Navigator* navigator = project != nullptr ? project->getNavigator() : nullptr;
    if (navigator == nullptr)
        return 0;

    // The walk: every item of the project map, or only the item of the
    // transaction's drawing (none for a layout or the 3D window).
    orvanta::Navigator::iterator walk = navigator->begin(ProjectMap, DepthFirst);
    const orvanta::Navigator::iterator end = navigator->end();
    std::optional<orvanta::Navigator::Node> only;
    std::int32_t count = 0;
    if (scope != MigrationPrefs::EntireProject) {
        // Setting walk to end turns off the project-map loop: only the found item is visited, and
        // if none is found nothing is migrated.
        walk = end;
        orvanta::Plan* plan = host.getPlan();
        const orvanta::Navigator::NodeListPointer found = navigator->findNodes(
            drawing->getDatabaseLink(), ProjectMap, plan != nullptr ? plan->getCurrentStorey() : nullptr);
        if (found && !found->empty()) {
            only = found->front();
            storeyOnly = (*only)->getType() == StoreyItem;
        }
        // Here progress counts elements, while an entire-project run counts navigator items,
        // matching where each kind of run steps.
        count = drawing->countElements(filterFor(scope, storeyOnly));
    } else {
        // The count uses a copy of walk, so walk still starts at the first item.
        for (orvanta::Navigator::iterator counted = walk; counted != end; ++counted)
            ++count;
    }

    const std::shared_ptr<orvanta::ProgressWindow> progress =
        orvanta::ProgressWindow::open(host.getResourceString(RunTexts, ProgressTitle), 1);
    progress->setPhase(host.getResourceString(RunTexts, ProgressPhase), count);

    bool storeySeen = false;
    const auto visit = [&](orvanta::Navigator::Node& node) {
        // The plan is migrated once, with all its storeys, at its first storey item.
        if (node->getType() == StoreyItem) {
            if (storeySeen)
                return;
            storeySeen = true;
        }
        // Entire-project runs step here, once for each item that passes the storey check.
        if (scope == MigrationPrefs::EntireProject)
            progress->step();
        auto* target = dynamic_cast<orvanta::ProjectTarget*>(&*node);
        orvanta::Drawing* shown = target != nullptr ? target->getDrawing() : nullptr;
        // Items without a drawing are not migrated, and neither is the 3D window.
        if (shown != nullptr && shown->getWindowType() != ModelDatabase)
            migrateDrawing(*shown, configuration, getEditManager(), scope, storeyOnly, progress.get());
    };
    if (only) {
        if (!progress->isCancelled())
            visit(*only);
    } else {
        // A cancel stops the walk before the next item; migrateDrawing also checks for a cancel
        // between elements.
        for (; walk != end && !progress->isCancelled(); ++walk)
            visit(*walk);
    }
    // The run answers 0 in every case, including a cancel or a missing navigator.
    return 0;
}

}  // namespace

bool runAttributeMigration()
{
    AttributeMigrationTransaction transaction;
    // The transaction is handed to the host, and the host's answer is returned.
    return orvanta::Host::get().makeTransaction(transaction);
}

}  // namespace migration
