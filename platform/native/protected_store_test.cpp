/*
 * Checks the file store against a real temporary folder: what survives a reload, the file's
 * rights, and what damage or a failed write leaves behind. The last test covers how a world picks
 * its store. Reloads are imitated by building a second store, or a second world, on the same path.
 */
#include "platform/native/protected_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/world.h"

namespace native {
namespace {

class FileProtectedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's, so tests of this fixture don't share files.
    folder_ = std::filesystem::temp_directory_path() /
              ("dp_protected_store_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since TearDown would not have run
    // then.
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Nothing in the fixture creates "sub", so the first Flush has to make the parent folders.
  std::filesystem::path File() const { return folder_ / "sub" / "protected.json"; }

  std::filesystem::path folder_;
};

TEST_F(FileProtectedStoreTest, FlushedValuesSurviveARebuildAndTheFileIsUserOnly) {
  {
    // Ends with its scope, so the values read below can come only from the file.
    FileProtectedStore store(File());
    EXPECT_EQ(store.GetString("a"), std::nullopt);
    store.SetString("a", "secret");
    store.SetString("b", "other");
    store.DeleteKey("b");
    ASSERT_TRUE(store.Flush());
  }
  FileProtectedStore again(File());
  EXPECT_EQ(again.GetString("a"), "secret");
  EXPECT_EQ(again.GetString("b"), std::nullopt);
  struct stat info {};
  ASSERT_EQ(::stat(File().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, static_cast<unsigned>(S_IRUSR | S_IWUSR));
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

TEST_F(FileProtectedStoreTest, UnflushedChangesAreNotWritten) {
  FileProtectedStore store(File());
  store.SetString("a", "secret");
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(FileProtectedStoreTest, ACorruptFileLoadsEmptyAndIsSetAsideUserOnlyBeforeTheNextFlush) {
  {
    FileProtectedStore store(File());
    store.SetString("token", "secret");
    ASSERT_TRUE(store.Flush());
  }
  // Eight bytes of {"token":"secret"} leave {"token", which is readable but not valid JSON, so the
  // parse branch is taken.
  ASSERT_EQ(::truncate(File().c_str(), 8), 0);
  FileProtectedStore store(File());
  const std::string aside = File().string() + ".damaged";
  EXPECT_EQ(store.LoadError(),
            "protected store file is not a JSON object: " + File().string() + "; set aside as " + aside);
  EXPECT_EQ(store.GetString("token"), std::nullopt);
  struct stat info {};
  ASSERT_EQ(::stat(aside.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, 8);
  // The damaged copy may still hold part of a secret, so it must keep the narrow rights.
  EXPECT_EQ(info.st_mode & 0777, static_cast<unsigned>(S_IRUSR | S_IWUSR));
  store.SetString("a", "x");
  ASSERT_TRUE(store.Flush());
  // A successful Flush clears the load error, while the copy set aside stays on disk.
  EXPECT_TRUE(store.LoadError().empty());
  EXPECT_EQ(FileProtectedStore(File()).GetString("a"), "x");
  EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(FileProtectedStoreTest, AFlushThatCannotWriteReportsFailure) {
  // A folder where the file should be: the rename cannot replace it.
  std::filesystem::create_directories(File());
  FileProtectedStore store(File());
  store.SetString("a", "x");
  // The temporary file can be written; the step that fails is the rename, because a file can't
  // replace a folder.
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

TEST_F(FileProtectedStoreTest, AWorldsStoreIsAFileInItsDataFolderOrMemoryWithoutOne) {
  engine::WorldOptions options;
  options.persistent_data = folder_;
  {
    engine::World world(options);
    ProtectedStoreOf(world).SetString("k", "v");
    ASSERT_TRUE(ProtectedStoreOf(world).Flush());
  }
  EXPECT_TRUE(std::filesystem::exists(folder_ / "protected_store.json"));
  // Shares only the data folder with the first world, so the value must come from disk.
  engine::World restarted(options);
  EXPECT_EQ(ProtectedStoreOf(restarted).GetString("k"), "v");

  // Default options give no data folder, which selects the memory store; its Flush reports success
  // with nothing to write.
  engine::World bare;
  ProtectedStoreOf(bare).SetString("k", "v");
  EXPECT_TRUE(ProtectedStoreOf(bare).Flush());
  EXPECT_EQ(ProtectedStoreOf(bare).GetString("k"), "v");
}

}  // namespace
}  // namespace native
