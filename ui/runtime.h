// Services of the run time: the busy pointer, the clock and the shell.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace cw::ui {

// Shows the hourglass pointer over every window of the program, or the normal pointer again.
// Calls do not nest: one false undoes any number of true. Only a sight for the player: what
// is busy is known by whoever runs the work.
void SetBusyPointer(bool busy);

// The current local date and time in days since 30 December 1899, to the whole second.
double Now();
double DaysFromDateTime(const QDateTime& moment);
// Replaces the clock Now reads (an empty function restores the real one). For tests.
void SetClock(std::function<QDateTime()> clock);

// Opens a file or an address ("https://...") with the platform's default handler. False when
// no handler could be started.
bool OpenWithDefaultHandler(const QString& pathOrAddress);
// Whether the platform names a default program for files of this kind (by their content type).
bool HasDefaultHandler(const QString& path);

}  // namespace cw::ui
