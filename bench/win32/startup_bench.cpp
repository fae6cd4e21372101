// Start-up under Windows: the time from a process's start to its first
// painted frame, for a host of VornViewer.dll (startup_viewer_host) against
// a plain Win32 + WGL program doing the same job by hand
// (startup_plain_window). Rounds alternate which of the two starts first;
// each program runs in a process of its own and ends before the next
// starts. Reported: the medians and ranges of each side's time, measured
// from this program's CreateProcessW to the child's "painted" line, inside
// the child from its creation time, and as the child's CPU time until then
// (steadier on a busy machine), and the medians and ranges of the per-round
// ratios viewer / plain of each.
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

// A start's three measures: CreateProcessW to the "painted" line, the
// child's own creation time to its first frame, and its CPU time until then.
constexpr int Measures = 3;
const char *const MeasureNames[Measures] = {"from CreateProcessW", "inside the process",
                                            "CPU time"};

struct Start {
    double ms[Measures] = {};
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
    start.ms[0] = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    return std::sscanf(answer.c_str(), "painted %lf %lf", &start.ms[1], &start.ms[2]) == 2;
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
    std::vector<double> ms[Measures][2], ratios[Measures];
    for (int r = 0; r < rounds; ++r) {
        Start got[2];
        for (int k = 0; k < 2; ++k) {
            const int side = (r + k) % 2;
            if (!Measure(programs[side], got[side])) {
                std::fprintf(stderr, "startup_bench: %s did not paint\n", programs[side]);
                return 1;
            }
        }
        for (int m = 0; m < Measures; ++m) {
            for (int side = 0; side < 2; ++side)
                ms[m][side].push_back(got[side].ms[m]);
            ratios[m].push_back(got[0].ms[m] / got[1].ms[m]);
        }
    }
    using bench::Median;
    using bench::Range;
    std::printf("start-up to the first painted frame, %d rounds, alternating; milliseconds\n",
                rounds);
    std::printf("viewer: %s (VornViewer.dll), plain: %s\n", programs[0], programs[1]);
    std::printf("%-20s %9s %15s %9s %15s %7s %13s\n", "measure", "viewer", "range", "plain",
                "range", "ratio", "ratio range");
    for (int m = 0; m < Measures; ++m)
        std::printf("%-20s %9.1f %15s %9.1f %15s %7.3f %13s\n", MeasureNames[m],
                    Median(ms[m][0]), Range(ms[m][0], 1).c_str(), Median(ms[m][1]),
                    Range(ms[m][1], 1).c_str(), Median(ratios[m]), Range(ratios[m]).c_str());
    return 0;
}
