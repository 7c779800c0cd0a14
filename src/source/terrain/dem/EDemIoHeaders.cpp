#include "source/terrain/dem/EDemIo.h"

#include "Shared1/dataio/EAsciiFileReader.h"
#include "Shared1/filesystem/NativePath.h"
#include "shared/general/gen_messages.h"
#include "source/terrain/dem/DemAsciiHeaders.h"
#include "source/terrain/dem/DemBilHeader.h"
#include "source/terrain/dem/DemDted.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemUsgsHeader.h"

#include <cmath>
#include <optional>

namespace {

const char *const kDemCellSizesDiffer =
    "The raster cellsizes are not consistent.  All rasters must have the same cell size "
    "(resolution).";
const char *const kGrassCellSizesDiffer =
    "The raster cellsizes are not consistent.  All DEMs must have the same cell size "
    "(resolution).";

bool OpenTextHeader(const std::string &a_path, zyl::EAsciiFileReader &a_reader) {
    std::filesystem::path native;
    return zyl_filesystem::NativePath(a_path, native) && a_reader.OpenStd(native.string());
}

std::int64_t DemFileSizeOf(const std::string &a_path) {
    const DemFile file = dmiOpenFile(a_path, "rb");
    return file ? dmiFileSize(file.get()) : -1;
}

// The least size in bytes of the file that holds a raster's cells, for
// counts that a damaged or forged header could inflate.
std::int64_t LeastCellBytes(std::int32_t a_kind, const demheaderrec &a_header,
                            std::int64_t a_cells) {
    switch (a_kind) {
    case kDemImportGridFloat:
        return a_cells * 4;
    case kDemImportBil:
        return a_cells * (a_header.bitsPerValue / 8);
    case kDemImportDted:
        return kDtedHeaderBlockSize + std::int64_t{a_header.numCols} * (12 + 2 * a_header.numRows);
    default: // a text value is at least a digit and a separator
        return a_cells * 2 - 1;
    }
}

std::string CellFilePath(std::int32_t a_kind, const std::string &a_path) {
    if (a_kind == kDemImportBil)
        return dmiReplaceExtension(a_path, ".bil");
    return a_path;
}

// Counts that are positive, capped and held by the file, and a usable cell
// size.
bool DemHeaderFits(std::int32_t a_kind, const std::string &a_path, const demheaderrec &a_header) {
    if (a_kind == kDemImportUsgsNative)
        return a_header.numProfiles > 0 && a_header.numProfiles <= DemFileSizeOf(a_path) &&
               std::isfinite(a_header.dx) && std::isfinite(a_header.dy) && a_header.dx != 0 &&
               a_header.dy != 0;
    if (a_header.numCols <= 0 || a_header.numRows <= 0)
        return false;
    const std::int64_t cells = std::int64_t{a_header.numCols} * a_header.numRows;
    if (cells > kDemMaxCells || !std::isfinite(a_header.dx) || !std::isfinite(a_header.dy) ||
        a_header.dx == 0 || a_header.dy == 0)
        return false;
    if (a_kind == kDemImportBil &&
        (a_header.bitsPerValue < 8 || a_header.bitsPerValue > 32 || a_header.bitsPerValue % 8 ||
         (a_header.pixelType == kBilPixelFloat && a_header.bitsPerValue != 32)))
        return false;
    if (a_kind == kDemImportSdts)
        return true; // the cell module is read record by record
    return DemFileSizeOf(CellFilePath(a_kind, a_path)) >= LeastCellBytes(a_kind, a_header, cells);
}

// Reads the header of one file by kind; false when the file is refused
// (after its message).
class DemHeaderStage {
  public:
    DemHeaderStage(std::int32_t a_kind, std::int32_t &a_resolvedKind)
        : m_kind(a_kind), m_resolvedKind(a_resolvedKind) {}

    bool Read(const std::string &a_path, demheaderrec &a_header,
              std::optional<dmDtedEntry> &a_dted) {
        switch (m_kind) {
        case kDemImportArcAscii:
            return ReadArc(a_path, a_header);
        case kDemImportGrass:
            return ReadGrass(a_path, a_header);
        case kDemImportDted:
            a_dted.emplace();
            if (!dmiReadDTEDHeader(a_path, a_header, *a_dted))
                return false;
            a_header.numProfiles = a_header.numCols;
            a_header.filePath = a_path;
            return true;
        case kDemImportGridFloat:
            return ReadGridFloat(a_path, a_header);
        case kDemImportBil:
            return ReadBil(a_path, a_header);
        default:
            return dmiReadUsgsOrSdtsHeader(a_path, a_header, m_resolvedKind);
        }
    }

