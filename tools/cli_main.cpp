#include <csignal>
#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "tools/cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // The --jobs threads write std::cout while another thread reads std::cin; tied, every read
  // would flush std::cout from the reading thread in the middle of a write.
  std::cin.tie(nullptr);
#ifdef SIGPIPE
  // A reader that goes away (| head) makes writes fail with EPIPE, which ends the run quietly,
  // whatever the signal's disposition the program was started with.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  return cw::RunCli(argc, argv, std::cin, std::cout, std::cerr, isatty(fileno(stderr)) != 0);
}
