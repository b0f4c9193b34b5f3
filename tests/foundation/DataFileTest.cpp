/*
 * Checks DataFile against real files in a temporary folder. The tests cover creating and opening
 * in each mode, reading and writing at the current position, sizing, detecting and writing byte
 * order marks, copying, and the scripted open and save dialogs. A file opens on demand and keeps
 * its position when reopened in another mode. Every test runs under the memory leak check, so each
 * host pointer it allocates must be disposed.
 */
#include "foundation/DataFile.h"

#include "host/dg/FileDialog.h"
#include "foundation/Directory.h"
#include "foundation/Memory.h"
#include "host/io/ErrorCodes.h"
#include "host/io/FileTypeManager.h"
#include "support/LockedEntry.h"
#include "support/MemoryLeakCheck.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace orvanta;

namespace {

// The dialog script is cleared before and after each test, so a scripted choice never reaches
// another test; fileWith writes the bytes to data.bin and wraps that file in the given mode.
class DataFileTest : public MemoryLeakTest {
protected:
    void SetUp() override
    {
        MemoryLeakTest::SetUp();
        DG::FileDialog::ClearScript();
    }
    void TearDown() override
    {
        DG::FileDialog::ClearScript();
        MemoryLeakTest::TearDown();
    }

    DataFile fileWith(const std::string& bytes, std::int32_t mode = DataFile::ReadWriteMode)
    {
        return DataFile(String(folder.write("data.bin", bytes).c_str()), mode);
    }

    TemporaryFolder folder;
};

TEST_F(DataFileTest, MissingFilesAreFoundOrMadeAsAsked)
{
    const String path(folder.path("new.txt").c_str());
    // A DataFile over a missing path records ErrNotFound and reports size 0 instead of failing.
    DataFile missing(path);
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.getStatus(), IO::ErrNotFound);
    EXPECT_FALSE(missing.open(DataFile::ReadMode));
    EXPECT_EQ(missing.getSize(), 0);

    // CreateWhenMissing makes an empty regular file but leaves it closed.
    DataFile made(path, DataFile::ReadWriteMode, DataFile::CreateWhenMissing);
    EXPECT_TRUE(made.exists());
    EXPECT_FALSE(made.isOpen()) << "a file is made closed";
    EXPECT_FALSE(made.isFolder());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path("new.txt")));

    // openExisting answers a DataFile the caller owns, or null when the path's folder does not
    // exist.
    std::unique_ptr<DataFile> opened(DataFile::openExisting(IO::Location(folder.path("other.txt")), 3));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(DataFile::openExisting(IO::Location(folder.path("none/x.txt")), 3), nullptr);
}

// A file made new is the maker's alone: where anything has the name, there is
// no file for it, and what has the name is kept.
TEST_F(DataFileTest, AFileMadeNewNeverTakesAnExistingOne)
{
    const String path(folder.write("taken.txt", "kept").c_str());
    DataFile taken(path, DataFile::ReadWriteMode, DataFile::CreateNew);
    EXPECT_FALSE(taken.exists());
    EXPECT_EQ(taken.getStatus(), IO::ErrAlreadyExists);
    EXPECT_EQ(folder.read("taken.txt"), "kept");

    // A free name is made and can be written at once.
    DataFile made(String(folder.path("new.txt").c_str()), DataFile::ReadWriteMode, DataFile::CreateNew);
    EXPECT_TRUE(made.exists());
    EXPECT_TRUE(made.writeText(String("mine")));
    made.close();
    EXPECT_EQ(folder.read("new.txt"), "mine");
}

TEST_F(DataFileTest, AnEmptyDataFileAnswersNothing)
{
    // A default DataFile has no path: each call fails or answers zero, while close still succeeds.
    DataFile empty;
    GSPtr none = nullptr;
    std::int32_t count = 4;
    String text;
    EXPECT_FALSE(empty.exists());
    EXPECT_FALSE(empty.open(DataFile::ReadMode));
    EXPECT_FALSE(empty.read(none, count));
    EXPECT_FALSE(empty.readText(text, count));
    EXPECT_FALSE(empty.write("x", 1));
    EXPECT_FALSE(empty.setPosition(0));
    EXPECT_EQ(empty.getPosition(), 0);
    EXPECT_EQ(empty.skip(3), 0);
    EXPECT_EQ(empty.getParent(), nullptr);
    EXPECT_EQ(empty.flush(), 0);
    EXPECT_TRUE(empty.close());
    EXPECT_EQ(empty.getModificationTime().getDate().year, 0);
}

