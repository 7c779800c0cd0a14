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
#include <cstring>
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

// One binary value of a BIL row; a_bytes points at it.
double BilCellValue(const unsigned char *a_bytes, const demheaderrec &a_raster) {
    const int size = a_raster.bitsPerValue / 8;
    std::uint32_t bits = 0;
    for (int i = 0; i < size; ++i) {
        const int shift = a_raster.bigEndian ? 8 * (size - 1 - i) : 8 * i;
        bits |= std::uint32_t{a_bytes[i]} << shift;
    }
    if (a_raster.pixelType == kBilPixelFloat)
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

// Reads values one row at a time: GridFloat rows as the floats they hold,
// text and BIL rows as doubles.
class GridRowSource {
  public:
    GridRowSource(std::FILE *a_file, std::int32_t a_kind, const demheaderrec &a_raster)
        : m_file(a_file), m_kind(a_kind), m_raster(a_raster) {
        if (IsText())
            m_text.emplace(a_file);
        else
            m_valueSize = a_raster.bitsPerValue / 8;
    }

    bool IsText() const { return m_kind == kDemImportArcAscii || m_kind == kDemImportGrass; }
    DemTextStream &Text() { return *m_text; }

    // The next row into a_values; the count of values read.
    std::size_t ReadRow(double *a_values, std::size_t a_count) {
        if (IsText()) {
            for (std::size_t i = 0; i < a_count; ++i)
                if (m_text->NextNumber(a_values[i]) != DemTextStream::Number::kRead)
                    return i;
            return a_count;
        }
        m_bytes.resize(a_count * m_valueSize);
        const std::size_t got = std::fread(m_bytes.data(), 1, m_bytes.size(), m_file) / m_valueSize;
        for (std::size_t i = 0; i < got; ++i)
            a_values[i] = BilCellValue(m_bytes.data() + i * m_valueSize, m_raster);
        return got;
    }
    std::size_t ReadRow(float *a_values, std::size_t a_count) {
        const std::size_t got = std::fread(a_values, sizeof(float), a_count, m_file);
        if (m_raster.bigEndian) {
            for (std::size_t i = 0; i < got; ++i)
                a_values[i] = std::bit_cast<float>(
                    __builtin_bswap32(std::bit_cast<std::uint32_t>(a_values[i])));
        }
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

// Rows are read north first but stored column by column: a block of rows
// is gathered and then written column by column, so that the writes run
// along the columns instead of striding across them.
constexpr std::int64_t kGridBlockRows = 512;

// The raster's rows, north first, into the DEM cells of a_targetColumn (-1
// where a column is not kept), through blocks of the values the rows hold.
template <typename Value>
bool ReadGridRows(GridRowSource &a_source, const demheaderrec &a_raster,
                  const DemCellTarget &a_target, std::int64_t a_r0, std::int64_t a_c0,
                  const std::vector<std::int32_t> &a_targetColumn) {
    const dmImportWindowRec &window = a_target.window;
    const std::int64_t n = a_target.thinning;
    zyl::dem::demrecord &dem = a_target.dem;
    const double spacingY = std::fabs(a_target.lastDy);
    const std::size_t columns = a_targetColumn.size();
    std::vector<Value> block(columns * kGridBlockRows);
    std::vector<std::int32_t> targetRow(kGridBlockRows);
    const double noData = a_raster.noDataValue;
    const auto flush = [&](std::int64_t a_rows) {
        for (std::size_t i = 0; i < columns; ++i) {
            if (a_targetColumn[i] < 0)
                continue;
            zyl::dem::demcell *column = dem.cells[a_targetColumn[i]];
            for (std::int64_t b = 0; b < a_rows; ++b) {
                const double value = block[static_cast<std::size_t>(b) * columns + i];
                if (targetRow[b] >= 0 && value <= FLT_MAX && std::fabs(value - noData) > 1e-12)
                    column[targetRow[b]].SetElevation(static_cast<float>(value));
            }
        }
    };
    std::int64_t inBlock = 0, done = 0;
    for (std::int64_t r = a_raster.numRows + a_r0 - 1; r >= a_r0; --r, ++done) {
        if (done % kGridBlockRows == 0)
            gnSetProgress(double(done) / a_raster.numRows, nullptr, GN_PROGRESS_UPDATE, false);
        const double y = spacingY * r + window.south;
        const bool rowKept =
            r % n == 0 && r >= 0 && r / n < dem.NumRows() && window.south <= y && y <= window.north;
        targetRow[inBlock] = rowKept ? static_cast<std::int32_t>(r / n) : -1;
        const std::size_t available =
            a_source.ReadRow(block.data() + static_cast<std::size_t>(inBlock) * columns, columns);
        if (available < columns) {
            ReportGridCellError(r, a_c0 + static_cast<std::int64_t>(available));
            return false;
        }
        if (++inBlock == kGridBlockRows) {
            flush(inBlock);
            inBlock = 0;
        }
    }
    flush(inBlock);
    return true;
}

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
    const double spacingX = std::fabs(a_target.lastDx);
    const auto columns = static_cast<std::size_t>(a_raster.numCols);

    // The DEM column of each file column, -1 where it is not kept.
    std::vector<std::int32_t> targetColumn(columns, -1);
    for (std::size_t i = 0; i < columns; ++i) {
        const std::int64_t c = c0 + static_cast<std::int64_t>(i);
        const double x = spacingX * c + window.west;
        if (c % n == 0 && c >= 0 && c / n < dem.NumCols() && window.west <= x && x <= window.east)
            targetColumn[i] = static_cast<std::int32_t>(c / n);
    }
    return a_kind == kDemImportGridFloat
               ? ReadGridRows<float>(source, a_raster, a_target, r0, c0, targetColumn)
               : ReadGridRows<double>(source, a_raster, a_target, r0, c0, targetColumn);
}
