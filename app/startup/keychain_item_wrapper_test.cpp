/*
 * Two wrappers over one preferences object read, write and reset in turn, with the save count
 * checked after each change.
 */
#include "app/startup/keychain_item_wrapper.h"

#include <gtest/gtest.h>

namespace startup {
namespace {

TEST(KeychainItemWrapper, WrappersOfOneServiceShareTheValueUntilReset) {
  engine::Preferences preferences;
  KeychainItemWrapper first(preferences, "id", "service", "group");
  // Differs from the first in identifier and access group, so the shared value can only come from
  // the service name.
  KeychainItemWrapper second(preferences, "other id", "service", "");
  EXPECT_EQ(first.GetValue(), "");

  first.SetValue("secret-less text");
  EXPECT_EQ(second.GetValue(), "secret-less text");
  // One SetValue makes one save; the reads add none.
  EXPECT_EQ(preferences.SaveCount(), 1);

  second.Reset();
  EXPECT_EQ(first.GetValue(), "");
  EXPECT_FALSE(preferences.HasKey("service"));
  EXPECT_EQ(preferences.SaveCount(), 2);
}

}  // namespace
}  // namespace startup
