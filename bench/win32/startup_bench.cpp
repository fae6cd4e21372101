// Start-up under Windows: the time from a process's start to its first
// painted frame, for a host of VornViewer.dll (startup_viewer_host) against
// a plain Win32 + WGL program doing the same job by hand
// (startup_plain_window). Rounds alternate which of the two starts first;
// each program runs in a process of its own and ends before the next
// starts. Reported: the medians and ranges of each side's time, measured
// from this program's CreateProcessW to the child's "painted" line and
// inside the child from its creation time, and the median of the per-round
// ratios viewer / plain.
//
// Usage (README): bash scripts/with-wine scripts/wine-run build-win32/bench/startup_bench.exe [ROUNDS]
// (15 rounds by default).
#include "median.h"
#include "oracle_process.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double ms = 0;      // CreateProcessW to the "painted" line
    double insideMs = 0; // the child's own creation time to its first frame
};

// Starts the program and waits for its line; the child ends, and is waited
// for, before this returns.
bool Measure(const char *program, Start &start)
{
    const auto begin = Clock::now();
    bench::OracleProcess child;
    std::string answer;
    if (!child.Start(program) || !child.Ask("report", answer))
        return false;
    start.ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    return std::sscanf(answer.c_str(), "painted %lf", &start.insideMs) == 1;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const char *const programs[2] = {"startup_viewer_host", "startup_plain_window"};
    // One start of each, not reported: the first start of a program pays
    // for Wine's caches of its DLLs.
    for (const char *program : programs) {
        Start warm;
        if (!Measure(program, warm)) {
            std::fprintf(stderr, "startup_bench: %s did not paint\n", program);
            return 1;
        }
    }
    std::vector<double> ms[2], inside[2], ratios, insideRatios;
    for (int r = 0; r < rounds; ++r) {
        Start got[2];
        for (int k = 0; k < 2; ++k) {
            const int side = (r + k) % 2;
            if (!Measure(programs[side], got[side])) {
                std::fprintf(stderr, "startup_bench: %s did not paint\n", programs[side]);
                return 1;
            }
        }
        for (int side = 0; side < 2; ++side) {
            ms[side].push_back(got[side].ms);
            inside[side].push_back(got[side].insideMs);
        }
        ratios.push_back(got[0].ms / got[1].ms);
        insideRatios.push_back(got[0].insideMs / got[1].insideMs);
    }
    using bench::Median;
    using bench::Range;
    std::printf("start-up to the first painted frame, %d rounds, alternating\n", rounds);
    std::printf("%-22s %12s %17s %14s %17s\n", "program", "median ms", "range ms", "inside ms",
                "inside range");
    for (int side = 0; side < 2; ++side)
        std::printf("%-22s %12.1f %17s %14.1f %17s\n", programs[side], Median(ms[side]),
                    Range(ms[side], 1).c_str(), Median(inside[side]),
                    Range(inside[side], 1).c_str());
    std::printf("ratio viewer / plain: median %.3f (range %s); inside the process %.3f (range "
                "%s)\n",
                Median(ratios), Range(ratios).c_str(), Median(insideRatios),
                Range(insideRatios).c_str());
    return 0;
}
