// The main of every GUI test program: an offscreen QApplication, and a settings store in a
// temporary folder so that no test reads or writes the user's own settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#if defined(__SANITIZE_THREAD__)
// Qt is not built with ThreadSanitizer and synchronises on futexes the sanitizer cannot see, so
// the memory its own threads (Qt Gui's image pool) hand over would read as races. Only accesses
// made by our instrumented code are checked: the puzzle maker's worker and the window's thread.
extern "C" const char* __tsan_default_options() {
  return "ignore_noninstrumented_modules=1";
}
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir configFolder;
  if (!configFolder.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", configFolder.path().toUtf8());
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configFolder.path());

  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
