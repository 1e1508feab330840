/*
 * Runs ReadWholeFile against real paths: a table of path, bound and expected outcome, then a file
 * that needs several reads. Each test gets its own folder in the system's temporary directory,
 * filled before the test body and removed after it. The table also reads paths under /proc and
 * /dev, so it expects a system that has them.
 */
#include "platform/engine/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

using Status = WholeFile::Status;

class WholeFileRead : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("dp_whole_file_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short leaves its folder behind, and the name is the same on each run, so
    // old contents go first.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "folder");
    Write("ten", "0123456789");
    Write("empty", "");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  std::filesystem::path dir_;
};

TEST_F(WholeFileRead, AnswersTheFileOrWhyNotAndNeverThrows) {
  struct Case {
    std::filesystem::path path;
    size_t max_bytes;
    Status status;
    std::string bytes;
    std::string error;  // a part of the error line
  };
  // clang-format off
  const Case cases[] = {
      {dir_ / "ten", 100, Status::kRead, "0123456789", ""},
      {dir_ / "ten", 10, Status::kRead, "0123456789", ""},
      {dir_ / "empty", 0, Status::kRead, "", ""},
      {dir_ / "ten", 9, Status::kUnreadable, "", "ten is larger than 9 bytes"},
      {dir_ / "missing", 100, Status::kMissing, "", "missing does not exist"},
      {dir_ / "ten" / "below", 100, Status::kMissing, "", "does not exist"},
      {dir_ / "folder", 100, Status::kUnreadable, "", "folder is a folder"},
      // Opens, then every read fails (EIO), whoever runs the test.
      {"/proc/self/mem", 100, Status::kUnreadable, "", "/proc/self/mem cannot be read"},
      // Has no end: the bound stops it.
      {"/dev/zero", 1 << 20, Status::kUnreadable, "", "/dev/zero is larger than 1048576 bytes"},
  };
  // clang-format on
  for (const Case& c : cases) {
    WholeFile file;
    ASSERT_NO_THROW(file = ReadWholeFile(c.path, c.max_bytes)) << c.path;
    EXPECT_EQ(file.status, c.status) << c.path;
    EXPECT_EQ(file.Ok(), c.status == Status::kRead) << c.path;
    EXPECT_EQ(file.bytes, c.bytes) << c.path;
    if (c.error.empty()) {
      EXPECT_EQ(file.error, "") << c.path;
    } else {
      // The line begins with the full path, which depends on the temporary directory, so only a
      // part of it is compared.
      EXPECT_NE(file.error.find(c.error), std::string::npos) << c.path << ": " << file.error;
    }
  }
}

TEST_F(WholeFileRead, ReadsAFileLargerThanOneChunk) {
  // 204807 bytes: three full chunks of 65536 and a last one of 8199, so appending across chunks
  // and a short final read both take place.
  const std::string large(200 * 1024 + 7, 'x');
  Write("large", large);
  const WholeFile file = ReadWholeFile(dir_ / "large", large.size());
  ASSERT_TRUE(file.Ok()) << file.error;
  EXPECT_EQ(file.bytes, large);
  EXPECT_EQ(ReadWholeFile(dir_ / "large", large.size() - 1).status, Status::kUnreadable);
}

}  // namespace
}  // namespace engine
