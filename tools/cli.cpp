#include "tools/cli.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "tools/book_command.h"
#include "tools/generate_command.h"
#include "tools/solve_command.h"
#include "tools/usage_error.h"

namespace cw {
namespace {

constexpr const char* kUsage =
    "Usage: cellwright-cli generate --type classic|super --level 0-4 --number N [--count K]\n"
    "       cellwright-cli solve [FILE]\n"
    "       cellwright-cli book --type classic|super --level 0-4 --number N [--count K]\n"
    "                      [--per-page P] [--paper a4|letter] -o|--output FILE.pdf\n"
    "       cellwright-cli --help\n"
    "\n"
    "generate  Makes games N, N+1, ... (K of them, 1 unless --count says otherwise);\n"
    "          --number 0 draws every game's number at random. One line per game:\n"
    "            <number> <type 1|2> <level 0-4> <solution> <puzzle>\n"
    "solve     Counts the solutions of the puzzles in FILE (standard input when there is\n"
    "          none or it is -), one puzzle a line: 81 symbols for Classic (1-9, '.' or '0'\n"
    "          empty) or 256 for Super (0-9 and A-F, '.' empty). Empty lines and lines\n"
    "          starting with '#' are skipped. One line per puzzle:\n"
    "            <count> <solution or ->\n"
    "          count is 0 (no solution), 1 (unique) or 2 (more than one); the solution is\n"
    "          the first one found.\n"
    "book      Writes a PDF of games N to N+K-1 for print, each headed by its number and\n"
    "          level, P a page (1, 2, 4 or 6 for Classic, 1 or 2 for Super; 1 unless\n"
    "          --per-page says otherwise), the solutions in smaller grids at the back, on A4\n"
    "          paper unless --paper says letter. The puzzles are those generate prints.\n"
    "\n"
    "Grids are written row by row, '.' for an empty cell; Super writes each value minus one\n"
    "as a hexadecimal digit.\n"
    "Exit status: 0 success, 1 a bad puzzle line or a failure at run time, 2 a usage error.\n";

int Solve(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
          std::ostream& err) {
  if (args.size() > 1) throw UsageError("solve takes at most one file");
  if (!args.empty() && args[0] != "-" && args[0].rfind("-", 0) == 0) {
    throw UsageError("unknown option '" + args[0] + "' for solve");
  }
  if (args.empty() || args[0] == "-") return RunSolve(in, "standard input", out, err);
  std::ifstream file(args[0]);
  if (!file) {
    err << "cellwright-cli: cannot open '" << args[0] << "'\n";
    return kExitFailure;
  }
  return RunSolve(file, args[0], out, err);
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return kExitOk;
    }
  }
  try {
    if (args.empty()) throw UsageError("no command given");
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "generate") return RunGenerate(ParseGenerateOptions(rest), out, err);
    if (args[0] == "solve") return Solve(rest, in, out, err);
    if (args[0] == "book") return RunBook(rest, err);
    throw UsageError("unknown command '" + args[0] + "'");
  } catch (const UsageError& e) {
    err << "cellwright-cli: " << e.what() << "\nTry 'cellwright-cli --help' for more.\n";
    return kExitUsage;
  }
}

}  // namespace cw
