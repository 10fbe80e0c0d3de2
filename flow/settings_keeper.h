// The values kept between runs, read when the window loads and written when it closes, with
// every fault of the store told to the player: nothing is lost without a word.
#pragma once

#include <QString>

#include "display/display_settings.h"
#include "play/best_times.h"

class QWidget;

namespace cw {

class SettingsKeeper {
 public:
  // window must outlive the keeper; messages are shown over it.
  explicit SettingsKeeper(QWidget& window) : window_(window) {}

  // Reads the store. A store that cannot be understood is copied beside itself, its readable
  // values are used and the rest take their defaults.
  void Read(int& selectedLevel, BestTimesTable& bestTimes, DisplaySettings& display);
  // Tells the player once what went wrong in Read, if anything; called when the window is on
  // screen, so that the message shows over it.
  void TellReadFault();
  // Writes every value (a clean store after an unreadable one). False, after telling the player
  // why and where, when the values could not be kept.
  bool Write(int selectedLevel, const BestTimesTable& bestTimes, const DisplaySettings& display);

 private:
  void Tell(const QString& message);

  QWidget& window_;
  QString readFault_;
  bool writeClean_ = false;  // the store read was unreadable and a copy of it is kept
  bool keepOld_ = false;     // the store read was unreadable and could not be copied
};

}  // namespace cw
