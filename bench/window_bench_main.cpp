// cellwright_window_bench [benchmark options]: New Game in the main window against the engine
// alone. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise, with settings
// in a temporary folder: the player's own settings are neither read nor written.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "bench/new_game_bench.h"
#include "bench/pointer_move_bench.h"
#include "bench/timings.h"
#include "display/screen.h"
#include "flow/main_window.h"
#include "flow/next_game.h"
#include "ui/message_box.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc > 1) {
    std::cerr << "cellwright_window_bench: unknown argument '" << argv[1] << "'\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir settingsDir;
  if (!settingsDir.isValid()) {
    std::cerr << "cellwright_window_bench: cannot make a temporary settings folder\n";
    return 1;
  }
  qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
  QApplication app(argc, argv);

  // Switching the type of a game in progress asks first, and so does auto pencil; nothing else
  // may ask anything.
  cw::ui::SetMessageResponder([](const cw::ui::MessagePrompt& prompt) {
    if (prompt.text.startsWith("Abandon current game") || prompt.text.startsWith("Turning auto"))
      return cw::Answer::Yes;
    std::cerr << "cellwright_window_bench: unexpected message: " << prompt.text.toStdString()
              << '\n';
    std::abort();
  });
  // Qt's offscreen screen is 800 x 600, where Super gets its small cells; size the board as on a
  // usual desktop screen instead.
  cw::SetScreenHeightForTests(1080);
  {
    // Destroyed without closing, so no exit question and no settings saved.
    auto window = std::make_unique<cw::MainWindow>();
    window->Load(QString());
    // The next game made in the background would share the processors with the timed work.
    window->Next().Stop();
    cw::bench::RegisterNewGameBenchmarks(*window);
    cw::bench::RegisterPointerMoveBenchmark(*window);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  cw::ui::SetMessageResponder(nullptr);
  cw::bench::PrintSummary(std::cout);
  cw::bench::PrintNewGameRatios(std::cout);
  return 0;
}
