// Standard dialogs answered by the test: each answer is set beforehand, and the dialogs stay
// installed for the test's lifetime.
#pragma once

#include <QPrinter>
#include <functional>

#include "ui/common_dialog.h"

namespace cw {

class FakeDialogs : public ui::CommonDialog {
 public:
  FakeDialogs() { ui::SetDialogs(this); }
  ~FakeDialogs() override { ui::SetDialogs(nullptr); }

  std::optional<QString> OpenFileName(QWidget*, const QString&, const QString&) override {
    return fileName;
  }
  std::optional<QString> SaveFileName(QWidget*, const QString&, const QString& filter) override {
    saveFilter = filter;
    return fileName;
  }
  std::optional<int32_t> ChooseColour(QWidget*, int32_t initial) override {
    colourOffered = initial;
    return colour;
  }
  std::optional<QString> ChooseFont(QWidget*, const QString& initial) override {
    fontOffered = initial;
    return font;
  }
  bool ChoosePrinter(QWidget*, QPrinter& printer) override {
    if (printTo.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
  }

  // The answers: nothing means the player cancelled.
  std::optional<QString> fileName;
  std::optional<int32_t> colour;
  std::optional<QString> font;
  QString printTo;  // a PDF file; empty cancels the printer dialog
  // What the program offered.
  QString saveFilter;
  int32_t colourOffered = -1;
  QString fontOffered;
};

}  // namespace cw
