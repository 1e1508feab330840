#include "platform/veskel/cluster/etcd_link_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veskel::cluster {
namespace {

TEST(EtcdLinkWatchTest, AnOutageIsToldWhenItBeginsAndEndsWithAReminderAtMostEveryPeriod) {
  int64_t now_ms = 0;
  std::vector<std::string> lines;
  EtcdLinkWatch watch(
      "http://etcd:2379",
      [&](NativeLogLevel level, const std::string& line) {
        EXPECT_EQ(level, NativeLogLevel::Warn);
        lines.push_back(line);
      },
      30000, [&] { return now_ms; });

  watch.Answered();
  EXPECT_TRUE(lines.empty()) << "nothing to tell while the link is up";
  // Two failures a second for 70 s: the loss, then a reminder at 30 s and at 60 s.
  for (now_ms = 1000; now_ms <= 71000; now_ms += 500) watch.Failed("connection refused");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "lost the etcd link to http://etcd:2379 (connection refused); retrying");
  EXPECT_EQ(lines[1], "the etcd link to http://etcd:2379 is still lost after 30 s (connection refused); retrying");
  EXPECT_NE(lines[2].find("after 60 s"), std::string::npos) << lines[2];
  EXPECT_TRUE(watch.Lost());

  watch.Answered();
  watch.Answered();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], "the etcd link to http://etcd:2379 is back after 70 s");
  EXPECT_FALSE(watch.Lost());

  // A new outage is told anew, its reminder counted from its own start.
  now_ms = 100000;
  watch.Failed("timed out");
  now_ms = 129999;
  watch.Failed("timed out");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], "lost the etcd link to http://etcd:2379 (timed out); retrying");
}

}  // namespace
}  // namespace veskel::cluster
