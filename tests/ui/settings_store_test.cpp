// The settings store keeps text exactly as saved, in a store of its own for these tests.
#include "ui/settings_store.h"

#include <gtest/gtest.h>

namespace cw::ui {
namespace {

TEST(SettingsStoreTest, KeepsTextBetweenStoresAndGivesTheDefaultForMissingKeys) {
  const QString awkward = "O'Brien, | the \"fast\" one ";
  {
    SettingsStore store;
    ASSERT_TRUE(store.Ok());
    store.Save("BestTimes", "NameSuper41", awkward);
    store.Save("Settings", "Difficulty", "3");
  }
  const SettingsStore store;
  EXPECT_EQ(store.Get("BestTimes", "NameSuper41", "Anonymous"), awkward);
  EXPECT_EQ(store.Get("Settings", "Difficulty", "0"), "3");
  EXPECT_EQ(store.Get("Settings", "NumberFont", "Tahoma"), "Tahoma");
  EXPECT_EQ(store.Get("BestTimes", "Difficulty", "none"), "none");
}

}  // namespace
}  // namespace cw::ui
