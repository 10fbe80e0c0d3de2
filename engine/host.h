// What the engine needs from the program around it. The game window implements it; the
// command-line tool and the tests supply their own.
#pragma once

namespace cw {

class EngineHost {
 public:
  virtual ~EngineHost() = default;

  // Lets pending window events run; called at every search level and for every cell shown.
  virtual void DoEvents() {}
  // True once the work must stop (the program is closing, say): long computations then wind up
  // without finishing.
  virtual bool Cancelled() const { return false; }
  // Shows one cell of the board (see Engine::ShowGrid for the meaning of the flags).
  virtual void ShowCell(int /*x*/, int /*y*/, int /*value*/, bool /*given*/, bool /*showVal*/,
                        bool /*colourCell*/, bool /*showDiff*/) {}
  // Called as soon as a new game's number and level are known, before the puzzle is made, so
  // the window can name the game while the player waits.
  virtual void ShowGameLabel(int /*gameNumber*/, int /*level*/) {}
};

// A host that shows nothing and never cancels: for work without a window.
class SilentHost : public EngineHost {};

}  // namespace cw