TEST_F(DataFileTest, ReadsAndWritesAtThePosition)
{
    DataFile file = fileWith("0123456789");
    EXPECT_EQ(file.getSize(), 10);
    EXPECT_TRUE(file.isOpen()) << "opened on demand";
    // Tracing "0123456789": skip(3) and a 4-byte read give "3456" at 7, "ab" overwrites 7 and 8,
    // skip(100) moves the 1 byte left, a read at the end succeeds with count 0, and "-end" is
    // appended, giving "0123456ab9-end".
    EXPECT_EQ(file.skip(3), 3);
    String text;
    std::int32_t count = 4;
    EXPECT_TRUE(file.readText(text, count));
    EXPECT_EQ(text, "3456");
    EXPECT_EQ(file.getPosition(), 7);
    EXPECT_TRUE(file.write("ab", 2));
    EXPECT_EQ(file.skip(100), 1) << "not beyond the end";
    count = 5;
    EXPECT_TRUE(file.readText(text, count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(file.writeText("-end"));
    // An empty String writes nothing and still succeeds.
    EXPECT_TRUE(file.writeText(String()));
    file.close();
    EXPECT_EQ(folder.read("data.bin"), "0123456ab9-end");
    // A negative position is refused even after close.
    EXPECT_FALSE(file.setPosition(-1));
}

TEST_F(DataFileTest, ReadFillsAHostPointerOfItsOwnSizeWhenCountIsZero)
{
    DataFile file = fileWith("abcdef");
    // With count 0, read takes the pointer's own allocated size, 4 here, reads "abcd" and sets
    // count to it.
    GSPtr pointer = allocatePtr(4);
    std::int32_t count = 0;
    EXPECT_TRUE(file.read(pointer, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(std::string(pointer, 4), "abcd");
    count = 0;
    GSPtr none = nullptr;
    EXPECT_TRUE(file.read(none, count)) << "an empty pointer reads nothing";
    EXPECT_EQ(count, 0);
    disposePtr(pointer);
}

TEST_F(DataFileTest, WriteWithCountZeroWritesNothingAndNeverMeasuresTheBytes)
{
    DataFile file = fileWith("");
    const char onTheStack[8] = "a stack";
    // Count 0 writes nothing and never measures the bytes.
    EXPECT_TRUE(file.write(onTheStack, 0));
    EXPECT_EQ(file.getSize(), 0);

    GSPtr pointer = allocatePtr(3);
    copyMemory(pointer, "xyz", 3);
    // writePointer writes the pointer's whole allocation, 3 bytes here; a null pointer writes
    // nothing and still succeeds.
    EXPECT_TRUE(file.writePointer(pointer));
    EXPECT_TRUE(file.writePointer(nullptr));
    disposePtr(pointer);
    file.close();
    EXPECT_EQ(folder.read("data.bin"), "xyz");
}

TEST_F(DataFileTest, ReopeningInAnotherModeKeepsThePosition)
{
    DataFile file = fileWith("abcdef", DataFile::ReadMode);
    EXPECT_TRUE(file.setPosition(2));
    // Writing in read mode fails and leaves a nonzero status.
    EXPECT_FALSE(file.write("X", 1)) << "read mode";
    EXPECT_NE(file.getStatus(), 0);
    // Reopening read-write keeps position 2, so "X" replaces "c".
    EXPECT_TRUE(file.open(DataFile::ReadWriteMode));
    EXPECT_EQ(file.getPosition(), 2);
    EXPECT_TRUE(file.write("X", 1));
    EXPECT_TRUE(file.open(DataFile::ReadWriteMode));
    EXPECT_EQ(file.getPosition(), 3) << "the same mode leaves the file as it is";
    file.close();
    EXPECT_EQ(folder.read("data.bin"), "abXdef");
}

TEST_F(DataFileTest, SetSizeEmptiesOrExtends)
{
    DataFile file = fileWith("content");
    // setSize(0) empties the file, and setSize(3) then extends it with zero bytes.
    EXPECT_TRUE(file.setSize(0));
    EXPECT_EQ(file.getSize(), 0);
    EXPECT_TRUE(file.setSize(3));
    file.close();
    EXPECT_EQ(folder.read("data.bin"), std::string(3, '\0'));
}

TEST_F(DataFileTest, DetectEncodingReadsTheByteOrderMark)
{
    struct Case {
        std::string bytes;
        std::int32_t start;
        bool skip;
        std::int32_t encoding;
        std::int64_t position;
    };
    // Each case gives the bytes, the start position, whether to skip the mark, the expected code
    // and the position after. The mark is read from the file's start whatever the position: "FE
    // FF" read from position 1 still answers 100 at 2. A position past the mark (10) stays, and
    // without skipping the start stays. A file holding only the two-byte mark answers 99 at 0.
    const Case cases[] = {
        {std::string("\xFF\xFE", 2), 0, true, 99, 0},
        {std::string("\xFF\xFE\0\0A", 5), 0, true, 101, 4},
        {std::string("\0\0\xFE\xFF", 4), 0, true, 101, 4},
        {std::string("\xFF\xFE\0", 3), 0, true, 100, 2},
        {std::string("\xFF\xFE"
                     "A\0",
                     4),
         0, true, 100, 2},
        {std::string("\xFE\xFF\0A", 4), 1, true, 100, 2},
        {"\xEF\xBB\xBFtext and more", 0, true, 99, 3},
        {"\xEF\xBB\xBFtext and more", 10, true, 99, 10},
        {"\xEF\xBB\xBFtext and more", 0, false, 99, 0},
        {"plain text", 4, true, 99, 4},
    };
    for (const auto& c : cases) {
        DataFile file = fileWith(c.bytes);
        file.setPosition(c.start);
        EXPECT_EQ(file.detectEncoding(c.skip), c.encoding) << c.bytes.size() << " bytes from " << c.start;
        EXPECT_EQ(file.getPosition(), c.position) << c.bytes.size() << " bytes from " << c.start;
    }
}

TEST_F(DataFileTest, WriteByteOrderMarkOverwritesTheFirstBytes)
{
    struct Case {
        std::int32_t encoding;
        std::string bytes;
    };
    // Each code's mark is written at the file's start, with the position left just after it; code
    // 11 writes nothing.
    const Case cases[] = {{99, "\xEF\xBB\xBF"}, {100, "\xFF\xFE"}, {101, std::string("\xFF\xFE\0\0", 4)}, {11, ""}};
    for (const auto& c : cases) {
        DataFile file = fileWith("");
        EXPECT_TRUE(file.writeByteOrderMark(c.encoding));
        EXPECT_EQ(file.getPosition(), static_cast<std::int64_t>(c.bytes.size()));
        file.close();
        EXPECT_EQ(folder.read("data.bin"), c.bytes);
    }
    // Starting at 10, the mark replaces "012" and the position ends at 13.
    DataFile file = fileWith("0123456789abc");
    file.setPosition(10);
    file.writeByteOrderMark(99);
    EXPECT_EQ(file.getPosition(), 13);
    file.close();
    EXPECT_EQ(folder.read("data.bin"), "\xEF\xBB\xBF"
                                       "3456789abc");
}

TEST_F(DataFileTest, CopyFromCopiesTheRestOfTheOtherFile)
{
    // The content cycles from a to z, so a misplaced block would show in the comparison; copying
    // starts at the source's position 5.
    std::string content(40000, 'x');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>('a' + i % 26);
    DataFile source(String(folder.write("source.bin", content).c_str()), DataFile::ReadMode);
    source.setPosition(5);
    DataFile target(String(folder.path("target.bin").c_str()), DataFile::ReadWriteMode, DataFile::CreateWhenMissing);
    EXPECT_TRUE(target.copyFrom(source));
    target.close();
    EXPECT_EQ(folder.read("target.bin"), content.substr(5));

    DataFile missing(String(folder.path("none.bin").c_str()));
    // A missing source makes copyFrom fail.
    EXPECT_FALSE(target.copyFrom(missing));
}

TEST_F(DataFileTest, GetParentAndRemove)
{
    DataFile file = fileWith("x");
    std::unique_ptr<Directory> parent(file.getParent());
    ASSERT_NE(parent, nullptr);
    // The parent's path ends with a slash.
    EXPECT_EQ(std::string(parent->getPath().cStr()), folder.path() + "/");
    EXPECT_TRUE(file.remove());
    EXPECT_FALSE(file.exists());
    EXPECT_FALSE(std::filesystem::exists(folder.path("data.bin")));
}

TEST_F(DataFileTest, CopiesAreNewHostFilesInTheSameMode)
{
    DataFile file = fileWith("abc", DataFile::ReadMode);
    file.setPosition(2);
    // A copy or an assignment names the same file but starts closed at position 0, not at the
    // source's 2.
    const DataFile copy(file);
    EXPECT_TRUE(copy.exists());
    EXPECT_FALSE(copy.isOpen());
    std::unique_ptr<DataFile> clone(file.clone());
    EXPECT_TRUE(*clone == file);
    EXPECT_FALSE(clone->write("x", 1)) << "the mode is copied";
    DataFile assigned;
    assigned = file;
    EXPECT_EQ(assigned.getPosition(), 0);
}

TEST_F(DataFileTest, AnOpenDialogOffersOneFilterPerDescriptionWithAnExtension)
{
    folder.write("chosen.migration", "");
    DG::FileDialog::ScriptChoice(folder.path("chosen.migration"), 1);
    std::int32_t typeIndex = 0;
    const IO::Location start(folder.path());
    // Two descriptions with three extensions give two filters, each description paired with the
    // extension at its index; "xml" has no description and gets no filter, and the scripted filter
    // 1 comes back through typeIndex.
    std::unique_ptr<DataFile> file(DataFile::askOpenFile("Import", {"Configuration File", "Text"}, typeIndex, &start,
                                                         {"migration", "txt", "xml"}, DataFile::ReadMode));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getName(), "chosen.migration");
    EXPECT_EQ(typeIndex, 1);
    const auto& shown = DG::FileDialog::GetLastRecord();
    EXPECT_EQ(shown.type, DG::FileDialog::OpenFile);
    EXPECT_EQ(shown.title, "Import");
    EXPECT_EQ(shown.folder, start);
    EXPECT_EQ(shown.filterTexts, (std::vector<std::string>{"Configuration File (*.migration)", "Text (*.txt)"}));
    EXPECT_EQ(FTM::FileTypeManager::GetTypeCount(), 0) << "the dialog's types live only for the call";
}

TEST_F(DataFileTest, CancellingADialogAnswersNoneAndKeepsTheTypeIndex)
{
    DG::FileDialog::ScriptCancel();
    std::int32_t typeIndex = 1;
    // On cancel, typeIndex keeps 1, which was also the filter shown as selected.
    EXPECT_EQ(DataFile::askSaveFile("Export", {"A", "B"}, typeIndex, nullptr, {"a", "b"}), nullptr);
    EXPECT_EQ(typeIndex, 1);
    EXPECT_EQ(DG::FileDialog::GetLastRecord().selectedFilter, 1u);
    EXPECT_EQ(DataFile::askOpenFile("Nothing scripted", "A", nullptr, "a"), nullptr);
}

TEST_F(DataFileTest, ASaveDialogMakesTheChosenFile)
{
    DG::FileDialog::ScriptChoice(folder.path("export.migration"));
    std::int32_t typeIndex = 7;
    // typeIndex 7 lies beyond the one filter, so the first filter is selected and 0 comes back.
    std::unique_ptr<DataFile> file(
        DataFile::askSaveFile("Export", {"Configuration File"}, typeIndex, nullptr, {"migration"}));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path("export.migration")));
    EXPECT_EQ(DG::FileDialog::GetLastRecord().type, DG::FileDialog::Save);
    EXPECT_EQ(DG::FileDialog::GetLastRecord().selectedFilter, 0u) << "an index beyond the filters selects the first";
    EXPECT_EQ(typeIndex, 0);

    DG::FileDialog::ScriptChoice(folder.path("missing/x.migration"));
    EXPECT_EQ(DataFile::askSaveFile("Export", "Configuration File", nullptr, "migration"), nullptr)
        << "a file that cannot be made is none";
}

// A chosen file that cannot be had is told apart from a cancelled dialog:
// only the former gives the host's error.
TEST_F(DataFileTest, AChosenFileThatCannotBeMadeIsToldApartFromACancel)
{
    // The folder stays locked for the whole test, so making a file inside it fails.
    folder.makeFolder("locked");
    const LockedEntry lock(folder.path("locked"));
    struct Case {
        const char* what;
        std::string chosen;  // empty: the dialog is cancelled
        bool saving;
        bool made;
    };
    const Case cases[] = {
        {"a cancelled save dialog", "", true, false},
        {"a cancelled open dialog", "", false, false},
        {"a new file", folder.path("new.migration"), true, true},
        {"in a folder that does not exist", folder.path("missing/x.migration"), true, false},
        {"a new file in a locked folder", folder.path("locked/x.migration"), true, false},
        {"under /proc", "/proc/orvanta-test.migration", true, false},
        {"an open dialog in a folder that does not exist", folder.path("missing/y.migration"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.chosen.empty())
            DG::FileDialog::ScriptCancel();
        else
            DG::FileDialog::ScriptChoice(c.chosen);
        // failure is an out-parameter: after a cancel or a made file it must read IO::Ok, and
        // after a choice that cannot be had it must hold a host error.
        std::int32_t failure = -1;
        std::unique_ptr<DataFile> file(c.saving ? DataFile::askSaveFile("Export", "A", nullptr, "migration", 'TEXT',
                                                                        DataFile::ReadWriteMode, String(), &failure)
                                                : DataFile::askOpenFile("Import", "A", nullptr, "migration", 'TEXT',
                                                                        DataFile::ReadMode, String(), &failure));
        EXPECT_EQ(file != nullptr, c.made);
        const bool cancelled = c.chosen.empty();
        EXPECT_EQ(failure != IO::Ok, !c.made && !cancelled) << "only a file that cannot be made gives an error";
        if (!c.made && !cancelled) {
            // A choice that cannot be had leaves nothing at the chosen path.
            EXPECT_FALSE(std::filesystem::exists(c.chosen));
        }
    }
    // The locked folder stays empty, so no attempt left a partial file in it.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path("locked")));
}

}  // namespace
