// A timer that ticks every Interval milliseconds while enabled. Enabling a running timer
// changes nothing; disabling and enabling it again starts a fresh interval.
#pragma once

#include <QObject>
#include <QTimer>

namespace cw::ui {

class Timer : public QObject {
  Q_OBJECT

 public:
  explicit Timer(int intervalMs, QObject* parent = nullptr);

  bool Enabled() const { return timer_.isActive(); }
  void SetEnabled(bool enabled);
  int Interval() const { return timer_.interval(); }

 signals:
  void Tick();

 private:
  QTimer timer_;
};

}  // namespace cw::ui
