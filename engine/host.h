// What the engine needs from the program around it. The game window implements it; the
// command-line tool and the tests supply their own.
#pragma once

#include <string>

namespace cw {

// Message-box styles and results.
inline constexpr int kMbOk = 0;
inline constexpr int kMbYesNo = 4;
inline constexpr int kMbQuestion = 32;
inline constexpr int kMbExclamation = 48;
inline constexpr int kMbInformation = 64;
inline constexpr int kMbYesNoQuestion = kMbYesNo | kMbQuestion;  // 36
inline constexpr int kIdOk = 1;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

class EngineHost {
 public:
  virtual ~EngineHost() = default;

  // Lets pending window events run; called at every search level and for every cell shown.
  virtual void DoEvents() {}
  // True once the program is closing: long computations then wind up without finishing.
  virtual bool Cancelled() const { return false; }
  // Shows one cell of the board (see Engine::ShowGrid for the meaning of the flags).
  virtual void ShowCell(int /*x*/, int /*y*/, int /*value*/, bool /*given*/, bool /*showVal*/,
                        bool /*colourCell*/, bool /*showDiff*/) {}
  // Called as soon as a new game's number and level are known, before it is made.
  virtual void ShowGameLabel() {}
  // Shows a message or question (style kMbYesNoQuestion, kMbExclamation or kMbInformation)
  // and returns the button pressed (kIdOk, kIdYes or kIdNo).
  virtual int CentredMsgBox(const std::string& prompt, int style) = 0;
};

// A host that shows nothing and answers every question No.
class SilentHost : public EngineHost {
 public:
  int CentredMsgBox(const std::string&, int style) override {
    return (style & kMbYesNo) ? kIdNo : kIdOk;
  }
};

}  // namespace cw
