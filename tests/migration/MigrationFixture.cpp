#include "MigrationFixture.h"

#include "MigrationEntry.h"

#include "runtime/Host.h"
#include "host/dg/Alert.h"
#include "host/gsroot/DebugOutput.h"
#include "host/io/FileSystem.h"
#include "host/windows/Shell.h"
#include "support/HostRoot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace migrationtest {

namespace {

// The host's special folder of scope 2.
constexpr std::int32_t scopeTwoFolder = 14;

}  // namespace

std::string preferencePath(const std::string& root)
{
    return root + "/" + IO::FileSystem::GetSpecialFolderName(scopeTwoFolder) +
           "/Orvanta/com.orvantagroup.halden_tools_migration.xml";
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void MigrationInProcess::SetUp()
{
    root = testsupport::makeHostRoot("migration");
    DG::AlertScript::Clear();
    Win::ClearOpenedDocuments();
    module = host.attach("migration", &migration::importHostTable, &migration::exportEntryTable);
    ASSERT_TRUE(host.start(module));
    // The framework's state outlives one test's host in this process: start
    // each test as a host call starts, with nothing cached from the last one.
    orvanta::Host::get().reset();
    orvanta::Host::get().getTransactionLog().clear();
    DG::AlertScript::Clear();
    GS::DebugOutput::Clear();
    host.clearLogs();
}

void MigrationInProcess::TearDown()
{
    // A stored memo whose mask names parts it does not carry wipes them in the host.
    for (const std::string& fault : host.getProject().memoMaskFaults)
        ADD_FAILURE() << fault;
    if (module != nullptr)
        host.unload(module);
    orvanta::Host::connect(nullptr);
    std::filesystem::remove_all(root);
}

migration::MigrationAddon& MigrationInProcess::addon()
{
    return dynamic_cast<migration::MigrationAddon&>(*orvanta::Host::getAddon());
}

void MigrationInProcess::restart()
{
    host.unload(module);
    module = host.attach("migration", &migration::importHostTable, &migration::exportEntryTable);
    ASSERT_TRUE(host.start(module));
}

void MigrationLibrary::SetUp()
{
    root = testsupport::makeHostRoot("migration-library");
    DG::AlertScript::Clear();
    Win::ClearOpenedDocuments();
    std::string error;
    module = host.load(MIGRATION_LIBRARY_PATH, &error);
    ASSERT_NE(module, nullptr) << error;
    ASSERT_TRUE(host.start(module));
    DG::AlertScript::Clear();
    host.clearLogs();
}

void MigrationLibrary::TearDown()
{
    if (module != nullptr)
        host.unload(module);
    std::filesystem::remove_all(root);
}

}  // namespace migrationtest
