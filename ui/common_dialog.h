// The standard dialogs: file open and save, colour, font and printer. Callers go through
// Dialogs(), which tests may replace with their own answers.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QPrinter;
class QWidget;

namespace cw::ui {

class CommonDialog {
 public:
  virtual ~CommonDialog() = default;

  // The chosen file name, or nothing when cancelled. filter reads like
  // "Sudoku games (*.sud)".
  virtual std::optional<QString> OpenFileName(QWidget* owner, const QString& title,
                                              const QString& filter) = 0;
  virtual std::optional<QString> SaveFileName(QWidget* owner, const QString& title,
                                              const QString& filter) = 0;
  // Colours packed red + 256 * green + 65536 * blue.
  virtual std::optional<int32_t> ChooseColour(QWidget* owner, int32_t initial) = 0;
  // A font family name.
  virtual std::optional<QString> ChooseFont(QWidget* owner, const QString& initial) = 0;
  // Lets the player set up printer; false when cancelled.
  virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer) = 0;
};

// The dialogs in use: the Qt ones unless SetDialogs installed others.
CommonDialog& Dialogs();
// Installs dialogs that the caller keeps alive; null restores the Qt ones. For tests.
void SetDialogs(CommonDialog* dialogs);

}  // namespace cw::ui
