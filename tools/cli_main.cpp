#include <iostream>

#include "tools/cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return cw::RunCli(argc, argv, std::cin, std::cout, std::cerr);
}
