// Replacing a file whole: what is not a plain file is never replaced, a link keeps pointing at
// the file it names, and temporaries left by killed saves go with the next save.
#include "ui/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace cw::ui {
namespace {

class ReplaceWholeFileTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return folder.filePath(name); }
  QStringList Names() const {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }
  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
  QString error;
};

TEST_F(ReplaceWholeFileTest, APipeIsRefusedAndLeftAsItWas) {
  ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(Path("pipe"), Path("link-to-pipe")));
  for (const char* name : {"pipe", "link-to-pipe"}) {
    EXPECT_FALSE(ReplaceWholeFile(Path(name), "data", error)) << name;
    EXPECT_TRUE(error.contains("not a plain file")) << error.toStdString();
  }
  struct stat pipe {};
  ASSERT_EQ(lstat(QFile::encodeName(Path("pipe")).constData(), &pipe), 0);
  EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
  EXPECT_EQ(Names(), QStringList({"link-to-pipe", "pipe"}));
}

TEST_F(ReplaceWholeFileTest, ALinkStaysALinkAndTheFileItNamesKeepsItsPermissions) {
  ASSERT_TRUE(ReplaceWholeFile(Path("game.sud"), "old", error)) << error.toStdString();
  const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
  ASSERT_TRUE(QFile::setPermissions(Path("game.sud"), own));
  ASSERT_TRUE(QFile::link(Path("game.sud"), Path("link.sud")));
  ASSERT_TRUE(ReplaceWholeFile(Path("link.sud"), "new", error)) << error.toStdString();
  EXPECT_TRUE(QFileInfo(Path("link.sud")).isSymLink());
  EXPECT_EQ(Contents(Path("game.sud")), "new");
  // Owner, group and others; the "user" bits depend on who runs the test.
  constexpr int kOwnerGroupOther = 0xF0FF;
  EXPECT_EQ(QFile::permissions(Path("game.sud")).toInt() & kOwnerGroupOther, own.toInt());
  EXPECT_EQ(Names(), QStringList({"game.sud", "link.sud"}));
}

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(ReplaceWholeFileTest, TheNextSaveRemovesTemporariesOfEndedSavesOnly) {
  const QString ended = QString(".game.sud.cellwright-tmp-%1").arg(EndedProcess());
  const QString running = QString(".game.sud.cellwright-tmp-%1").arg(getppid());
  for (const QString& name : {ended, running, QString(".other.sud.cellwright-tmp-1")}) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(ReplaceWholeFile(Path("game.sud"), "saved", error)) << error.toStdString();
  EXPECT_EQ(Names(), QStringList({running, ".other.sud.cellwright-tmp-1", "game.sud"}));
  EXPECT_EQ(Contents(Path("game.sud")), "saved");
}

}  // namespace
}  // namespace cw::ui
