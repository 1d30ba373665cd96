// The benchmark program's entry: takes its own options out, then runs Google Benchmark's.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/StoryBenchOptions.h"

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--with-userdata") == 0) bench::withUserData = true;
        else rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
