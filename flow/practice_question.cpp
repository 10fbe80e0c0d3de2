#include "flow/practice_question.h"

#include <QCoreApplication>
#include <QString>

#include "play/game_model.h"
#include "ui/message_box.h"

namespace cw {

bool AskPracticeGame(const GameModel& model, const char* firstLine, const char* question,
                     QWidget& owner) {
  if (!model.bestTimeAllowed) return true;
  const QString prompt =
      QCoreApplication::translate("PracticeQuestion",
                                  "%1\nand you will not be able to record a best time.\n%2")
          .arg(QCoreApplication::translate("PracticeQuestion", firstLine),
               QCoreApplication::translate("PracticeQuestion", question));
  return ui::AskYesNo(prompt, &owner);
}

}  // namespace cw
