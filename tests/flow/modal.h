// Acting on a modal dialog that a command is about to open, from inside its event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

namespace cw {

// Once a modal dialog of type D shows, runs act on it (act must close it).
template <class D>
void WhenShown(std::function<void(D&)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(*dialog);
  });
  poll->start(0);
}

}  // namespace cw
