// Linked only into the build-time copy of the page's module that runs under
// node (site.mjs): the control numbers, so that the page's markup, its
// script and its tests all take them from form/control_ids.h through here.
#include <emscripten/emscripten.h>

#include <string>

#include "form/control_ids.h"

namespace {

std::string List(int (*id)(int), int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(id(i));
    return out + "]";
}

std::string Numbers() {
    namespace ids = mevrolt::ids;
    // The header's own names, so that a reader can look each one up there.
#define MEVROLT_ID(name) "\"" #name "\":" + std::to_string(ids::name) + ","
    std::string out = "{" MEVROLT_ID(kModelList) MEVROLT_ID(k4Ch) MEVROLT_ID(k8Ch) MEVROLT_ID(k16Ch)
        MEVROLT_ID(kNtsc) MEVROLT_ID(kPal) MEVROLT_ID(kPresetList) MEVROLT_ID(kPresetRadio)
        MEVROLT_ID(kCustomRadio) MEVROLT_ID(kCustomSize) MEVROLT_ID(kCalculate) MEVROLT_ID(kTotalHourText)
        MEVROLT_ID(kTotalDayText) MEVROLT_ID(kHddSizeText) MEVROLT_ID(kFullRecordHoursText)
        MEVROLT_ID(kFullRecordDaysText) MEVROLT_ID(kVideoGroup);
#undef MEVROLT_ID
    out += "\"AllList\":" + List(ids::AllList, ids::kColumnCount) + ",";
    out += "\"CameraCheck\":" + List(ids::CameraCheck, 16) + ",";
    out += "\"HourText\":" + List(ids::HourText, 16) + ",";
    out += "\"DayText\":" + List(ids::DayText, 16) + ",";
    out += "\"LegendText\":" + List(ids::LegendText, 5) + ",";
    out += "\"CameraList\":[";
    for (int column = 0; column < ids::kColumnCount; ++column) {
        out += column ? ",[" : "[";
        for (int camera = 0; camera < 16; ++camera) {
            out += (camera ? "," : "") + std::to_string(ids::CameraList(column, camera));
        }
        out += "]";
    }
    return out + "]}";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* mv_ids() {
    static const std::string numbers = Numbers();
    return numbers.c_str();
}
