#pragma once

// Temporary folders for the tests that write files, and real preferences and protected-store files for the
// account and seen-flag tests; Reopen rebuilds both from their files, as a
// restart of the app would.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "metagame/models/player.h"

namespace metagame {

// A fresh folder per test, removed afterwards.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("dp_metagame_models_" + std::string(test->test_suite_name()) + "_" + test->name());
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

class StorageFixture : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    Reopen();
  }

  void Reopen() {
    preferences_ = std::make_unique<engine::Preferences>(folder_ / "preferences.json");
    protected_store_ = std::make_unique<native::FileProtectedStore>(folder_ / "protected.json");
  }
  AccountStorage Storage() { return {*preferences_, *protected_store_}; }

  std::unique_ptr<engine::Preferences> preferences_;
  std::unique_ptr<native::FileProtectedStore> protected_store_;
};

}  // namespace metagame
