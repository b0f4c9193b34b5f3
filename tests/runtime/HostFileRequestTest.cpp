/*
 * Tests the host's file-picking request made through DataFile::askHostFile. Each test first
 * scripts the path the host will pick, then checks that a file comes back for a real pick and none
 * for a cancel or an injected failure, together with the existing-only flag the host received.
 */
#include "support/InProcessFixture.h"

#include "foundation/DataFile.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace envtest {

namespace {

// The stream is a temporary, so "content" is written and the file closed by the end of the line.
std::string makeFile(const std::string& folder, const char* name)
{
    const std::string path = folder + "/" + name;
    std::ofstream(path) << "content";
    return path;
}

}  // namespace

TEST_F(InProcess, TheHostsFileRequestOpensThePickedFile)
{
    const std::string path = makeFile(root, "picked.txt");
    host.scriptPlaceFile(path);

    std::unique_ptr<orvanta::DataFile> file(
        orvanta::DataFile::askHostFile(nullptr, false, orvanta::DataFile::ReadMode));

    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(host.lastPlaceFileWasExistingOnly());
}

TEST_F(InProcess, TheHostsFileRequestAnswersNoneWhenCancelledOrFailing)
{
    const IO::Location start(root);
    // An empty scripted path stands for a cancelled pick.
    host.scriptPlaceFile("");
    EXPECT_EQ(orvanta::DataFile::askHostFile(&start, true, orvanta::DataFile::ReadWriteMode), nullptr);
    EXPECT_FALSE(host.lastPlaceFileWasExistingOnly());

    host.scriptPlaceFile(makeFile(root, "other.txt"));
    host.injectFailure('SLPD', 0x81060003);
    EXPECT_EQ(orvanta::DataFile::askHostFile(&start, true, orvanta::DataFile::ReadWriteMode), nullptr);
}

}  // namespace envtest
