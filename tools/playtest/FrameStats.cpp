/*
 * Splits the cost of frames into updating and drawing. Drawing measured during a frame adds to
 * running totals, and the frame subtracts the growth of those totals from its own time. Taking the
 * summary turns the gathered times into means, a percentile and a maximum, then resets everything.
 */
#include "playtest/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>

#include <unistd.h>

namespace playtest {
namespace {

// Counts the calling thread only, so both readings of a pair must come from the same thread.
double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The wall clock's milliseconds and this thread's CPU milliseconds that the work took.
std::pair<double, double> MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuMilliseconds();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            CpuMilliseconds() - cpuStart};
}

} // namespace

void FrameStats::MeasureFrame(const std::function<void()>& frame) {
    const double drawMsBefore = _drawMsTotal;
    const double drawCpuMsBefore = _drawCpuMsTotal;
    // The totals may grow during this call: a frame of 10 ms with 4 ms of drawing is stored as 6
    // ms of update.
    const auto [frameMs, frameCpuMs] = MillisecondsOf(frame);
    _updateMs.push_back(static_cast<float>(frameMs - (_drawMsTotal - drawMsBefore)));
    _updateCpuMsTotal += frameCpuMs - (_drawCpuMsTotal - drawCpuMsBefore);
}

void FrameStats::MeasureDrawing(const std::function<int()>& draw) {
    const auto [drawMs, drawCpuMs] = MillisecondsOf([&] { _drawCallsMax = std::max(_drawCallsMax, draw()); });
    _drawMsTotal += drawMs;
    _drawCpuMsTotal += drawCpuMs;
    ++_drawnFrames;
}

FrameStats::Summary FrameStats::Take() {
    Summary summary{.Frames = static_cast<int>(_updateMs.size()), .DrawCallsMax = _drawCallsMax};
    if (!_updateMs.empty()) {
        std::ranges::sort(_updateMs);
        summary.UpdateMsMean = std::accumulate(_updateMs.begin(), _updateMs.end(), 0.0) / summary.Frames;
        // The index rounds down and stays below the size: 200 sorted frames give 198, the second
        // largest. Up to 100 frames it is the largest.
        summary.UpdateMsP99 = _updateMs[_updateMs.size() * 99 / 100];
        summary.UpdateCpuMsMean = _updateCpuMsTotal / summary.Frames;
    }
    if (_drawnFrames > 0)
        summary.DrawMsMean = _drawMsTotal / _drawnFrames;
    *this = {};
    return summary;
}

double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    // The first two numbers are the total and the resident size in pages; the total is read just
    // to get past it. If reading fails, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

} // namespace playtest
