/*
 * Checks the static lookups of FileTypeManager against a type added through one instance: the type
 * is found by search or by id only while that manager lives, extensions match without regard to
 * case while the type code must agree, and adding into group 5 fails because no such group exists.
 */
#include "host/io/FileTypeManager.h"

#include <gtest/gtest.h>

namespace {

TEST(FileTypeManagerTest, TypesAreKnownWhileTheirManagerLives)
{
    const FTM::FileType text("Text", "TXT", 'TEXT', '\?\?\?\?');
    EXPECT_EQ(FTM::FileTypeManager::SearchForType(text), FTM::UnknownType);
    FTM::TypeID id = FTM::UnknownType;
    {
        FTM::FileTypeManager manager("test");
        id = manager.AddType(text);
        EXPECT_NE(id, FTM::UnknownType);
        EXPECT_EQ(manager.AddType(text, 5), FTM::UnknownType) << "only the root group exists";
        EXPECT_EQ(FTM::FileTypeManager::SearchForType(FTM::FileType(nullptr, "txt", 'TEXT', 0)), id)
            << "extensions compare without case";
        EXPECT_EQ(FTM::FileTypeManager::SearchForType(FTM::FileType(nullptr, "txt", 'BINA', 0)), FTM::UnknownType);
        ASSERT_NE(FTM::FileTypeManager::GetType(id), nullptr);
        EXPECT_EQ(FTM::FileTypeManager::GetType(id)->GetDescription(), "Text");
    }
    EXPECT_EQ(FTM::FileTypeManager::GetType(id), nullptr);
    EXPECT_EQ(FTM::FileTypeManager::GetTypeCount(), 0);
}

}  // namespace
