#pragma once

// A hook for the start-up benchmark alone, read once as the program starts:
// whether the environment variable APARTMENT_PLAN_BENCHMARK_FIRST_FRAME is
// "1". Then the program ends with status 0 as soon as its window's first
// frame has been painted (ExitAfterFirstFrame), so that the time from exec
// to exit is the time a user waits for the window. Nothing is taken from
// the variable but that one switch; unset or with any other value, it does
// nothing at all.
bool StartUpBenchmarkAsked();
