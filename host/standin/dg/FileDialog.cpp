/*
 * Stands in for the host's file dialog without asking a user. Each FileDialog records what the
 * program set on it, and Invoke takes the next answer from one script queue that every dialog
 * shares. ScriptAnswer, ScriptChoice and ScriptCancel add to the back of the queue, and Invoke
 * takes from the front. GetLastRecord answers a copy of the settings of the dialog invoked most
 * recently. The selected files stay with each dialog until its next Invoke.
 */
#include "host/dg/FileDialog.h"

#include <deque>

namespace DG {

namespace {

std::deque<FileDialog::Answer>& script()
{
    static std::deque<FileDialog::Answer> answers;
    return answers;
}

FileDialog::Record& lastRecord()
{
    static FileDialog::Record record;
    return record;
}

std::string utf8(const GS::UniString& text)
{
    return std::string(text.ToCStr().c_str());
}

}  // namespace

FileDialog::FileDialog(Type type)
{
    record_.type = type;
}

void FileDialog::SetTitle(const GS::UniString& title)
{
    record_.title = utf8(title);
}

void FileDialog::SetFolder(const IO::Location& folder)
{
    record_.folder = folder;
}

// An unknown type adds nothing and answers NoFilter. Otherwise the answer is the filter's
// position, which keeps filterTypes and filterTexts parallel: the first filter added is 0, the
// next 1.
std::uint32_t FileDialog::AddFilter(FTM::TypeID type, std::uint32_t)
{
    const FTM::FileType* known = FTM::FileTypeManager::GetType(type);
    if (known == nullptr)
        return NoFilter;
    record_.filterTypes.push_back(type);
    record_.filterTexts.push_back(known->GetDescription());
    return static_cast<std::uint32_t>(record_.filterTypes.size() - 1);
}

void FileDialog::SetFilterText(std::uint32_t filter, const GS::UniString& text)
{
    if (filter < record_.filterTexts.size())
        record_.filterTexts[filter] = utf8(text);
}

// A filter out of range leaves the previous choice in place.
void FileDialog::SelectFilter(std::uint32_t filter)
{
    // The host preselects filter 0 even when there are no filters.
    if (filter < record_.filterTexts.size() || (filter == 0 && record_.filterTexts.empty()))
        record_.selectedFilter = filter;
}

bool FileDialog::Invoke()
{
    // The selection of the previous run is dropped first, so a cancelled run leaves none.
    selection_.clear();
    Answer answer;
    // With an empty script the answer stays a default Answer, which is the same value ScriptCancel
    // queues.
    if (!script().empty()) {
        answer = script().front();
        script().pop_front();
    }
    // The answered filter is applied before the record is copied, so GetLastRecord shows it. A
    // negative filter keeps the program's own choice.
    if (answer.confirmed && answer.filter >= 0)
        SelectFilter(static_cast<std::uint32_t>(answer.filter));
    lastRecord() = record_;
    if (!answer.confirmed)
        return false;
    for (const auto& path : answer.paths) {
        const IO::Location location(path);
        if (!location.IsEmpty())
            selection_.push_back(location);
        // Only the multi-file and multi-folder types take more than the first path. If the first
        // path gives an empty location, a single-file dialog selects nothing and answers false.
        if (record_.type != OpenMultiFile && record_.type != OpenMultiFolder)
            break;
    }
    return !selection_.empty();
}

IO::Location FileDialog::GetSelectedFile(std::uint32_t index) const
{
    // An index past the selection answers an empty location.
    return index < selection_.size() ? selection_[index] : IO::Location();
}

void FileDialog::ScriptAnswer(const Answer& answer)
{
    script().push_back(answer);
}

void FileDialog::ScriptChoice(const std::string& path, std::int32_t filter)
{
    Answer answer;
    answer.confirmed = true;
    answer.paths.push_back(path);
    answer.filter = filter;
    script().push_back(answer);
}

void FileDialog::ScriptCancel()
{
    script().push_back(Answer());
}

void FileDialog::ClearScript()
{
    script().clear();
}

std::size_t FileDialog::GetScriptedAnswerCount()
{
    return script().size();
}

const FileDialog::Record& FileDialog::GetLastRecord()
{
    return lastRecord();
}

}  // namespace DG
