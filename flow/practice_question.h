// The question asked before something turns a game into a practice game (coaching, auto pencil,
// a hint): a game that is one already asks nothing.
#pragma once

class QWidget;

namespace cw {

struct GameModel;

// Asks, over owner, "<firstLine> and you will not be able to record a best time. <question>";
// true when the player agrees or the game is a practice game already. Both lines are English,
// marked for translation in the context "PracticeQuestion".
bool AskPracticeGame(const GameModel& model, const char* firstLine, const char* question,
                     QWidget& owner);

}  // namespace cw
