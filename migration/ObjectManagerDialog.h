#pragma once

// "Object Migration Manager": the loaded libraries as a tree, the parts of
// the selected folders as a list with their replacements and previews, the
// pairings edited in the host's element settings dialog and the parameter
// panel in a roll-down. It works on copies of the object configurations and
// the parameter migrations and stores them only on OK.

#include "ConfigurationMenu.h"
#include "ObjectConfigDatabase.h"
#include "ParameterMigrationDatabase.h"
#include "ParameterPanelHost.h"
#include "PlacedObjectMap.h"

#include "foundation/Guid.h"
#include "foundation/String.h"
#include "interface/ActionSubscriber.h"
#include "interface/Dialog.h"
#include "interface/ItemSubscriber.h"
#include "interface/LibraryTree.h"
#include "interface/ListControl.h"
#include "interface/PaintSubscriber.h"
#include "interface/ResizeSubscriber.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvanta {
class Button;
class CheckboxControl;
class EditText;
class Icon;
class LibraryPart;
class LibraryTreeView;
class PopupMenu;
class RenderControl;
class Rolldown;
class Splitter;
class StaticText;
class TabControl;
class UserPicture;
}  // namespace orvanta

namespace migration {

class ObjectPairing;
class ParameterPanel;

/// Row index of the part list to the Guid of the tree record it shows.
using PartsByRow = std::map<std::int16_t, orvanta::Guid>;

/// The object manager's dialog (resource 32512).
class ObjectManagerDialog : public orvanta::Dialog, public ParameterPanelHost {
public:
    /// The dialog resource.
    static constexpr std::int16_t ResourceId = 32512;
    /// The items of the dialog.
    enum Item : std::int16_t {
        OkItem = 1,
        CancelItem = 2,
        ConfigurationLabelItem = 3,
        ConfigurationItem = 4,
        TreeItem = 5,
        PartsLabelItem = 6,
        SubFoldersItem = 7,
        FilterItem = 8,
        SearchIconItem = 9,
        SearchItem = 10,
        PartListItem = 11,
        OriginalLabelItem = 12,
        OriginalNameItem = 13,
        OriginalPictureItem = 14,
        ResetItem = 15,
        OriginalPreviewItem = 16,
        SplitterItem = 17,
        ReplacementLabelItem = 18,
        ReplacementNameItem = 19,
        ReplacementPictureItem = 20,
        EditItem = 21,
        ReplacementPreviewItem = 22,
        RolldownItem = 23,
        TabItem = 24,
        SeparatorItem = 25
    };
    /// The part list's columns.
    enum Column : std::int16_t { TypeColumn, OriginalColumn, ReplacementColumn, ColumnCount };

    /// The search text, type and placed-parts limit the tree and the list
    /// are narrowed by; shared by the dialog and its tree filter.
    class ObjectFilter {
    public:
        /// Answers whether part passes: its name holds the search text (in
        /// any case); while on, also the type (0: any) and, with placedOnly,
        /// one of the placed parts.
        bool accepts(const std::shared_ptr<orvanta::LibraryPart>& part) const;

        bool on = false;
        bool placedOnly = false;
        /// Kept in lower case.
        orvanta::String searchText;
        std::int32_t type = 0;
        /// Collected once per dialog by the filter dialog's OK.
        PlacedPartSet placedParts;
    };

    /// The library tree view's record filter: a record is shown when it or
    /// a record below it carries a part the object filter accepts.
    class TreeFilter : public orvanta::LibraryTree::Filter {
    public:
        TreeFilter(std::shared_ptr<ObjectFilter> filter, std::shared_ptr<orvanta::LibraryTree> tree)
            : filter(std::move(filter)), tree(std::move(tree))
        {
        }
        /// Tests the entry's Guid.
        bool accept(const orvanta::LibraryTree::Entry& entry,
                    const orvanta::LibraryTree::Entry& other = orvanta::LibraryTree::Entry()) const override;
        /// Answers whether the record of guid or one below it passes; true
        /// without a tree or while the filter is off.
        bool accepts(const orvanta::Guid& guid) const;
        /// Answers the index of the first record of guid; -1 when none.
        std::int64_t findRecordIndex(const orvanta::Guid& guid) const;

    private:
        std::shared_ptr<ObjectFilter> filter;
        std::shared_ptr<orvanta::LibraryTree> tree;
    };

    /// "Object Filter" (resource 32513): the filter's type and placed-parts limit.
    class ObjectFilterDialog : public orvanta::Dialog {
    public:
        /// The dialog resource and its items.
        static constexpr std::int16_t ResourceId = 32513;
        static constexpr std::int16_t TypeItem = 4;
        static constexpr std::int16_t OriginItem = 6;
        static constexpr std::int16_t PlacedItem = 7;

        /// A dialog editing filter (not owned).
        explicit ObjectFilterDialog(ObjectFilter* filter);
        bool initialise() override;
        void opened() override;
        void accept(const orvanta::Event& event) override;

    private:
        ObjectFilter* filter;
        orvanta::PopupMenu* types = nullptr;
        orvanta::PopupMenu* origins = nullptr;
        orvanta::CheckboxControl* placed = nullptr;
    };

    /// The part list: type, name and replacement of each part shown, with
    /// the Guid of its tree record per row.
    class LibraryPartList : public orvanta::ListControl {
    public:
        explicit LibraryPartList(const orvanta::ControlLink& link);
        ~LibraryPartList() override;
        /// Lists the parts of records that filter accepts, selecting the row
        /// of select; nothing without a loaded library.
        void fill(const std::vector<orvanta::LibraryTree::Entry>& records, const ObjectFilter& filter,
                  const orvanta::Guid& select);
        /// Answers the Guid of the row at position; empty at the end or
        /// without a mapping. Throws "out_of_range" for a row outside the list.
        orvanta::Guid getPartGuid(const const_iterator& position) const;
        /// Answers the Guid of the first selected row; empty without one.
        orvanta::Guid getSelectedPartGuid() const;

