#pragma once

// The host's file dialog, headless: no window is shown. Tests script what the
// user answers (ScriptAnswer, ScriptCancel) before the dialog runs; a dialog
// with no scripted answer is cancelled. The last dialog run is recorded for
// inspection.

#include "host/gsroot/UniString.h"
#include "host/io/FileTypeManager.h"
#include "host/io/Location.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DG {

class FileDialog {
public:
    /// Kinds of dialog, numbered as the host does.
    enum Type : std::int32_t { OpenFile = 0, OpenMultiFile = 1, OpenFolder = 2, OpenMultiFolder = 3, Save = 4 };
    /// Filter display option: show the extension with the description.
    static constexpr std::uint32_t DisplayExtensions = 1;
    /// No filter.
    static constexpr std::uint32_t NoFilter = 0xFFFFFFFFu;

    /// A scripted user answer.
    struct Answer {
        bool confirmed = false;          ///< OK (true) or Cancel (false)
        std::vector<std::string> paths;  ///< chosen paths
        std::int32_t filter = -1;        ///< filter the user picks; -1 keeps the selected one
    };
    /// What the last dialog run showed.
    struct Record {
        Type type = OpenFile;
        std::string title;
        IO::Location folder;
        std::vector<std::string> filterTexts;
        std::vector<FTM::TypeID> filterTypes;
        std::uint32_t selectedFilter = NoFilter;
    };

    /// A dialog of a type with no title, folder or filters.
    explicit FileDialog(Type type);

    /// Sets the window title.
    void SetTitle(const GS::UniString& title);
    /// Sets the folder the dialog starts in (an empty location: the host's choice).
    void SetFolder(const IO::Location& folder);
    /// Adds a filter for a known file type and answers its id (0, 1, ...);
    /// NoFilter for an unknown type.
    std::uint32_t AddFilter(FTM::TypeID type, std::uint32_t displayOption = DisplayExtensions);
    /// Sets the text of a filter; an unknown id is ignored.
    void SetFilterText(std::uint32_t filter, const GS::UniString& text);
    /// Selects a filter; an unknown id is ignored.
    void SelectFilter(std::uint32_t filter);
    /// Answers the selected filter (NoFilter when none).
    std::uint32_t GetSelectedFilter() const { return record_.selectedFilter; }
    /// Answers the number of filters.
    std::uint32_t GetFilterCount() const { return static_cast<std::uint32_t>(record_.filterTexts.size()); }

    /// Runs the dialog with the next scripted answer; answers true when the
    /// user confirmed with at least one path.
    bool Invoke();
    /// Answers how many entries were chosen.
    std::uint32_t GetSelectionCount() const { return static_cast<std::uint32_t>(selection_.size()); }
    /// Answers a chosen entry; the empty location for a bad index.
    IO::Location GetSelectedFile(std::uint32_t index = 0) const;

    /// Queues an answer for the next dialog run.
    static void ScriptAnswer(const Answer& answer);
    /// Queues an OK with one path and, optionally, the filter picked.
    static void ScriptChoice(const std::string& path, std::int32_t filter = -1);
    /// Queues a Cancel.
    static void ScriptCancel();
    /// Drops all queued answers.
    static void ClearScript();
    /// Answers how many queued answers are left.
    static std::size_t GetScriptedAnswerCount();
    /// Answers what the last dialog run showed.
    static const Record& GetLastRecord();

private:
    Record record_;
    std::vector<IO::Location> selection_;
};

}  // namespace DG
