// What the desktop offers the program: the busy pointer and opening files and addresses with
// their default handler.
#pragma once

#include <QString>

namespace cw::ui {

// Shows the hourglass pointer over every window of the program, or the normal pointer again.
// Calls do not nest: one false undoes any number of true. Only a sight for the player: what
// is busy is known by whoever runs the work.
void SetBusyPointer(bool busy);

// Opens a file or an address ("https://...") with the platform's default handler. False when
// no handler could be started.
bool OpenWithDefaultHandler(const QString& pathOrAddress);
// Whether the platform names a default program for files of this kind (by their content type).
bool HasDefaultHandler(const QString& path);

}  // namespace cw::ui
