// The benchmarks of cellwright_bench, registered at start-up.
#pragma once

#include <string>

namespace cw::bench {

void RegisterGenerateBenchmarks();
// One benchmark per public puzzle set found in dataDir; a set that cannot be read is reported on
// std::cerr and left out.
void RegisterSolveBenchmarks(const std::string& dataDir);
// CountSolutions on the public puzzle sets of dataDir (as above) and on Super grids cut from
// generated solutions.
void RegisterCountBenchmarks(const std::string& dataDir);
// Rating generated "Devious" games by logic, and the next hint on every board along the logical
// solutions of generated games of every level.
void RegisterRateBenchmarks();

}  // namespace cw::bench
