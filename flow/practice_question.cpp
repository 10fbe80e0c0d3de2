#include "flow/practice_question.h"

#include <QString>

#include "play/game_model.h"
#include "ui/message_box.h"

namespace cw {

bool AskPracticeGame(const GameModel& model, const char* firstLine, const char* question,
                     QWidget& owner) {
  if (!model.bestTimeAllowed) return true;
  const QString prompt = QString::fromUtf8(firstLine) +
                         "\nand you will not be able to record a best time.\n" +
                         QString::fromUtf8(question);
  return ui::CentredMsgBox(prompt, kMbYesNoQuestion, &owner) == kIdYes;
}

}  // namespace cw
