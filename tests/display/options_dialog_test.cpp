// The options dialog: what it shows, what the colour and font dialogs change, and what Apply,
// OK, Cancel and Restore Defaults hand over.
#include "display/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "tests/common/named.h"
#include "tests/ui/fake_dialogs.h"

namespace cw {
namespace {

DisplaySettings Custom() {
  DisplaySettings custom;
  custom.GridColour = 0x123456;
  custom.GivenColour = 0x00FF00;
  custom.NumberFont = "DejaVu Serif";
  custom.NumberFollowsMouse = false;
  return custom;
}

bool Same(const DisplaySettings& a, const DisplaySettings& b) {
  return a.GridColour == b.GridColour && a.GivenColour == b.GivenColour &&
         a.NumberFont == b.NumberFont && a.NumberFollowsMouse == b.NumberFollowsMouse;
}

class OptionsDialogTest : public ::testing::Test {
 protected:
  template <class W>
  W* Child(const char* name) {
    W* child = Named<W>(dialog, name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  void Click(const char* name) { QTest::mouseClick(Child<QWidget>(name), Qt::LeftButton); }

  FakeDialogs dialogs;
  std::vector<DisplaySettings> applied;
  OptionsDialog dialog{Custom(), [this](const DisplaySettings& s) { applied.push_back(s); }};
};

TEST_F(OptionsDialogTest, OpensWithTheCurrentSettingsAndTheFontNameFollowedByABlank) {
  EXPECT_EQ(dialog.windowTitle(), "Options");
  EXPECT_EQ(Child<QLabel>("Number font")->text(), "DejaVu Serif ");
  EXPECT_FALSE(Child<QCheckBox>("Number follows mouse")->isChecked());
  EXPECT_EQ(Child<QFrame>("Given numbers colour")->palette().color(QPalette::Window),
            QColor(0, 0xFF, 0));
  EXPECT_EQ(Child<QFrame>("Grid colour")->palette().color(QPalette::Window),
            QColor(0x56, 0x34, 0x12));
  EXPECT_TRUE(Child<QPushButton>("OK")->isDefault());
  EXPECT_TRUE(Same(dialog.Edited(), Custom()));
}

struct ColourCase {
  const char* name;
  const char* swatch;
  int32_t chosen;
  int32_t grid, given;  // what the dialog then holds
};

class PickColourTest : public OptionsDialogTest,
                       public ::testing::WithParamInterface<ColourCase> {};

TEST_P(PickColourTest, TheChosenColourLandsOnItsSwatch) {
  dialogs.colour = GetParam().chosen;
  Click(GetParam().swatch);
  EXPECT_EQ(dialog.Edited().GridColour, GetParam().grid);
  EXPECT_EQ(dialog.Edited().GivenColour, GetParam().given);
  EXPECT_TRUE(applied.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Swatches, PickColourTest,
    ::testing::Values(ColourCase{"GridColour", "Grid colour", 0x0000FF, 0x0000FF, 0x00FF00},
                      ColourCase{"GridAcceptsWhite", "Grid colour", kWhite, kWhite, 0x00FF00},
                      ColourCase{"GivenColour", "Given numbers colour", 0xABCDEF, 0x123456,
                                 0xABCDEF},
                      ColourCase{"GivenWhiteBecomesNearWhite", "Given numbers colour", kWhite,
                                 0x123456, 0xFEFEFE}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(OptionsDialogTest, CancelledColourAndFontDialogsChangeNothing) {
  Click("Grid colour");
  Click("Given numbers colour");
  Click("Number font");
  EXPECT_EQ(dialogs.fontOffered, "DejaVu Serif");
  EXPECT_TRUE(Same(dialog.Edited(), Custom()));
}

TEST_F(OptionsDialogTest, AChosenFontIsShownWithATrailingBlankAndHandedOverWithout) {
  dialogs.font = "DejaVu Sans Mono";
  Click("Number font");
  EXPECT_EQ(Child<QLabel>("Number font")->text(), "DejaVu Sans Mono ");
  Click("Apply");
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].NumberFont, "DejaVu Sans Mono");
}

TEST_F(OptionsDialogTest, ApplyHandsOverAndStaysOpenOkHandsOverAndCloses) {
  dialog.show();
  Child<QCheckBox>("Number follows mouse")->setChecked(true);
  Click("Apply");
  EXPECT_TRUE(dialog.isVisible());
  Click("OK");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_TRUE(applied[0].NumberFollowsMouse);
  EXPECT_TRUE(Same(applied[1], applied[0]));
}

TEST_F(OptionsDialogTest, RestoreDefaultsThenCancelOrEscapeHandsOverNothing) {
  for (const bool escape : {false, true}) {
    dialog.show();
    Click("Restore Defaults");
    EXPECT_TRUE(Same(dialog.Edited(), DisplaySettings{}));
    EXPECT_EQ(Child<QLabel>("Number font")->text(), "Tahoma ");
    if (escape)
      QTest::keyClick(&dialog, Qt::Key_Escape);
    else
      Click("Cancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  EXPECT_TRUE(applied.empty());
}

}  // namespace
}  // namespace cw
