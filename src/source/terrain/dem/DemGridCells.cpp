#include "source/terrain/dem/DemCellReaders.h"

#include "shared/general/gen_messages.h"
#include "shared/general/gnSetProgress.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemTextStream.h"
#include "source/terrain/dem/demrecord.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

bool dmiRasterOffset(double a_quotient, std::int64_t &a_offset) {
    const double shifted = a_quotient > 0 ? a_quotient + 1e-12 : a_quotient - 1 + 1e-12;
    if (!(std::fabs(shifted) < 1e15))
        return false;
    a_offset = static_cast<std::int64_t>(shifted);
    return true;
}

namespace {

void ReportGridCellError(std::int64_t a_row, std::int64_t a_col) {
    dmiShowMessage(gnMessageWarning, "There was an error in processing the raster cells: Row " +
                                         std::to_string(a_row + 1) + ", Column " +
                                         std::to_string(a_col + 1) +
                                         ".  Check your ASCII grid file.");
}

// Skips the text header before the cells of an Arc ASCII or GRASS grid.
void SkipGridHeader(DemTextStream &a_stream, std::int32_t a_kind) {
    std::string line;
    if (a_kind == kDemImportGrass) {
        for (int i = 0; i < 6; ++i)
            a_stream.ReadLine(line);
        return;
    }
    const char *const keys[] = {"ncols",    "nrows", "xll",  "yll",
                                "cellsize", "xdim",  "ydim", "nodata_value"};
    unsigned seen = 0;
    for (int i = 0; i < 8 && a_stream.ReadLine(line); ++i) {
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (unsigned k = 0; k < 8; ++k)
            if (line.find(keys[k]) != std::string::npos) {
                seen |= 1u << k;
                break;
            }
        const bool spacing = (seen & 0x10) || ((seen & 0x60) == 0x60);
        if ((seen & 0x8F) == 0x8F && spacing)
            return;
    }
}

// One binary value of a GridFloat or BIL row; a_bytes points at it.
double BinaryCellValue(const unsigned char *a_bytes, std::int32_t a_kind,
                       const demheaderrec &a_raster) {
    const int size = a_kind == kDemImportGridFloat ? 4 : a_raster.bitsPerValue / 8;
    std::uint32_t bits = 0;
    for (int i = 0; i < size; ++i) {
        const int shift = a_raster.bigEndian ? 8 * (size - 1 - i) : 8 * i;
        bits |= std::uint32_t{a_bytes[i]} << shift;
    }
    if (a_kind == kDemImportGridFloat || a_raster.pixelType == kBilPixelFloat)
        return std::bit_cast<float>(bits);
    double value = bits;
    if (a_raster.pixelType == kBilPixelSigned || size == 4) {
        const int unused = 32 - 8 * size;
        value = static_cast<std::int32_t>(bits << unused) >> unused;
    }
    if (value == 65535 && a_raster.pixelType == kBilPixelDefault)
        return a_raster.noDataValue;
    return value;
}

// Reads values one row at a time, from text or binary.
class GridRowSource {
  public:
    GridRowSource(std::FILE *a_file, std::int32_t a_kind, const demheaderrec &a_raster)
        : m_file(a_file), m_kind(a_kind), m_raster(a_raster) {
        if (IsText())
            m_text.emplace(a_file);
        else
            m_valueSize = a_kind == kDemImportGridFloat ? 4 : a_raster.bitsPerValue / 8;
    }

    bool IsText() const { return m_kind == kDemImportArcAscii || m_kind == kDemImportGrass; }
    DemTextStream &Text() { return *m_text; }

    // The values of the next binary row into a_values; the count read.
    std::size_t ReadBinaryRow(std::vector<double> &a_values) {
        m_bytes.resize(a_values.size() * m_valueSize);
        const std::size_t got = std::fread(m_bytes.data(), 1, m_bytes.size(), m_file) / m_valueSize;
        for (std::size_t i = 0; i < got; ++i)
            a_values[i] = BinaryCellValue(m_bytes.data() + i * m_valueSize, m_kind, m_raster);
        return got;
    }

  private:
    std::FILE *m_file;
    std::int32_t m_kind;
    const demheaderrec &m_raster;
    std::optional<DemTextStream> m_text;
    std::size_t m_valueSize = 0;
    std::vector<unsigned char> m_bytes;
};

} // namespace

bool dmiReadGridCells(std::FILE *a_file, std::int32_t a_kind, const demheaderrec &a_raster,
                      DemCellTarget &a_target) {
    const dmImportWindowRec &window = a_target.window;
    std::int64_t c0 = 0, r0 = 0;
    if (!dmiRasterOffset((a_raster.xMin - window.west) / std::fabs(a_raster.dx), c0) ||
        !dmiRasterOffset((a_raster.yMin - window.south) / std::fabs(a_raster.dy), r0)) {
        ReportGridCellError(r0, c0);
        return false;
    }
    GridRowSource source(a_file, a_kind, a_raster);
    if (source.IsText())
        SkipGridHeader(source.Text(), a_kind);
    const std::int64_t n = a_target.thinning;
    zyl::dem::demrecord &dem = a_target.dem;
    const double spacingX = std::fabs(a_target.lastDx), spacingY = std::fabs(a_target.lastDy);
    std::vector<double> values(static_cast<std::size_t>(a_raster.numCols));
    for (std::int64_t r = a_raster.numRows + r0 - 1, done = 0; r >= r0; --r, ++done) {
        gnSetProgress(double(done) / a_raster.numRows, nullptr, GN_PROGRESS_UPDATE, false);
        std::size_t available = values.size();
        if (source.IsText()) {
            for (std::size_t i = 0; i < values.size(); ++i)
                if (source.Text().NextNumber(values[i]) != DemTextStream::Number::kRead) {
                    available = i;
                    break;
                }
        } else {
            available = source.ReadBinaryRow(values);
        }
        const bool rowKept = r % n == 0 && r >= 0 && r / n < dem.NumRows();
        const double y = spacingY * r + window.south;
        const bool rowInWindow = window.south <= y && y <= window.north;
        for (std::size_t i = 0; i < available && rowKept && rowInWindow; ++i) {
            const std::int64_t c = c0 + static_cast<std::int64_t>(i);
            const double value = values[i];
            const double x = spacingX * c + window.west;
            if (c % n != 0 || c < 0 || c / n >= dem.NumCols() ||
                !(window.west <= x && x <= window.east) || !(value <= FLT_MAX) ||
                !(std::fabs(value - a_raster.noDataValue) > 1e-12))
                continue;
            dem.cells[static_cast<std::int32_t>(c / n)][static_cast<std::int32_t>(r / n)]
                .SetElevation(static_cast<float>(value));
        }
        if (available < values.size()) {
            ReportGridCellError(r, c0 + static_cast<std::int64_t>(available));
            return false;
        }
    }
    return true;
}
