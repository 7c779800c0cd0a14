#pragma once

#include "Shared1/latlon/GmProjection.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The projection engine of the program: a façade over PROJ with the calls
// the coordinate-system code makes. Every call returns 0 for success. Each
// thread has its own PROJ context; the transformation between two records
// is made once per thread and kept. Transformations PROJ can only guess
// (ballpark datum shifts) are refused, so a datum shift whose grid is not
// installed fails instead of moving points by metres.

struct GmNamedCode {
    double code; // a zone value, or a datum, unit or attribute code
    std::string name;
};

struct GmProjectionInfo {
    int16_t mProjSys;
    std::string mName;
    std::vector<GmNamedCode> mDatums;
    std::vector<GmNamedCode> mUnits;
    std::vector<GmNamedCode> mZones;
    std::vector<GmNamedCode> mAttrs;
};

using GM_MessageCallbackFunc = void (*)(const char *a_message);

int GM_ProjectPoint(double a_x, double a_y, double *a_outX, double *a_outY,
                    const GmProjection *a_source, const GmProjection *a_target);
// Points as (x, y) pairs, converted in place.
int GM_ProjectPointList(double *a_xyPairs, uint32_t a_count, uint32_t a_flags,
                        const GmProjection *a_source, const GmProjection *a_target);

int GM_SetProjection(const GmProjection *a_projection);
int GM_GetProjection(GmProjection *a_projection);

// A projection file read whole; the record of the system it names.
int GM_LoadProjectionFile(const char *a_path, GmProjection *a_projection);
// The same for a WKT text.
int GM_LoadProjectionText(const std::string &a_wkt, GmProjection *a_projection);
// The record as ESRI WKT on one line.
int GM_SaveProjectionToFile(const char *a_path, const GmProjection *a_projection, uint32_t a_flags);
int GM_SaveProjectionToString(const GmProjection *a_projection, char *a_buffer,
                              uint32_t a_bufferSize, uint32_t a_flags);

// The projection systems with their datums, units, zones and attributes;
// made once per process.
const std::vector<GmProjectionInfo> &GM_GetAvailableProjectionList();

// The projection chooser: fills a_chosen, starting from a_initial, and
// answers 0, or 18 with a_chosen's mProjSys at GM_PRJ_NONE when the user
// cancelled. The window, flags and reserved value are kept for the callers'
// sake and not used.
int GM_SelectProjectionEx(GmProjection *a_chosen, const GmProjection *a_initial,
                          void *a_parentWindow, uint32_t a_flags, uint32_t a_reserved);
// What GM_SelectProjectionEx shows; the ui installs its dialog and tests play
// the user here. None answers as a cancel.
using GM_SelectProjectionFunc =
    std::function<int(GmProjection &a_chosen, const GmProjection &a_initial)>;
GM_SelectProjectionFunc &GM_SelectProjectionSlot();

// Where the engine's messages go; none gives them to the program's log.
void GM_SetMessageCallback(GM_MessageCallbackFunc a_callback);
