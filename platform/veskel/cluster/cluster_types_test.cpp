/*
 * Pins the accepting and refusing edges of route parsing and name checking with small tables of
 * literals.
 */
#include "platform/veskel/cluster/cluster_types.h"

#include <gtest/gtest.h>

namespace veskel::cluster {
namespace {

TEST(RouteTest, ParsesThreePartsAndPrintsThemBack) {
  const auto route = Route::Parse("metagame.matchmakingRemote.matchEnded");
  ASSERT_TRUE(route.has_value());
  EXPECT_EQ(*route, (Route{"metagame", "matchmakingRemote", "matchEnded"}));
  EXPECT_EQ(route->ToString(), "metagame.matchmakingRemote.matchEnded");
}

TEST(RouteTest, RefusesAnythingButThreeNonEmptyParts) {
  // The cases cover too few and too many dots, an empty part in each position, and a blank inside
  // or at the end.
  for (const char* bad : {"", "a", "a.b", "a.b.c.d", ".b.c", "a..c", "a.b.", "a.b c.d", "a.b.c\n"}) {
    EXPECT_FALSE(Route::Parse(bad).has_value()) << bad;
  }
}

TEST(NameTest, AcceptsSubjectAndKeySafeNamesOnly) {
  for (const char* good : {"game", "pod-7", "a_b", "host.example.org", "A9"}) EXPECT_TRUE(IsValidName(good)) << good;
  // '*' and '>' are NATS wildcards and '/' separates the parts of a record's key, so a name may
  // hold none of them.
  for (const char* bad : {"", ".a", "a.", "a..b", "a b", "a/b", "a*", "a>", "ä"}) {
    EXPECT_FALSE(IsValidName(bad)) << bad;
  }
  EXPECT_TRUE(IsValidName(std::string(128, 'a')));
  EXPECT_FALSE(IsValidName(std::string(129, 'a')));
}

}  // namespace
}  // namespace veskel::cluster
