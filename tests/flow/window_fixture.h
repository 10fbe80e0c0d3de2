// A main window started as the program starts it, over an empty settings store, with every
// message box answered by script.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <deque>
#include <memory>
#include <vector>

#include "display/screen.h"
#include "flow/main_window.h"
#include "ui/message_box.h"

namespace cw {

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    Store().clear();
    SetScreenHeightForTests(1024);
    ui::SetMessageResponder([this](const ui::MessagePrompt& prompt) {
      asked.push_back(prompt);
      if ((prompt.style & kMbYesNo) == 0) return kIdOk;
      if (answers.empty()) {
        ADD_FAILURE() << "Unexpected question: " << prompt.text.toStdString();
        return kIdNo;
      }
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  ~WindowTest() override {
    window.reset();
    ui::SetMessageResponder(nullptr);
    SetScreenHeightForTests(0);
    Store().clear();
  }

  static QSettings Store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Cellwright", "Sudoku");
  }
  MainWindow& Start(const QString& commandLine = QString()) {
    window = std::make_unique<MainWindow>();
    window->Load(commandLine);
    return *window;
  }
  QStringList Questions() const {
    QStringList texts;
    for (const auto& prompt : asked) texts << prompt.text;
    return texts;
  }

  std::unique_ptr<MainWindow> window;
  std::vector<ui::MessagePrompt> asked;
  std::deque<int> answers;  // kIdYes or kIdNo for each question, in order
};

}  // namespace cw
