// The compiled help file the build puts beside the program.
#include <gtest/gtest.h>

#include <QFile>

namespace cw {
namespace {

TEST(HelpFileTest, TheBuildMadeACompiledHelpFileWithTheHelpPage) {
#ifndef CELLWRIGHT_HELP_FILE
  GTEST_SKIP() << "chmcmd was not found when the build was configured";
#else
  QFile help(QStringLiteral(CELLWRIGHT_HELP_FILE));
  ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << CELLWRIGHT_HELP_FILE;
  const QByteArray content = help.readAll();
  EXPECT_TRUE(content.startsWith("ITSF"));
  EXPECT_TRUE(content.contains("Cellwright Help"));
  EXPECT_TRUE(content.contains("/Sudoku.html"));
#endif
}

}  // namespace
}  // namespace cw
