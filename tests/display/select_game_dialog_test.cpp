// The select-game box: which keys and pastes it takes, when OK is enabled, what it returns.
#include "display/select_game_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/common/named.h"

namespace cw {
namespace {

class SelectGameDialogTest : public ::testing::Test {
 protected:
  SelectGameDialogTest() { dialog.show(); }
  QLineEdit* Text() { return Named<QLineEdit>(dialog, "Game number"); }
  QPushButton* Button(const char* name) { return Named<QPushButton>(dialog, name); }
  void Type(const QString& keys) { QTest::keyClicks(Text(), keys); }

  SelectGameDialog dialog;
};

TEST_F(SelectGameDialogTest, IsAFramelessLightYellowBoxWithItsTexts) {
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("Select a game to play"));
  EXPECT_TRUE(texts.contains("Enter a number from 1 to 9999999"));
  EXPECT_EQ(Button("OK")->text(), "&OK");
  EXPECT_EQ(Button("Cancel")->text(), "&Cancel");
  EXPECT_TRUE(Text()->text().isEmpty());
  EXPECT_FALSE(Button("OK")->isEnabled());
  // The four edge lines.
  const QImage picture = dialog.grab().toImage();
  const QRect edge = picture.rect();
  for (const QPoint corner :
       {edge.topLeft(), edge.topRight(), edge.bottomLeft(), edge.bottomRight()})
    EXPECT_EQ(picture.pixelColor(corner), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(edge.center().x(), 2), QColor(0xFF, 0xFF, 0xC0));
}

struct KeysCase {
  const char* name;
  const char* keys;
  bool selectAllFirst;  // after typing "1234567"
  const char* text;
  bool okEnabled;
};

class KeysTest : public SelectGameDialogTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeysTest, OnlyDigitsUpToSevenAreTaken) {
  if (GetParam().selectAllFirst) {
    Type("1234567");
    Text()->selectAll();
  }
  Type(GetParam().keys);
  EXPECT_EQ(Text()->text(), GetParam().text);
  EXPECT_EQ(Button("OK")->isEnabled(), GetParam().okEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, KeysTest,
    ::testing::Values(KeysCase{"LetterAndMinusRefused", "a-x+", false, "", false},
                      KeysCase{"DigitsAmongOthers", "4a2-", false, "42", true},
                      KeysCase{"ZeroAloneKeepsOkDisabled", "0", false, "0", false},
                      KeysCase{"ManyZerosKeepOkDisabled", "0000", false, "0000", false},
                      KeysCase{"LeadingZeros", "007", false, "007", true},
                      KeysCase{"EighthDigitRefused", "12345678", false, "1234567", true},
                      KeysCase{"SelectionReplaced", "9", true, "9", true},
                      KeysCase{"SelectionReplacedByLetterStays", "x", true, "1234567", true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SelectGameDialogTest, BackspaceDeletesAndAPasteOfOtherThanDigitsIsRefused) {
  Type("12");
  QTest::keyClick(Text(), Qt::Key_Backspace);
  EXPECT_EQ(Text()->text(), "1");
  for (const char* pasted : {"2x", "12345678", "-5"}) {
    QApplication::clipboard()->setText(pasted);
    Text()->paste();
    EXPECT_EQ(Text()->text(), "1") << pasted;
  }
  QApplication::clipboard()->setText("234");
  Text()->paste();
  EXPECT_EQ(Text()->text(), "1234");
}

TEST_F(SelectGameDialogTest, OkReturnsTheNumberCancelReturnsNothingEscapeIsIgnored) {
  Type("007");
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  Button("OK")->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.SelectedGame(), 7);

  SelectGameDialog again;
  again.show();
  QTest::keyClicks(Named<QLineEdit>(again, "Game number"), "9999999");
  Named<QPushButton>(again, "Cancel")->click();
  EXPECT_EQ(again.SelectedGame(), 0);
  EXPECT_EQ(again.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace cw
