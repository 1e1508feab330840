/*
 * Checks the counting windows, the kept lengths and the stored files, then the manager inside an
 * engine world. Separate app runs are imitated by making several storages over one folder with
 * different session and day numbers; they share nothing but the files, so counts pass between them
 * only through Save and Load.
 */
#include "services/counter_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/atomic_file.h"
#include "platform/engine/world.h"
#include "services/counter_manager.h"
#include "services/remote_actions_test_support.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {
namespace {

class CounterStorageTest : public ::testing::Test {
 protected:
  // Does not load: a test calls Load itself when it wants the counts of an earlier run.
  CounterStorage Make(int32_t session, int64_t day) { return CounterStorage(console, folder, session, day); }

  engine::Console console;
  std::filesystem::path folder = testing_support::FreshFolder("dp_counters");
};

TEST_F(CounterStorageTest, WindowsAddUpFromTheNewestEntryUntilTheFirstOneTooFarBack) {
  CounterStorage yesterday = Make(1, 100);
  yesterday.StoreEvent("win");
  yesterday.StoreEvent("win");
  ASSERT_TRUE(yesterday.Save());

  CounterStorage today = Make(2, 101);
  today.Load();
  for (int i = 0; i < 3; ++i) today.StoreEvent("win");
  EXPECT_EQ(today.CountEventsOverDays("win", 0), 3);
  // Today is 101, so window 1 starts at day 100 and adds yesterday's 2 to today's 3.
  EXPECT_EQ(today.CountEventsOverDays("win", 1), 5);
  EXPECT_EQ(today.CountEventsOverSessions("win", 0), 3);
  // Session 2 minus 3 gives a start of -1, before the first session; a window longer than the
  // history just takes everything.
  EXPECT_EQ(today.CountEventsOverSessions("win", 3), 5);
  EXPECT_EQ(today.CountEventsOverDays("win", -1), 0);
  EXPECT_EQ(today.CountEventsOverDays("never", 5), 0);
  EXPECT_EQ(today.CountActionsOverDays(7, 5), 0);
  ASSERT_TRUE(today.Save());

  // A clock set back by a day: the earlier day goes in front; the query stops at the first entry too far back.
  CounterStorage back = Make(3, 100);
  back.Load();
  back.StoreEvent("win");
  ASSERT_TRUE(back.Save());
  back.Load();
  // The loaded front entry is day 101, so the hit on day 100 opens a new entry instead of joining
  // the older one for the same day.
  EXPECT_EQ(back.Events().at("win").days, (std::vector<Counter>{{100, 1}, {101, 3}, {100, 2}}));
  // The window starts at day 100 and none of the three entries lies before it, so all are added,
  // including the later day 101.
  EXPECT_EQ(back.CountEventsOverDays("win", 0), 1 + 3 + 2);
  // Sessions were not set back: session 3 is in front with 1, and session 2 ends the sum.
  EXPECT_EQ(back.CountEventsOverSessions("win", 0), 1);
}

TEST_F(CounterStorageTest, KeepsAtMostOneHundredDaysAndTenSessions) {
  // Frames 0 to 100 make 101 runs, one more than the days kept, so day 0 drops out and day 1
  // becomes the oldest; of the sessions 91 to 100 remain.
  for (int64_t frame = 0; frame <= 100; ++frame) {
    CounterStorage storage = Make(static_cast<int32_t>(frame), frame);
    storage.Load();
    storage.StoreAction(42);
    ASSERT_TRUE(storage.Save());
  }
  CounterStorage storage = Make(100, 100);
  storage.Load();
  const CounterHolder& holder = storage.Actions().at(42);
  ASSERT_EQ(holder.days->size(), 100u);
  EXPECT_EQ(holder.days->back().timeFrameValue, 1);
  ASSERT_EQ(holder.sessions->size(), 10u);
  EXPECT_EQ(holder.sessions->back().timeFrameValue, 91);
  // The window reaches back to -900, but the dropped day is gone for good: 100 entries of 1 each
  // are left.
  EXPECT_EQ(storage.CountActionsOverDays(42, 1000), 100);
}

TEST_F(CounterStorageTest, FilesRoundTripThroughATemporaryNameAndDamagedFilesReadAsEmpty) {
  CounterStorage storage = Make(4, 20000);
  storage.StoreEvent("match_won");
  // A name with multi-byte characters and a negative action id are ordinary keys and must come
  // back unchanged.
  storage.StoreEvent("ünïcode name");
  storage.StoreAction(-3);
  ASSERT_TRUE(storage.Save());
  // Only the two final names may be left in the folder after a save; a leftover temporary file
  // would fail here.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == CounterStorage::kActionsFileName || name == CounterStorage::kEventsFileName) << name;
  }
  CounterStorage loaded = Make(4, 20000);
  loaded.Load();
  EXPECT_EQ(loaded.Events(), storage.Events());
  EXPECT_EQ(loaded.Actions(), storage.Actions());

