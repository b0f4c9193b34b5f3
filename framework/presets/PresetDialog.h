#pragma once

// "Styles": the record dialog of the project's saved styles, one style type
// at a time, chosen in a type pop-up. Besides its own styles files it
// imports legacy style files.

#include "interface/ItemSubscriber.h"
#include "presets/PresetDatabase.h"
#include "persistence/UserDatabaseCollection.h"
#include "presets/UserDataListDialog.h"

#include <memory>

namespace orvanta {

class PopupMenu;
class PresetTypeFilter;
class StaticText;

/// The Styles dialog (resource 32604) over the project's preset database.
class PresetDialog : public UserDataListDialog<PresetDatabase, UserDatabaseCollection, PresetDialog> {
public:
    /// The dialog resource.
    static constexpr std::int16_t ResourceId = 32604;
    /// The string list of its texts.
    static constexpr std::int16_t StringsId = 32707;

    /// A dialog on a copy of the project's styles.
    PresetDialog();
    ~PresetDialog() override;

    /// Titles the window with the add-on's name and "Styles", makes the type
    /// pop-up and the list, and lists the styles of the first type.
    bool initialise() override;
    /// Answers 32707.
    std::int16_t getStringsId() const override;
    /// Answers 4, "Styles File".
    std::int16_t getFileTypeIndex() const override;
    /// Answers "presets".
    String getFileExtension() const override;

    /// Answers the type pop-up (null while closed).
    PopupMenu* getTypeMenu() const { return typeMenu; }

protected:
    /// Moves the type pop-up and its label with the size, then the rest.
    void layout(const ScreenPoint& offset) override;
    /// "Styles File"; for an import also "Legacy Style File".
    void addFileTypes(std::vector<String>& names, std::vector<String>& extensions, bool forExport) override;
    /// Reads a styles file or a legacy style file into collection, then
    /// tells how many styles it took in.
    bool importFile(UserDatabaseCollection& collection, DataFile& file, const String& typeName,
                    const String& extension) override;

private:
    // Lists the styles of the type chosen in the type pop-up.
    class TypePicker : public ItemSubscriber {
    public:
        bool handle(const ItemEvent& event) override;
    };

    // Makes the pop-up's type the current one.
    void selectShownType();

    PopupMenu* typeMenu = nullptr;
    StaticText* typeLabel = nullptr;
    TypePicker typePicker;
};

}  // namespace orvanta
