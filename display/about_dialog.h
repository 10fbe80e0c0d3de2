// The About box frmAbout: the program's name and version, its icon, a link and the credits.
#pragma once

#include <QDialog>
#include <QString>

namespace cw {

// "About Cellwright V2.1.0", from the program's version record.
QString AboutCaption();

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  // address is shown as the link and opened with the default handler when clicked.
  explicit AboutDialog(const QString& address, QWidget* parent = nullptr);
};

}  // namespace cw