    private:
        PartsByRow rows;
    };

    /// The configuration pop-up: an export asks which configurations to write.
    class ObjectMenu : public ConfigurationMenu<ObjectConfigDatabase> {
    public:
        using ConfigurationMenu<ObjectConfigDatabase>::ConfigurationMenu;
        bool chooseExportFilters(FilterList& filters) override;
    };

    /// A dialog over tree (shared with the tree view and the tree filter).
    explicit ObjectManagerDialog(std::shared_ptr<orvanta::LibraryTree> tree);
    ~ObjectManagerDialog() override;

    bool initialise() override;
    void opened() override;
    void accept(const orvanta::Event& event) override;

    ObjectPairing* getSelectedPairing() const override;
    ConfigurationEntry getConfiguration() const override;
    ParameterMigrationDatabase* getParameterDatabase() const override { return parameters.get(); }

    /// Answers the part of the first tree record of guid; empty when none.
    static std::shared_ptr<orvanta::LibraryPart> findPart(const orvanta::LibraryTree& tree, const orvanta::Guid& guid);
    /// Shows the configuration chosen in the pop-up.
    void loadConfiguration();
    /// Lists the parts of the selected folders, selecting the row of select
    /// (empty: the selected row's part).
    void refreshPartList(const orvanta::Guid& select);
    /// Makes the controls below the lists follow the first selected row.
    void showPairing();
    /// Places the items for the dialog's size.
    void layOut();
    /// Opens or closes the roll-down as the project's preferences say.
    void applyRolldownState();

    /// Answers the working copy of the object configurations, or null.
    ObjectConfigDatabase* getConfigurations() const { return configurations.get(); }
    /// Answers the object filter.
    const std::shared_ptr<ObjectFilter>& getObjectFilter() const { return objectFilter; }
    /// Answers the tree filter.
    const std::shared_ptr<TreeFilter>& getTreeFilter() const { return treeFilter; }
    /// Answers the part list (null before initialise).
    LibraryPartList* getPartList() const { return partList; }
    /// Answers the parameter panel (null before initialise).
    ParameterPanel* getParameterPanel() const { return panel; }

private:
    class ResizeDialog : public orvanta::ResizeSubscriber {
    public:
        bool handle(const orvanta::ResizeEvent& event) override;
    };
    class TreeSelection : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    class FilterChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    class SearchChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    class PartSelection : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    class PaintHandler : public orvanta::PaintSubscriber {
    public:
        bool handle(const orvanta::PaintEvent& event) override;
    };
    class ResetPairing : public orvanta::ActionSubscriber {
    public:
        bool handle(const orvanta::ActionEvent& event) override;
    };
    class EditPairing : public orvanta::ActionSubscriber {
    public:
        bool handle(const orvanta::ActionEvent& event) override;
    };
    class ParameterRolldown : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };
    class ConfigurationChange : public orvanta::ItemSubscriber {
    public:
        bool handle(const orvanta::ItemEvent& event) override;
    };

    std::shared_ptr<orvanta::LibraryPart> selectedPart() const;
    void editPairing();
    void resetPairings();
    void changeFilter(bool fromFilterCheck);
    void paint(orvanta::DialogControl& control);
    void changeConfiguration();

    ResizeDialog resizeDialog;
    TreeSelection treeSelection;
    FilterChange filterChange;
    SearchChange searchChange;
    PartSelection partSelection;
    PaintHandler paintHandler;
    ResetPairing resetPairing;
    EditPairing editPairingHandler;
    ParameterRolldown parameterRolldown;
    ConfigurationChange configurationChange;

    orvanta::Button* ok = nullptr;
    orvanta::Button* cancel = nullptr;
    orvanta::StaticText* configurationLabel = nullptr;
    ObjectMenu* menu = nullptr;
    orvanta::LibraryTreeView* treeView = nullptr;
    orvanta::StaticText* partsLabel = nullptr;
    orvanta::CheckboxControl* subFolders = nullptr;
    orvanta::CheckboxControl* filterCheck = nullptr;
    orvanta::Icon* searchIcon = nullptr;
    orvanta::EditText* search = nullptr;
    LibraryPartList* partList = nullptr;
    orvanta::StaticText* originalLabel = nullptr;
    orvanta::StaticText* originalName = nullptr;
    orvanta::UserPicture* originalPicture = nullptr;
    orvanta::Button* reset = nullptr;
    orvanta::RenderControl* originalPreview = nullptr;
    orvanta::Splitter* splitter = nullptr;
    orvanta::StaticText* replacementLabel = nullptr;
    orvanta::StaticText* replacementName = nullptr;
    orvanta::UserPicture* replacementPicture = nullptr;
    orvanta::Button* edit = nullptr;
    orvanta::RenderControl* replacementPreview = nullptr;
    orvanta::Rolldown* rolldown = nullptr;
    orvanta::TabControl* tabs = nullptr;
    orvanta::Splitter* separator = nullptr;
    ParameterPanel* panel = nullptr;

    std::shared_ptr<orvanta::LibraryTree> tree;
    std::vector<orvanta::LibraryTree::Entry> partRecords;
    std::shared_ptr<ObjectFilter> objectFilter;
    std::shared_ptr<TreeFilter> treeFilter;
    std::unique_ptr<ObjectConfigDatabase> configurations;
    orvanta::Guid shown;
    std::unique_ptr<ParameterMigrationDatabase> parameters;
};

}  // namespace migration
