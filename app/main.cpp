// The game's executable: shows the main window and runs until it closes.
#include <QApplication>
#include <QStringList>

#include "display/fonts.h"
#include "flow/main_window.h"
#include "ui/app_info.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(cw::ui::AppInfo::Title);
  QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                          .arg(cw::ui::AppInfo::Major)
                                          .arg(cw::ui::AppInfo::Minor)
                                          .arg(cw::ui::AppInfo::Revision));

  cw::LoadBoardFonts();

  // Everything after the program's name is one file name.
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();

  cw::MainWindow window;
  window.Load(arguments.join(QLatin1Char(' ')));
  return QApplication::exec();
}
