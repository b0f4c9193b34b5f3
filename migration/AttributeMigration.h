#pragma once

// The attribute migration: replaces, element by element and role by role,
// the pens, building materials, composites, fills and surfaces that an
// attribute configuration maps, including attribute-valued library-part
// parameters and the pens of text styles; and the run over the drawings of a
// scope ("Attribute Migration", one undoable command).

#include "AttributeConfiguration.h"

#include <cstdint>
#include <memory>

namespace orvanta {
class Attribute;
class Drawing;
class EditManager;
class Element;
class Parameter;
class ParameterMemo;
class ProgressWindow;
}  // namespace orvanta

namespace migration {

/// The configuration a run applies; each step holds its own reference.
using AttributeConfigurationPtr = std::shared_ptr<AttributeConfiguration>;

/// Answers the replacement of attribute by configuration, a new attribute of
/// the right class owned by the caller; null without a configuration, a
/// mapping in use or a specification.
std::unique_ptr<orvanta::Attribute> findReplacement(const orvanta::Attribute& attribute,
                                                    AttributeConfigurationPtr configuration);

/// Replaces the pens of roles 1 to 17 (changed), then the pens of the text
/// styles of a text or of dimension points (withMemo).
void replacePens(AttributeConfigurationPtr configuration, orvanta::Element& element, bool& changed, bool& withMemo);
/// Replaces the valid building materials of roles 0 and 1.
void replaceBuildingMaterials(AttributeConfigurationPtr configuration, orvanta::Element& element, bool& changed);
/// Replaces the composites and fills of roles 1 to 5; a fill's replacement
/// keeps whether the original's flag half was set (as 1 or 0).
void replaceCompositesAndFills(AttributeConfigurationPtr configuration, orvanta::Element& element, bool& changed);
/// Replaces the surfaces of roles 1 to 9 whose flag half is set (every one
/// for a library-part element); the replacement's flag half becomes 1.
void replaceSurfaces(AttributeConfigurationPtr configuration, orvanta::Element& element, bool& changed);

/// Replaces the attribute-valued cells of every parameter, last first.
void replaceParameterAttributes(AttributeConfigurationPtr configuration, orvanta::ParameterMemo& parameters);
/// Replaces the pens of a pen parameter's cells, the last cell first.
void replacePenParameter(AttributeConfigurationPtr configuration, orvanta::Parameter& parameter);
/// Replaces the building materials of a material parameter's cells, the last cell first.
void replaceMaterialParameter(AttributeConfigurationPtr configuration, orvanta::Parameter& parameter);
/// Replaces the fills of a fill parameter's cells, the last cell first.
void replaceFillParameter(AttributeConfigurationPtr configuration, orvanta::Parameter& parameter);
/// Replaces the surfaces of a surface parameter's cells, the last cell first.
void replaceFinishParameter(AttributeConfigurationPtr configuration, orvanta::Parameter& parameter);

/// Migrates the attributes of element; answers whether it must be stored,
/// withMemo whether with its memo. An element shown through a view database,
/// one editManager (when given) cannot prepare, and a library-part element
/// whose part is missing (but penetrations and text labels) are left alone.
bool migrateElement(orvanta::Element& element, AttributeConfigurationPtr configuration, bool& withMemo,
                    orvanta::EditManager* editManager);
/// Migrates and stores the elements of drawing in scope (0 its selection,
/// 1 current view, 2 entire project), on the plan's current storey only with
/// storeyOnly; stops when progress is cancelled.
void migrateDrawing(orvanta::Drawing& drawing, AttributeConfigurationPtr configuration,
                    orvanta::EditManager& editManager, std::int32_t scope, bool storeyOnly,
                    orvanta::ProgressWindow* progress);

/// Runs "Attribute Migration" with the scope and configuration remembered in
/// Migration's preferences, as one undoable command; nothing when there is
/// no configuration or drawing. Answers the transaction's result.
bool runAttributeMigration();

}  // namespace migration
