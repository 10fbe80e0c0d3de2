// cellwright_bench [--data=DIR] [benchmark options]: generation and solving speed of the engine.
// The public puzzle sets are read from DIR, else from $CELLWRIGHT_DATA, else from the shared data
// folder beside the repository.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/bench_registry.h"
#include "bench/timings.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* fromEnvironment = std::getenv("CELLWRIGHT_DATA");
  std::string dataDir = fromEnvironment ? fromEnvironment : CELLWRIGHT_DEFAULT_DATA;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--data=", 0) != 0) {
      std::cerr << "cellwright_bench: unknown argument '" << arg << "'\n";
      return 2;
    }
    dataDir = arg.substr(7);
  }
  cw::bench::RegisterGenerateBenchmarks();
  cw::bench::RegisterSolveBenchmarks(dataDir);
  cw::bench::RegisterCountBenchmarks(dataDir);
  cw::bench::RegisterRateBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  cw::bench::PrintSummary(std::cout);
  return 0;
}
