#include "ui/common_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>

#include "ui/colour.h"

namespace cw::ui {
namespace {

class QtDialogs : public CommonDialog {
 public:
  std::optional<QString> OpenFileName(QWidget* owner, const QString& title,
                                      const QString& filter) override {
    return Chosen(QFileDialog::getOpenFileName(owner, title, QString(), filter));
  }
  std::optional<QString> SaveFileName(QWidget* owner, const QString& title,
                                      const QString& filter) override {
    return Chosen(QFileDialog::getSaveFileName(owner, title, QString(), filter));
  }
  std::optional<int32_t> ChooseColour(QWidget* owner, int32_t initial) override {
    const QColor colour = QColorDialog::getColor(ToQColor(initial), owner);
    if (!colour.isValid()) return std::nullopt;
    return FromQColor(colour);
  }
  std::optional<QString> ChooseFont(QWidget* owner, const QString& initial) override {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, QFont(initial), owner);
    if (!ok) return std::nullopt;
    return font.family();
  }
  bool ChoosePrinter(QWidget* owner, QPrinter& printer) override {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
  }

 private:
  static std::optional<QString> Chosen(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    return name;
  }
};

CommonDialog*& Installed() {
  static CommonDialog* installed = nullptr;
  return installed;
}

}  // namespace

CommonDialog& Dialogs() {
  static QtDialogs qtDialogs;
  return Installed() ? *Installed() : qtDialogs;
}

void SetDialogs(CommonDialog* dialogs) {
  Installed() = dialogs;
}

}  // namespace cw::ui