  private:
    // Cell sizes of one call must agree with the size last accepted.
    bool CellSizeAgrees(double a_dx, const char *a_message) {
        if (m_haveDx && std::fabs(a_dx - m_lastDx) > 1e-6) {
            dmiShowMessage(gnMessageInformation, a_message);
            return false;
        }
        m_lastDx = a_dx;
        m_haveDx = true;
        return true;
    }

    bool ReadArc(const std::string &a_path, demheaderrec &a_header) {
        zyl::EAsciiFileReader reader;
        if (!OpenTextHeader(a_path, reader)) {
            dmiShowMessage(gnMessageInformation, "Cannot open raster file.");
            return false;
        }
        if (dmReadArcHeader(reader, a_header) != 0 ||
            !CellSizeAgrees(a_header.dx, kDemCellSizesDiffer))
            return false;
        a_header.numProfiles = a_header.numCols;
        a_header.filePath = a_path;
        return true;
    }

    bool ReadGrass(const std::string &a_path, demheaderrec &a_header) {
        zyl::EAsciiFileReader reader;
        if (!OpenTextHeader(a_path, reader)) {
            dmiShowMessage(gnMessageInformation, "Cannot open DEM file.");
            return false;
        }
        if (dmiReadGRASSHeader(reader, a_header) != 0 ||
            !CellSizeAgrees(a_header.dx, kGrassCellSizesDiffer))
            return false;
        a_header.dy = a_header.dx;
        a_header.numProfiles = a_header.numCols;
        a_header.filePath = a_path;
        const auto &listed = dmImportRasters();
        if (!listed.empty() && std::fabs(a_header.dx - listed.front().dx) > 0.05) {
            dmiShowMessage(gnMessageInformation, "Grids do not have matching cell size");
            return false;
        }
        return true;
    }

    bool ReadGridFloat(const std::string &a_path, demheaderrec &a_header) {
        zyl::EAsciiFileReader reader;
        if (!OpenTextHeader(dmiReplaceExtension(a_path, ".hdr"), reader)) {
            dmiShowMessage(gnMessageInformation,
                           "Unable to open GridFloat Header (.hdr) file. Check to make sure you "
                           "have a .hdr file associated with your GridFloat file.");
            return false;
        }
        dmiReadGridfloatHeader(reader, a_header);
        if (!CellSizeAgrees(a_header.dx, kDemCellSizesDiffer))
            return false;
        a_header.dy = a_header.dx;
        a_header.numProfiles = a_header.numCols;
        a_header.filePath = a_path;
        return true;
    }

    bool ReadBil(const std::string &a_path, demheaderrec &a_header) {
        if (!dmiReadBilHeader(a_path, a_header)) {
            dmiShowMessage(gnMessageInformation, "Cannot open World File");
            return false;
        }
        if (dmiReadBilWorldFile(a_path, a_header) || dmiReadBilGeoref(a_path, a_header))
            return true;
        dmiShowMessage(gnMessageInformation, "Cannot open World File");
        return false;
    }

    std::int32_t m_kind;
    std::int32_t &m_resolvedKind;
    bool m_haveDx = false;
    double m_lastDx = 0;
};

} // namespace

int EDemIo::ReadDemHeaders(std::int32_t a_kind, const std::string &a_folder,
                           std::vector<std::string> &a_fileNames, std::int32_t &a_resolvedKind) {
    DemHeaderStage stage(a_kind, a_resolvedKind);
    std::vector<std::string> accepted;
    int appended = 0;
    for (const std::string &name : a_fileNames) {
        std::string path = a_folder;
        if (path.empty() || path.back() != '\\')
            path += '\\';
        path += name;
        demheaderrec header;
        std::optional<dmDtedEntry> dted;
        if (!stage.Read(path, header, dted))
            continue;
        const std::int32_t kind = a_kind == kDemImportUsgs ? a_resolvedKind : a_kind;
        if (!DemHeaderFits(kind, path, header)) {
            dmiShowMessage(gnMessageError, "The header of " + path +
                                               " is damaged: its counts or cell size do not fit "
                                               "the file.");
            continue;
        }
        auto &rasters = dmImportRasters();
        if (!rasters.empty() && header.groundUnitsCode != rasters.front().groundUnitsCode) {
            dmiShowMessage(gnMessageInformation,
                           "Raster not read, does not match previously read rasters.");
            continue;
        }
        if (dted)
            dmDtedTable().push_back(std::move(*dted));
        rasters.push_back(std::move(header));
        ++appended;
        accepted.push_back(name);
    }
    if (accepted.size() < a_fileNames.size())
        a_fileNames = std::move(accepted);
    return appended;
}
