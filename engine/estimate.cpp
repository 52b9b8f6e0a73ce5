/*
 * Turns the settings of each counted camera into bytes per second, scales that to hours and days
 * and adds it to the totals. The capacity is divided by those totals last, once the loop has
 * completed them.
 */
#include "engine/estimate.h"

#include "engine/rate_tables.h"

namespace mevrolt {

void ComputeEstimate(const RecordingSettings& s, RecordingEstimate& e) {
    e = RecordingEstimate{};
    const int count = CameraCountForChannelMode(s.channelMode);
    for (int i = 0; i < count; ++i) {
        const CameraSettings& cam = s.cameras[i];
        double bytesPerSecond = 0.0;
        if (cam.enabled == 1) {
            const double rate = FrameRateForIndex(s.videoStandard, cam.frameRate);
            const double factor = MotionFactor(cam.motion);
            const double frame = FrameSizeBytes(s.model, s.videoStandard, cam.resolution, cam.quality);
            // The order of the operations is part of the result: (frame x factor) x rate.
            bytesPerSecond = frame * factor;
            bytesPerSecond = bytesPerSecond * rate;
            // Here 0 is the value that adds sound. It is added after the motion factor and frame
            // rate, so neither scales it.
            if (cam.audio == 0) bytesPerSecond += AudioBytesPerSecond;
        }
        e.bytesPerHour[i] = bytesPerSecond * kSecondsPerHour;
        e.bytesPerDay[i] = e.bytesPerHour[i] * kHoursPerDay;
        e.totalBytesPerHour += e.bytesPerHour[i];
        e.totalBytesPerDay += e.bytesPerDay[i];
    }
    // With a mode other than 0 or 1 the capacity keeps its reset value.
    if (s.hddSizeMode == 0) e.hddCapacityBytes = PresetCapacityBytes(s.hddPreset);
    if (s.hddSizeMode == 1) e.hddCapacityBytes = CustomCapacityBytes(s.customSizeGb);
    e.fullRecordHours = e.hddCapacityBytes / e.totalBytesPerHour;
    e.fullRecordDays = e.hddCapacityBytes / e.totalBytesPerDay;
}

}  // namespace mevrolt
