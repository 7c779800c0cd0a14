#pragma once

#include "zydf/ZfHid.h"

// Result codes of the model data file library and its process-wide list of
// collected error lines. Every call answers a negative value on failure.

inline constexpr int ZF_ERR_GENERAL = -1;
inline constexpr int ZF_ERR_NOT_HDF5 = -4001;
inline constexpr int ZF_ERR_FILE_TYPE = -4002;
inline constexpr int ZF_ERR_DATASPACE = -4101;
inline constexpr int ZF_ERR_TYPE_CLASS = -4201;
inline constexpr int ZF_ERR_SIZE = -4301;
inline constexpr int ZF_ERR_NO_VALUES = -4302;
inline constexpr int ZF_ERR_DATASET = -4304;
inline constexpr int ZF_ERR_ELEMENT_COUNT = -4501;
inline constexpr int ZF_ERR_NODE_COUNT = -4502;
inline constexpr int ZF_ERR_NOT_MESH = -4503;
inline constexpr int ZF_ERR_MESH_DATASET = -4505;
inline constexpr int ZF_ERR_GRID_VALUE = -4601;
inline constexpr int ZF_ERR_GRID_DIMENSIONS = -4602;
inline constexpr int ZF_ERR_INCONSISTENT = -9901;

// The list holds at most this many lines of at most this many bytes,
// terminator included; longer lines are cut, further lines dropped.
inline constexpr int ZF_ERROR_LINES = 256;
inline constexpr int ZF_ERROR_LINE_BYTES = 256;

int zfGetErrorCount(int *count);
// Copies every line into buffers of at least ZF_ERROR_LINE_BYTES bytes; -1,
// copying nothing, when count is not the number held or no list exists.
int zfGetErrorMessages(int count, char **lines);

void zftAddErrorMessage(const char *line);
void zftFreeErrorList();
// Makes the error handler that collects HDF5's error stack into the list the
// automatic one, in place of HDF5's printing.
void zftInstallErrorHandler();

// Removes HDF5's automatic error handler while it lives, for probes that are
// expected to fail.
class ZftSilence {
  public:
    ZftSilence();
    ~ZftSilence();
    ZftSilence(const ZftSilence &) = delete;
    ZftSilence &operator=(const ZftSilence &) = delete;

  private:
    // HDF5's H5E_auto2_t.
    using AutoHandler = zf_herr_t (*)(zf_hid_t, void *);
    AutoHandler m_function = nullptr;
    void *m_data = nullptr;
};
