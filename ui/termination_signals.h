// Requests to end the program from outside its window (SIGTERM, SIGHUP, SIGINT on POSIX
// systems), turned into a signal of the window's thread, where the settings can be written as
// closing writes them. A signal handler may do next to nothing itself: it only writes a byte to
// a socket pair that the event loop watches.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace cw::ui {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; one watcher per process.
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void Requested();

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace cw::ui
