#pragma once

#include <functional>
#include <vector>

namespace playtest {

/// Times frames by the wall clock, and their update also by the CPU time of the thread that runs it, which other work
/// on a busy machine disturbs less.
class FrameStats final {
public:
    struct Summary {
        int Frames = 0;
        double UpdateMsMean = 0;
        double UpdateMsP99 = 0;
        double UpdateCpuMsMean = 0;
        double DrawMsMean = 0;
        int DrawCallsMax = 0;
    };

    /// Drawing that is measured inside the frame does not count as its update.
    void MeasureFrame(const std::function<void()>& frame);
    /// The function returns its number of draw calls.
    void MeasureDrawing(const std::function<int()>& draw);

    /// Sums up the frames since the last call.
    Summary Take();

private:
    std::vector<float> _updateMs;
    double _updateCpuMsTotal = 0;
    double _drawMsTotal = 0;
    double _drawCpuMsTotal = 0;
    int _drawnFrames = 0;
    int _drawCallsMax = 0;
};

/// The memory that this process has resident.
double ResidentMegabytes();

} // namespace playtest
