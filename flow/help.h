// The Instructions command: the help file beside the program, opened with the platform's
// viewer for it.
#pragma once

#include <QString>

namespace cw {

inline const QString kHelpFileName = QStringLiteral("Sudoku.chm");

// The help file's full path: the program's folder and the file name.
QString HelpFilePath(const QString& helpFile);
// The file Instructions opens: the help file, or where it is missing the page of the same name
// ending in ".html" that the program ships for systems without a compiled-help viewer.
QString HelpFileToOpen(const QString& helpFile);
// Opens the help file; a missing file or viewer is not reported.
void ShowHelp(const QString& helpFile);

}  // namespace cw