  // Cutting the last byte removes the end record, and an added byte leaves data behind it; the
  // action stream fails on its class name.
  const std::string good = WriteEventCounters(storage.Events());
  // clang-format off
  const std::string damaged[] = {
      "", "not a stream", good.substr(0, good.size() - 1), good + "x",
      WriteActionCounters(storage.Actions()),  // the other file's shape
  };
  // clang-format on
  for (const std::string& bytes : damaged) EXPECT_FALSE(ReadEventCounters(bytes).has_value());
  // A list longer than the bytes left, or one beyond the kept length, is refused before anything is reserved.
  EventCounters too_many;
  // The writer does not check list lengths, so it can produce the 101 entries that the reader has
  // to refuse.
  too_many["e"].days = std::vector<Counter>(CounterHolder::kMaxDays + 1, Counter{1, 1});
  EXPECT_FALSE(ReadEventCounters(WriteEventCounters(too_many)).has_value());
  std::string huge = good;
  const size_t count_at = good.find("EventCounterHolder") - 4 - 1 - 4;
  huge[count_at + 3] = '\x7f';
  EXPECT_FALSE(ReadEventCounters(huge).has_value());

  // Twenty bytes end inside the library id: 17 for the header, 1 for the tag and 2 of the id's 4.
  ASSERT_TRUE(core::WriteFileAtomically(loaded.EventsFilePath(), good.substr(0, 20)));
  CounterStorage after_damage = Make(5, 20001);
  after_damage.Load();
  EXPECT_TRUE(after_damage.Events().empty());
  // Each file is judged on its own, so damaged events do not cost the actions.
  EXPECT_EQ(after_damage.Actions(), storage.Actions());
  // The fixture's console is shared by all storages of this test, so this also shows that the
  // earlier loads gave no warning.
  EXPECT_EQ(console.WarningCount(), 1u);

  // A folder where the file belongs cannot be read: empty, with a warning, and nothing thrown.
  std::filesystem::remove(loaded.ActionsFilePath());
  // The path exists, so this is not taken for a missing file; the read itself has to fail.
  std::filesystem::create_directories(loaded.ActionsFilePath());
  CounterStorage unreadable = Make(5, 20001);
  ASSERT_NO_THROW(unreadable.Load());
  EXPECT_TRUE(unreadable.Actions().empty());
  EXPECT_TRUE(console.Contains(engine::LogType::kWarning, "could not read counters"));
}

TEST(CounterManagerTest, CountsEverySinkEventAnswersWithConsoleLinesAndSavesOnPause) {
  const std::filesystem::path folder = testing_support::FreshFolder("dp_counter_manager");
  engine::WorldOptions options;
  options.persistent_data = folder;
  engine::World world(options);
  telemetry::Analytics::Initialize(world);
  // Watch calls shared_from_this, which throws unless a shared_ptr owns the manager.
  auto manager = std::make_shared<CounterManager>(world, 7);
  // Both files missing: nothing written to the console.
  EXPECT_EQ(world.GetConsole().WarningCount() + world.GetConsole().ErrorCount(), 0u);
  manager->Watch();
  telemetry::Analytics::SendEvent(world, "shop_opened");
  telemetry::Analytics::SendEvent(world, "shop_opened");
  manager->CountAction(12);
  EXPECT_EQ(manager->GetEventCountForSessions("shop_opened", 0), 2);
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kLog,
                                          "remote-actions event counter [shop_opened]: 2 over 0 sessions"));
  EXPECT_EQ(manager->GetEventCountForDays("unseen", 3), 0);
  EXPECT_TRUE(
      world.GetConsole().Contains(engine::LogType::kLog, "remote-actions event counter [unseen]: 0 over 3 days"));
  EXPECT_EQ(manager->GetActionCountForDays(12, 0), 1);
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kLog, "remote-actions action counter [12]: 1 over 0 days"));

  // The app goes to the background and is killed there: the counts are already on disk.
  world.RunFrame(0.016f);
  world.SetApplicationPause(true);
  // The day passed is 0, the count of an event that was not sent. It has no effect here, because
  // Load does not use the day and the stored lists are compared directly.
  CounterStorage reread(world.GetConsole(), folder, 7, manager->Storage().CountEventsOverDays("x", 0));
  reread.Load();
  EXPECT_EQ(reread.Events(), manager->Storage().Events());
  EXPECT_EQ(reread.Actions(), manager->Storage().Actions());

  manager->UnWatch();
  telemetry::Analytics::SendEvent(world, "shop_opened");
  // The third event arrives after UnWatch, so the count stays at 2.
  EXPECT_EQ(manager->Storage().CountEventsOverSessions("shop_opened", 0), 2);
}

}  // namespace
}  // namespace services
