# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh).
set(CPACK_PACKAGE_VENDOR Cellwright)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku game with numbered puzzles")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sudoku game with numbered puzzles
 Cellwright makes numbered Sudoku puzzles in two sizes, Classic (9x9) and
 Super (16x16), at five levels from Very Easy to Devious. A game number, a
 size and a level always give the same puzzle, with exactly one solution.
 .
 The game keeps the best times, pencil marks and saved games; the
 command-line tool cellwright-cli makes and solves puzzles in bulk and prints
 books of puzzles with their solutions as PDF.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The book falls back to a sans font when the number font is missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
