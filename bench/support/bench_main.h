#pragma once

#include <functional>

// The main() of a benchmark executable: the offscreen application object
// around the benchmarks; `before_exit` releases what must go before it.
int Bench_Main(int argc, char** argv, const std::function<void()>& before_exit = {});
