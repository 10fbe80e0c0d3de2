// The program's own version record.
#pragma once

#include "cellwright/version.h"

namespace cw::ui {

struct AppInfo {
  static constexpr const char* FileDescription = "Cellwright";
  static constexpr const char* Title = "Sudoku";
  static constexpr int Major = kVersionMajor;
  static constexpr int Minor = kVersionMinor;
  static constexpr int Revision = kVersionRevision;
};

}  // namespace cw::ui
