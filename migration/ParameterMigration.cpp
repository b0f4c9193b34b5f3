/*
 * Keeps one parameter's migration rule, an action and its sources, and ships it as XML after the
 * base record's own children. apply also runs the rule on a parameter of a replacement part. apply
 * picks by action, and only copySources runs every source, through applySource. applySource takes
 * its text from a fixed value, from a calculation over the original element or from the original's
 * parameter. It then writes that text by the source's method, with position and grow turning the
 * 1-based, end-relative index fields into cells. The other actions read the first source only, and
 * only when it is of the kind the action expects.
 */
#include "ParameterMigration.h"

#include "Calculation.h"
#include "CalculationSource.h"
#include "NamedValueUnit.h"
#include "ParameterSource.h"
#include "ValueSource.h"

#include "elements/ComponentElem.h"
#include "parameters/Parameter.h"
#include "persistence/XMLArrayProxy.h"

#include <array>

namespace migration {

namespace {

using ActionUnit = NamedValueUnit<ParameterMigration::Action>;
using Action = ParameterMigration::Action;

// Each action is paired with the word shipped for it under "action". A new enum value needs its
// own entry here and a larger array size.
constexpr std::array<ActionUnit::Name, 6> actionNames{{{Action::keepDefault, "keepDefault"},
                                                       {Action::copyMatching, "copyMatching"},
                                                       {Action::copyParameter, "copyParameter"},
                                                       {Action::copySources, "copySources"},
                                                       {Action::applyValue, "applyValue"},
                                                       {Action::applyCalculation, "applyCalculation"}}};

// Indices 0 to 2 belong to the base record, 3 is the action and 4 the sources. getChildCount
// answers sourcesChild + 1, so sources must stay last.
constexpr std::uint64_t actionChild = 3;
constexpr std::uint64_t sourcesChild = 4;

using Method = Source::Method;

// The 0-based cell a row or column field names among count: k itself above
// 0, the last for 0, counted back from the end below 0, never before the
// first.
std::uint64_t position(std::int32_t field, std::uint64_t count)
{
    // Fields above 0 are kept as they are, and the others are added to count. With count 5, field
    // 2 gives number 2, field 0 gives 5 and field -1 gives 4.
    const std::int64_t number = field > 0 ? field : static_cast<std::int64_t>(count) + field;
    // Numbers of 1 or less clamp to the first cell. With count 5, fields 2, 0 and -1 give cells 1,
    // 4 and 3, while field 1 and field -7 (number -2) both give 0.
    return number > 1 ? static_cast<std::uint64_t>(number - 1) : 0;
}

// Widens target so that the cell (row, column) exists; a parameter that is
// not an array gains no rows but becomes an array with more columns.
void grow(orvanta::Parameter& target, std::uint64_t row, std::uint64_t column)
{
    // Counts only grow here, so a target already larger than the cell keeps its size.
    if (row >= target.getRowCount())
        target.setRowCount(row + 1);
    if (column >= target.getColumnCount())
        target.setColumnCount(column + 1);
}

// Writes text into every cell of an array, else into the single value.
void writeEverywhere(orvanta::Parameter& target, const orvanta::String& text)
{
    if (!target.isArray()) {
        target.setText(text, 0, 0);
        return;
    }
    // The counts are read once before writing, so the loops cover the target's shape as it is on
    // entry.
    const std::uint64_t rows = target.getRowCount();
    const std::uint64_t columns = target.getColumnCount();
    for (std::uint64_t row = 0; row < rows; ++row)
        for (std::uint64_t column = 0; column < columns; ++column)
            target.setText(text, row, column);
}

// Writes text at the cell the source's target fields name, growing target to it.
void writeSingle(orvanta::Parameter& target, const Source& source, const orvanta::String& text)
{
    // Positions are taken against the target's current counts, so field 0 names its present last
    // row or column. A positive field past the end widens the target through grow.
    const std::uint64_t row = position(source.targetRow, target.getRowCount());
    const std::uint64_t column = position(source.targetColumn, target.getColumnCount());
    grow(target, row, column);
    target.setText(text, row, column);
}

// The text of a calculation over original; empty when it cannot be read or resolved.
orvanta::String evaluated(const orvanta::String& expression, orvanta::ComponentElem& original)
{
    // original is handed to the calculation, so names in the expression are looked up in the
    // original element's parameters.
    return orvanta::migration::Calculation(expression, &original).evaluate().toText();
}

// The original's parameter of the name, found ignoring case; null when none.
const orvanta::Parameter* findOriginal(orvanta::ComponentElem& original, const orvanta::String& name)
{
    return original.getList().find(name);
}

// Copies the source's row of parameter into the target row, target taking
// the parameter's column count.
void copyRow(orvanta::Parameter& target, const Source& source, const orvanta::Parameter& parameter)
{
    // The source row is measured against the parameter's rows and the target row against the
    // target's rows. Example: sourceFromRow 2 and targetRow 0 copy the parameter's second row into
    // the target's last row.
    const std::uint64_t from = position(source.sourceFromRow, parameter.getRowCount());
    const std::uint64_t row = position(source.targetRow, target.getRowCount());
    const std::uint64_t columns = parameter.getColumnCount();
    // The target takes exactly the parameter's column count, shrinking or widening. Unlike
    // writeSingle, the target's row count is not grown here.
    target.setColumnCount(columns);
    for (std::uint64_t column = 0; column < columns; ++column)
        target.setText(parameter.getText(from, column), row, column);
}

// Copies the source's column of parameter into the target column, target
// taking the parameter's row count.
void copyColumn(orvanta::Parameter& target, const Source& source, const orvanta::Parameter& parameter)
{
    const std::uint64_t from = position(source.sourceFromColumn, parameter.getColumnCount());
    const std::uint64_t column = position(source.targetColumn, target.getColumnCount());
    const std::uint64_t rows = parameter.getRowCount();
    // The target takes exactly the parameter's row count. The target's column count is not grown
    // here.
    target.setRowCount(rows);
    for (std::uint64_t row = 0; row < rows; ++row)
        target.setText(parameter.getText(row, from), row, column);
}

// Copies the source's block of an array parameter into target from the
// target cell, rows and columns exchanged with isSwapIndex; a block of less
// than two rows or two columns writes nothing. A value that is not an array
// is written at the target cell.
void copyBlock(orvanta::Parameter& target, const Source& source, const orvanta::Parameter& parameter)
{
    // The target cell is the block's top-left corner in the target. It is worked out before the
    // non-array case, which uses it too.
    const std::uint64_t row = position(source.targetRow, target.getRowCount());
    const std::uint64_t column = position(source.targetColumn, target.getColumnCount());
    if (!parameter.isArray()) {
        grow(target, row, column);
        target.setText(parameter.getText(0, 0), row, column);
        return;
    }
    const std::uint64_t rows = parameter.getRowCount();
    const std::uint64_t columns = parameter.getColumnCount();
    const std::uint64_t fromRow = position(source.sourceFromRow, rows);
    const std::uint64_t toRow = position(source.sourceToRow, rows);
    const std::uint64_t fromColumn = position(source.sourceFromColumn, columns);
    const std::uint64_t toColumn = position(source.sourceToColumn, columns);
    // Because positions clamp at the first cell, fields 1 and 0 on a one-row parameter both give
    // 0, and the block is skipped.
    if (toRow <= fromRow || toColumn <= fromColumn)
        return;
    const bool swap = source.isSwapIndex;
    // Example: rows 1 to 3 and columns 1 to 2 (positions 0..2 and 0..1) make a 3 by 2 block, or a
    // 2 by 3 block with swap, written from the target cell.
    const std::uint64_t blockRows = (swap ? toColumn - fromColumn : toRow - fromRow) + 1;
    const std::uint64_t blockColumns = (swap ? toRow - fromRow : toColumn - fromColumn) + 1;
    // The target is grown to the block's far corner before the loops, so every cell they write
    // exists.
    grow(target, row + blockRows - 1, column + blockColumns - 1);
    if (swap) {
        // When swapped, source column j gives the target row and source row i the target column.
        // So source cell (2, 0) from origin (0, 0) lands at (row, column + 2).
        for (std::uint64_t j = fromColumn; j <= toColumn; ++j)
            for (std::uint64_t i = fromRow; i <= toRow; ++i)
                target.setText(parameter.getText(i, j), row + (j - fromColumn), column + (i - fromRow));
        return;
    }
    for (std::uint64_t i = fromRow; i <= toRow; ++i)
        for (std::uint64_t j = fromColumn; j <= toColumn; ++j)
            target.setText(parameter.getText(i, j), row + (i - fromRow), column + (j - fromColumn));
}

// Writes one source into target.
void applySource(orvanta::Parameter& target, const Source& source, orvanta::ComponentElem& original)
{
    // Only a parameter source looks up an original parameter, by its text. When the name is not
    // found, parameter is null while fromParameter stays true.
    const bool fromParameter = dynamic_cast<const ParameterSource*>(&source) != nullptr;
    const orvanta::Parameter* parameter = fromParameter ? findOriginal(original, source.getText()) : nullptr;
    orvanta::String text;
    // This text is what all and single write: the fixed text, the evaluated calculation, or the
    // first cell of the original parameter. For row, column and bounded, a found parameter is
    // copied cell by cell instead.
    if (dynamic_cast<const ValueSource*>(&source) != nullptr)
        text = source.getText();
    else if (dynamic_cast<const CalculationSource*>(&source) != nullptr)
        text = evaluated(source.getText(), original);
    else if (parameter != nullptr && (source.getMethod() == Method::all || source.getMethod() == Method::single))
        text = parameter->getText(0, 0);

    // A parameter source whose parameter is missing writes nothing for row, column or bounded. A
    // value or calculation there writes its one text.
    switch (source.getMethod()) {
    case Method::all:
        writeEverywhere(target, text);
        break;
    case Method::single:
        writeSingle(target, source, text);
        break;
    case Method::row:
        if (parameter != nullptr) {
            copyRow(target, source, *parameter);
        } else if (!fromParameter) {
            // The value or calculation fills the whole target row with the same text, and the
            // target gains rows up to it when needed.
            const std::uint64_t row = position(source.targetRow, target.getRowCount());
            if (row >= target.getRowCount())
                target.setRowCount(row + 1);
            for (std::uint64_t column = 0; column < target.getColumnCount(); ++column)
                target.setText(text, row, column);
        }
        break;
    case Method::column:
        if (parameter != nullptr) {
            copyColumn(target, source, *parameter);
        } else if (!fromParameter) {
            // Same as the row case, along one column: the target gains columns up to it, and every
            // row gets the text.
            const std::uint64_t column = position(source.targetColumn, target.getColumnCount());
            if (column >= target.getColumnCount())
                target.setColumnCount(column + 1);
            for (std::uint64_t row = 0; row < target.getRowCount(); ++row)
                target.setText(text, row, column);
        }
        break;
    case Method::bounded:
        // Bounded copies a block from a parameter, but writes only the target cell for a value or
        // calculation.
        if (parameter != nullptr)
            copyBlock(target, source, *parameter);
        else if (!fromParameter)
            writeSingle(target, source, text);
        break;
    // Any other method writes nothing.
    default:
        break;
    }
}

}  // namespace

// The action starts at keepDefault and the sources empty, from the member initialisers.
ParameterMigration::ParameterMigration(const orvanta::String& name) : UserDataRecord(name) {}

std::unique_ptr<orvanta::UserDataRecord> ParameterMigration::clone() const
{
    return std::make_unique<ParameterMigration>(*this);
}

const char* ParameterMigration::getTag() const
{
    return "parameterMigration";
}

std::uint64_t ParameterMigration::getChildCount() const
{
    return sourcesChild + 1;
}

orvanta::ShippingPtr ParameterMigration::makeChild(std::uint64_t index, bool attributesOnly)
{
    // Only the base record's children can answer attributes. Action and sources are elements, so
    // an attributes-only pass gets null for them.
    if (index < actionChild)
        return UserDataRecord::makeChild(index, attributesOnly);
    if (attributesOnly)
        return nullptr;
    if (index == actionChild)
        return std::make_unique<ActionUnit>(&action, "action", actionNames.data(), actionNames.size(), false);
    if (index == sourcesChild) {
        auto list = std::make_unique<orvanta::XMLArrayProxy>(&sources);
        // Whether the list is enabled is decided when the child is made, from the sources present
        // at that moment.
        list->setEnabled(!sources.empty());
        return list;
    }
    return nullptr;
}

orvanta::ShippingPtr ParameterMigration::getChild(const orvanta::String& tag, const orvanta::String& prefix)
{
    if (tag == "action")
        return makeChild(actionChild, false);
    // Reading makes its own proxy rather than going through makeChild, so the read does not depend
    // on whether sources is empty at that moment.
    if (tag == "sources")
        return std::make_unique<orvanta::XMLArrayProxy>(&sources);
    return UserDataRecord::getChild(tag, prefix);
}

void ParameterMigration::apply(orvanta::Parameter& target, const std::shared_ptr<const ParameterMigration>& migration,
                               orvanta::ComponentElem* original)
{
    // Without a migration or an original, target keeps the values it already has.
    if (!migration || original == nullptr)
        return;
    try {
        const SourceList& sources = migration->getSources();
        // Every action but copySources ignores every source after the first.
        const Source* first = sources.empty() ? nullptr : sources.front();
        switch (migration->getAction()) {
        case Action::copyMatching:
            // copyMatching copies the original parameter that has the target's own name. When
            // there is none, the target keeps its value.
            if (const orvanta::Parameter* parameter = findOriginal(*original, target.getName()))
                target.assign(*parameter, true, true);
            break;
        case Action::copyParameter:
            // The first source's text names the original parameter. A source of another kind, or
            // an unknown name, leaves the target as it is.
            if (dynamic_cast<const ParameterSource*>(first) != nullptr) {
                if (const orvanta::Parameter* parameter = findOriginal(*original, first->getText()))
                    target.assign(*parameter, true, true);
            }
            break;
        case Action::copySources:
            applySources(target, *migration, *original);
            break;
        case Action::applyValue:
            // The fixed text goes into every cell whatever the source's method, unlike
            // copySources.
            if (dynamic_cast<const ValueSource*>(first) != nullptr)
                writeEverywhere(target, first->getText());
            break;
        case Action::applyCalculation:
            if (dynamic_cast<const CalculationSource*>(first) != nullptr)
                writeEverywhere(target, evaluated(first->getText(), *original));
            break;
        default:
            break;
        }
    } catch (...) {
        // A cell outside the parameter, or a property without its value, ends
        // this parameter's migration only; what was written stays.
    }
}

void ParameterMigration::applySources(orvanta::Parameter& target, const ParameterMigration& migration,
                                      orvanta::ComponentElem& original)
{
    // Null entries are passed over.
    for (const Source* source : migration.getSources())
        if (source != nullptr)
            applySource(target, *source, original);
}

void ParameterMigration::resetValue()
{
    // The base record is reset first, then the action and sources return to the constructor's
    // state, so a reused record reads like a new one.
    UserDataRecord::resetValue();
    action = Action::keepDefault;
    sources.clearItems();
}

}  // namespace migration
