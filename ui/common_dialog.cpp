#include "ui/common_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QRegularExpression>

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
    QFileDialog dialog(owner, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the filter's, before the dialog asks whether to
    // replace an existing file of that name.
    dialog.setDefaultSuffix(FilterSuffix(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Chosen(dialog.selectedFiles().front());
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
  // "sud" for the filter "Sudoku puzzles (*.sud)"; empty when the filter names no extension.
  static QString FilterSuffix(const QString& filter) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
  }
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
