// Start-up into an empty Classic board, the command line, and the exit question.
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "cellwright/install_dirs.h"
#include "flow/help.h"
#include "window_fixture.h"

namespace cw {
namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, StartsWithAnEmptyClassicBoardAndNoGameCommands) {
  Store().setValue("Settings/Difficulty", "3");
  Store().setValue("Settings/GridColour", "255");
  MainWindow& w = Start();
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(w.objectName(), "frmSuDoku");
  EXPECT_EQ(w.windowTitle(), "Cellwright V2.1.0");
  EXPECT_EQ(w.engine.m_GameType, kClassic);
  EXPECT_EQ(w.board().lblNum.size(), 81u);
  for (const auto& cell : w.board().lblNum) {
    EXPECT_TRUE(cell->Caption().isEmpty());
    EXPECT_EQ(cell->BackColor(), kWhite);
  }
  EXPECT_EQ(w.board().linVert[0].BorderColor(), 255);
  EXPECT_EQ(w.engine.SelectedLevel, 3);
  EXPECT_EQ(w.engine.CurrentLevel, 3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.menus.mnuLevel[i]->isChecked(), i == 3);
  EXPECT_TRUE(w.menus.mnuClassic->isChecked());
  EXPECT_FALSE(w.menus.mnuSuper->isChecked());
  EXPECT_FALSE(w.play.GameInProgress);
  EXPECT_EQ(w.HelpFile(), "Sudoku.chm");
  EXPECT_EQ(w.form->picHidden2.Width(), w.form->picPrint.Width());

  for (QAction* item : {w.menus.mnuSave, w.menus.mnuRestart, w.menus.mnuCoaching,
                        w.menus.mnuAutoPencil, w.menus.mnuClearPencil, w.menus.mnuClearSolution})
    EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
  EXPECT_FALSE(w.form->cmdPause->isEnabled());
  EXPECT_FALSE(w.form->cmdRestore->isEnabled());
  EXPECT_FALSE(w.tmrShowTime->Enabled());
  EXPECT_TRUE(w.form->cmdStart->isEnabled());
  EXPECT_TRUE(w.menus.mnuGame->menuAction()->isEnabled());
  EXPECT_TRUE(w.menus.mnuLevelTop->menuAction()->isEnabled());
  EXPECT_EQ(w.form->cmdRestore->text(), "Show Solution");
}

TEST_F(StartupTest, TheMenusCarryTheirCaptionsInOrder) {
  MainWindow& w = Start();
  auto captions = [](QMenu* menu) {
    QStringList texts;
    for (QAction* item : menu->actions()) texts << (item->isSeparator() ? "-" : item->text());
    return texts.join(",");
  };
  EXPECT_EQ(w.menus.mnuGame->title(), "&Game");
  EXPECT_EQ(captions(w.menus.mnuGame),
            "&New Game,&Restart Game,Select &Game...,-,&Enter Puzzle,&Clear Solution,-,"
            "&Save Game...,&Load Game...,-,Save as &Image...,-,&Best Times...,-,&Print...,"
            "E&xit");
  EXPECT_EQ(captions(w.menus.mnuLevelTop),
            "Classic (9x9),Super (16x16),-,&Very Easy,&Easy,&Medium,&Hard,&Devious");
  EXPECT_EQ(captions(w.menus.mnuOptionsTop),
            "&Coaching Mode,&Auto Pencil,-,Clear &Pencil Marks,-,&Options");
  EXPECT_EQ(captions(w.menus.mnuHelp), "&Instructions,-,&About...");
}

TEST_F(StartupTest, AStoredSuperGameStillStartsClassic) {
  Store().setValue("Settings/Difficulty", "4");
  MainWindow& w = Start();
  w.menus.mnuSuper->trigger();
  EXPECT_EQ(w.engine.m_GameType, kSuper);
  answers = {kIdYes};
  w.menus.mnuExit->trigger();
  Start();
  EXPECT_EQ(window->engine.m_GameType, kClassic);
  EXPECT_TRUE(window->menus.mnuLevel[4]->isChecked());
}

TEST(CommandLineTest, TheWholeLineWithoutQuotesIsOneFileName) {
  EXPECT_EQ(CommandLineFileName("\"C:\\My Games\\first.sud\""), "C:\\My Games\\first.sud");
  EXPECT_EQ(CommandLineFileName("\"a.sud\" \"b.sud\""), "a.sud b.sud");
  EXPECT_EQ(CommandLineFileName("plain.sud"), "plain.sud");
}

TEST_F(StartupTest, ACommandLineFileThatCannotBeLoadedIsReportedAndLeavesNoGame) {
  MainWindow& w = Start("\"/no such folder/two words.sud\"");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].text.startsWith("Error loading file: ")) << asked[0].text.toStdString();
  EXPECT_GT(asked[0].text.size(), QString("Error loading file: ").size());
  EXPECT_EQ(asked[0].style, kMbExclamation);
  EXPECT_FALSE(w.play.GameInProgress);
  EXPECT_TRUE(w.isEnabled());
}

