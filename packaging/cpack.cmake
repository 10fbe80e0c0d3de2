# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh).
set(CPACK_PACKAGE_VENDOR Cellwright)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku game with numbered puzzles")
# The long description under the summary line; CPack indents it and marks the empty line.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Cellwright makes numbered Sudoku puzzles in two sizes, Classic (9x9) and\n"
  "Super (16x16), at five levels from Very Easy to Devious. A game number, a\n"
  "size and a level always give the same puzzle, with exactly one solution.\n"
  "\n"
  "The game keeps the best times, pencil marks and saved games; the\n"
  "command-line tool cellwright-cli makes and solves puzzles in bulk and prints\n"
  "books of puzzles with their solutions as PDF.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The book falls back to a sans font when the number font is missing; fonts-wine holds the
# Tahoma-compatible faces the board is drawn in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-wine")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
