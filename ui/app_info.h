// The program's own version record.
#pragma once

namespace cw::ui {

struct AppInfo {
  static constexpr const char* FileDescription = "Cellwright";
  static constexpr const char* Title = "Sudoku";
  static constexpr int Major = 2;
  static constexpr int Minor = 1;
  static constexpr int Revision = 0;
};

}  // namespace cw::ui
