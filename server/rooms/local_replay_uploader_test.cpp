/*
 * Checks the uploader against real files in a temporary folder that SetUp and TearDown clear
 * around each test.
 */
#include "server/rooms/local_replay_uploader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/atomic_file.h"

namespace server::rooms {
namespace {

namespace fs = std::filesystem;

class LocalReplayUploaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the path, so different tests running side by side do not
    // share a folder.
    root_ = fs::temp_directory_path() /
            ("dp_local_replay_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(LocalReplayUploaderTest, WritesIntoTheReplaysFolderAndReplaces) {
  LocalReplayUploader uploader(root_);
  const std::string path = uploader.Upload("1234.vrp", std::vector<uint8_t>{'o', 'l', 'd'});
  EXPECT_EQ(path, uploader.BuildReplayUrl("1234.vrp"));
  EXPECT_EQ(path, (root_ / "Replays" / "1234.vrp").string());
  uploader.Upload("1234.vrp", std::vector<uint8_t>{'n', 'e', 'w'});
  EXPECT_EQ(core::ReadWholeFile(path), "new");
}

TEST_F(LocalReplayUploaderTest, NamesThatLeaveTheFolderAreRefused) {
  LocalReplayUploader uploader(root_);
  // The last name needs its length of 3, or it would end at the NUL and become the acceptable name
  // "a".
  const std::vector<std::string> names = {"", ".", "..", "../x.vrp", "a/b.vrp", "a\\b.vrp", std::string("a\0b", 3)};
  for (const std::string& name : names) {
    EXPECT_THROW(uploader.Upload(name, {}), std::invalid_argument) << name;
  }
  // Seen from the Replays folder, "../x.vrp" would land exactly here.
  EXPECT_FALSE(fs::exists(root_ / "x.vrp"));
}

TEST_F(LocalReplayUploaderTest, FileSystemErrorsReachTheCaller) {
  fs::create_directories(root_);
  // A regular file takes the folder's place, so the upload must fail; which step throws, and with
  // what type, is left open.
  core::WriteFileAtomically(root_ / "Replays", "a file where the folder should be");
  LocalReplayUploader uploader(root_);
  EXPECT_ANY_THROW(uploader.Upload("1234.vrp", {}));
}

}  // namespace
}  // namespace server::rooms
