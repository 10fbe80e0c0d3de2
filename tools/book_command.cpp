#include "tools/book_command.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "cellwright/install_dirs.h"
#include "tools/book/book_options.h"
#include "tools/cli.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBookProgram = "cellwright-book";

// Beside this program in a build, in the helper folder once installed.
fs::path FindBookProgram() {
  std::error_code ec;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec) return {};
  for (const fs::path& candidate :
       {folder / kBookProgram, folder / kHelperFolderFromPrograms / kBookProgram}) {
    if (fs::is_regular_file(candidate, ec)) return candidate.lexically_normal();
  }
  return {};
}

}  // namespace

int RunBook(const std::vector<std::string>& args, std::ostream& err) {
  ParseBookOptions(args);
  const fs::path program = FindBookProgram();
  if (program.empty()) {
    err << "cellwright-cli: the book needs the program " << kBookProgram
        << ", which is not installed with this one\n";
    return kExitFailure;
  }
  // The arguments go to the program one by one, never through a shell.
  const std::string path = program.string();
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  err.flush();
  pid_t child = 0;
  if (const int failed =
          posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ)) {
    err << "cellwright-cli: cannot start " << path << ": " << std::strerror(failed) << '\n';
    return kExitFailure;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      err << "cellwright-cli: lost " << path << ": " << std::strerror(errno) << '\n';
      return kExitFailure;
    }
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  err << "cellwright-cli: " << kBookProgram << " stopped by signal " << WTERMSIG(status) << '\n';
  return kExitFailure;
}

}  // namespace cw
