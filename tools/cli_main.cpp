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
  return cw::RunCli(argc, argv, std::cin, std::cout, std::cerr, isatty(fileno(stderr)) != 0);
}
