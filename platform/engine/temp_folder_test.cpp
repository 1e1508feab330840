/*
 * Runs one table of TMPDIR values through both functions, with a guard object setting the variable
 * for each row. The rows use a scratch folder holding one file, which is checked at the end to
 * show that the write check left it unchanged.
 */
#include "platform/engine/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets TMPDIR (or unsets it) for one case and puts back what the test process had.
class TmpdirSetting {
 public:
  explicit TmpdirSetting(const std::optional<std::string>& value) {
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    if (const char* before = std::getenv("TMPDIR")) before_ = before;
    if (value) {
      setenv("TMPDIR", value->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  ~TmpdirSetting() {
    if (before_) {
      setenv("TMPDIR", before_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  // A copy would put the old value back a second time, possibly over a later setting.
  TmpdirSetting(const TmpdirSetting&) = delete;
  TmpdirSetting& operator=(const TmpdirSetting&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST(TempFolder, AnEmptyTmpdirIsUnsetAndAnUnusableOneIsNamed) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path own = fs::path("/tmp") / ("dp-temp-folder-" + std::to_string(getpid()));
  // Clears what an earlier run with the same id may have left, which would upset the count of one
  // entry below.
  fs::remove_all(own);
  fs::create_directories(own);
  const fs::path file = own / "a-file";
  std::ofstream(file) << "kept";
  struct Case {
    const char* name;
    std::optional<std::string> tmpdir;
    fs::path folder;
    std::optional<std::string> problem;
  };
  const Case cases[] = {
      {"unset", std::nullopt, "/tmp", std::nullopt},
      {"empty", "", "/tmp", std::nullopt},
      {"a usable folder", own.string(), own, std::nullopt},
      {"missing", "/nonexistent", "/nonexistent", "TMPDIR=/nonexistent is not a folder"},
      {"a file", file.string(), file, "TMPDIR=" + file.string() + " is not a folder"},
      {"read-only", "/proc", "/proc", "TMPDIR=/proc cannot be written"},
  };
  for (const Case& c : cases) {
    // Lives for one pass of the loop, so TMPDIR is restored before the next row.
    const TmpdirSetting setting(c.tmpdir);
    EXPECT_EQ(TempFolder(), c.folder) << c.name;
    EXPECT_EQ(UnusableTempFolder(), c.problem) << c.name;
  }
  // The write check leaves nothing behind, and the file named as the folder is as it was.
  EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1);
  std::string kept;
  std::ifstream(file) >> kept;
  EXPECT_EQ(kept, "kept");
  fs::remove_all(own);
}

}  // namespace
}  // namespace engine
