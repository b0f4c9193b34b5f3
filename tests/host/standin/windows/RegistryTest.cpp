#include "host/windows/Registry.h"

#include "host/io/FileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class RegistryTest : public ::testing::Test {
protected:
    // Keys created below land in this folder's Registry/registry.json, which the second test reads
    // back.
    void SetUp() override { IO::FileSystem::SetHostRoot(folder.path()); }
    void TearDown() override { IO::FileSystem::SetHostRoot(""); }

    TemporaryFolder folder;
};

TEST_F(RegistryTest, QueriesMeasureAndRefuseSmallBuffers)
{
    Win::HKEY key = nullptr;
    ASSERT_EQ(Win::RegCreateKeyExA(Win::HKEY_CURRENT_USER, "SOFTWARE\\Test", 0, "REG_SZ", 0, Win::KEY_ALL_ACCESS,
                                   nullptr, &key, nullptr),
              Win::ERROR_SUCCESS);
    const char text[] = "value";
    EXPECT_EQ(Win::RegSetValueExA(key, "Name", 0, Win::REG_SZ, reinterpret_cast<const unsigned char*>(text), 6),
              Win::ERROR_SUCCESS);
    Win::DWORD size = 0;
    Win::DWORD type = 0;
    // Lower-case "name" finds the value written as "Name". A null data buffer with a size pointer
    // only measures: 6 bytes, the five letters of "value" plus the terminator.
    EXPECT_EQ(Win::RegQueryValueExA(key, "name", nullptr, &type, nullptr, &size), Win::ERROR_SUCCESS);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(type, Win::REG_SZ);
    unsigned char small[3] = {};
    size = sizeof small;
    // A 3-byte buffer is too short for 6 bytes, so the call answers ERROR_MORE_DATA and rewrites
    // size with the 6 needed.
    EXPECT_EQ(Win::RegQueryValueExA(key, "Name", nullptr, nullptr, small, &size), Win::ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(Win::RegCloseKey(key), Win::ERROR_SUCCESS);

    Win::HKEY readOnly = nullptr;
    ASSERT_EQ(Win::RegOpenKeyExA(Win::HKEY_CURRENT_USER, "software\\test", 0, Win::KEY_READ, &readOnly),
              Win::ERROR_SUCCESS);
    // A key opened with KEY_READ refuses the write before looking at the data, so null data with
    // size 0 is enough here.
    EXPECT_EQ(Win::RegSetValueExA(readOnly, "Name", 0, Win::REG_SZ, nullptr, 0), Win::ERROR_ACCESS_DENIED);
    unsigned char buffer[16] = {};
    size = sizeof buffer;
    EXPECT_EQ(Win::RegQueryValueExA(readOnly, "Name", nullptr, nullptr, buffer, &size), Win::ERROR_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer), "value");
    Win::RegCloseKey(readOnly);

    Win::HKEY missing = nullptr;
    // The key exists only under HKEY_CURRENT_USER. The same path under HKEY_LOCAL_MACHINE is not
    // found, and the handle stays null.
    EXPECT_EQ(Win::RegOpenKeyExA(Win::HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", 0, Win::KEY_READ, &missing),
              Win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing, nullptr);
}

TEST_F(RegistryTest, ValuesThatAreNotHexadecimalAreRefused)
{
    Win::HKEY key = nullptr;
    ASSERT_EQ(Win::RegCreateKeyExA(Win::HKEY_CURRENT_USER, "SOFTWARE\\Test", 0, "REG_SZ", 0, Win::KEY_ALL_ACCESS,
                                   nullptr, &key, nullptr),
              Win::ERROR_SUCCESS);
    ASSERT_EQ(Win::RegSetValueExA(key, "Name", 0, Win::REG_SZ, reinterpret_cast<const unsigned char*>("ab"), 2),
              Win::ERROR_SUCCESS);
    const std::filesystem::path path = std::filesystem::path(folder.path()) / "Registry" / "registry.json";
    nlohmann::json store;
    std::ifstream(path) >> store;
    // "1z" and "zz" hold non-hexadecimal characters, and "abc" has an odd length.
    for (const char* data : {"1z", "zz", "abc"}) {
        SCOPED_TRACE(data);
        for (auto& entry : store)
            entry["name"]["data"] = data;
        // The file is rewritten before each query, so each query has to read the store afresh to
        // see the bad text.
        std::ofstream(path, std::ios::trunc) << store.dump();
        Win::DWORD size = 0;
        EXPECT_EQ(Win::RegQueryValueExA(key, "Name", nullptr, nullptr, nullptr, &size), Win::ERROR_INVALID_DATA);
    }
    Win::RegCloseKey(key);
}

}  // namespace