enum class CloseBy { kCloseBox, kExitButton, kExitMenu };

class ExitTest : public WindowTest, public ::testing::WithParamInterface<CloseBy> {
 protected:
  void Close(MainWindow& w) {
    switch (GetParam()) {
      case CloseBy::kCloseBox:
        w.close();
        break;
      case CloseBy::kExitButton:
        w.form->cmdExit->click();
        break;
      case CloseBy::kExitMenu:
        w.menus.mnuExit->trigger();
        break;
    }
  }
};

TEST_P(ExitTest, NoKeepsEverythingAsItWas) {
  MainWindow& w = Start();
  w.play.GameInProgress = true;
  w.play.Paused = true;
  w.play.StartTime = 46000.25;
  w.ChooseLevel(2);
  w.EnableCommands(false);
  answers = {kIdNo};
  Close(w);
  EXPECT_EQ(Questions(), QStringList{"Exit Cellwright?"});
  EXPECT_EQ(asked[0].style, kMbYesNoQuestion);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.Cancelled());
  EXPECT_TRUE(w.play.GameInProgress);
  EXPECT_TRUE(w.play.Paused);
  EXPECT_EQ(w.play.StartTime, 46000.25);
  EXPECT_TRUE(w.tmrShowTime->Enabled());
  EXPECT_TRUE(Store().allKeys().isEmpty());
}

TEST_P(ExitTest, YesSavesTheSettingsAndCloses) {
  MainWindow& w = Start();
  w.ChooseLevel(4);
  w.bestTimes.BestNames[1][4][0] = "Ada";
  answers = {kIdYes};
  Close(w);
  EXPECT_EQ(Questions(), QStringList{"Exit Cellwright?"});
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.Cancelled());
  EXPECT_EQ(Store().value("Settings/Difficulty").toString(), "4");
  EXPECT_EQ(Store().value("BestTimes/NameSuper4").toString(), "Ada");
  EXPECT_EQ(Store().allKeys().size(), 105);
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitTest,
                         ::testing::Values(CloseBy::kCloseBox, CloseBy::kExitButton,
                                           CloseBy::kExitMenu));

TEST_F(StartupTest, AQuestionAskedFromADialogIsCentredOverTheDialog) {
  MainWindow& w = Start();
  QDialog dialog(&w);
  QTimer::singleShot(0, &dialog, [&] {
    answers = {kIdYes};
    w.CentredMsgBox("Reset all scores and names?", kMbYesNoQuestion);
    dialog.accept();
  });
  dialog.exec();
  w.CentredMsgBox("Error placing number", kMbExclamation);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].owner, &dialog);
  EXPECT_EQ(asked[1].owner, &w);
}

bool Touch(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly);
}

TEST(HelpTest, TheHelpFileLiesInTheProgramsFolder) {
  const QString path = HelpFilePath(kHelpFileName);
  EXPECT_TRUE(path.endsWith("/Sudoku.chm"));
  EXPECT_EQ(QFileInfo(path).absolutePath(), QCoreApplication::applicationDirPath());
}

TEST(HelpTest, TheShippedPageStandsInForAMissingHelpFile) {
  QTemporaryDir folder;
  const QString page = folder.filePath("Manual.html"), help = folder.filePath("Manual.chm");
  // Nothing there: the help file's own name is opened, and failing to open it says nothing.
  EXPECT_EQ(HelpFileToOpen(help), help);
  ASSERT_TRUE(Touch(page));
  EXPECT_EQ(HelpFileToOpen(help), page);
  ASSERT_TRUE(Touch(help));
  EXPECT_EQ(HelpFileToOpen(help), help);
}

TEST(HelpTest, AnInstalledProgramFindsTheHelpInItsDataFolderUnlessItLiesBesideIt) {
  const QDir programs(QCoreApplication::applicationDirPath());
  const QDir data(programs.filePath(kDataFolderFromPrograms));
  const QString help = "HelpLookupProbe.chm", name = "HelpLookupProbe.html";
  const QString installed = data.filePath(name), beside = programs.filePath(name);
  ASSERT_TRUE(QDir().mkpath(data.path()));
  ASSERT_TRUE(Touch(installed));
  EXPECT_EQ(QFileInfo(HelpFileToOpen(help)).canonicalFilePath(),
            QFileInfo(installed).canonicalFilePath());
  ASSERT_TRUE(Touch(beside));
  EXPECT_EQ(HelpFileToOpen(help), beside);
  QFile::remove(installed);
  QFile::remove(beside);
}

}  // namespace
}  // namespace cw
