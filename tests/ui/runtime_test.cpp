// The clock in days, as saved games and elapsed times use it.
#include "ui/runtime.h"

#include <gtest/gtest.h>

namespace cw::ui {
namespace {

TEST(NowTest, CountsDaysFromTheEndOf1899ToTheWholeSecond) {
  EXPECT_DOUBLE_EQ(DaysFromDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
  EXPECT_DOUBLE_EQ(DaysFromDateTime(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
  EXPECT_DOUBLE_EQ(DaysFromDateTime(QDateTime(QDate(2026, 1, 1), QTime(6, 0, 30, 999))),
                   DaysFromDateTime(QDateTime(QDate(2026, 1, 1), QTime(6, 0, 30))));
}

TEST(NowTest, ElapsedSecondsComeOutWholeAcrossMidnight) {
  QDateTime moment(QDate(2026, 12, 31), QTime(23, 59, 0));
  SetClock([&] { return moment; });
  const double start = Now();
  moment = moment.addSecs(75);
  const double elapsed = (Now() - start) * 86400;
  SetClock(nullptr);
  EXPECT_NEAR(elapsed, 75.0, 1e-4);
}

}  // namespace
}  // namespace cw::ui
