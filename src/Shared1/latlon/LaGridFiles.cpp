#include "Shared1/latlon/LaGridFiles.h"

#include "Shared1/binary_io/ByteSwap.h"
#include "Shared1/filesystem/Directories.h"
#include "Shared1/filesystem/NativePath.h"
#include "Shared1/latlon/LaUnits.h"
#include "shared/general/gen_messages.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

namespace zyl {

const LaVertconGrid kLaVertconGrids[3] = {
    {"vertconw.94", 5.0}, {"vertconc.94", 5.0}, {"vertcone.94", 0.0}};

namespace {

const char *const kNadconAreas[] = {"conus",    "hawaii", "prvi",  "stlrnc",
                                    "stgeorge", "stpaul", "alaska"};
const char *const kHpgnAreas[] = {
    "alhpgn", "azhpgn", "cnhpgn", "cshpgn", "cohpgn", "flhpgn", "gahpgn", "hihpgn", "emhpgn",
    "wmhpgn", "kshpgn", "kyhpgn", "lahpgn", "mehpgn", "mdhpgn", "mihpgn", "mshpgn", "nbhpgn",
    "nehpgn", "nmhpgn", "nyhpgn", "ndhpgn", "ohhpgn", "okhpgn", "pvhpgn", "sdhpgn", "tnhpgn",
    "ethpgn", "wthpgn", "uthpgn", "vahpgn", "wohpgn", "wvhpgn", "wihpgn", "wyhpgn"};

const char *const kHpgnRegionNames[] = {"Alabama",
                                        "Arizona",
                                        "California (Northern)",
                                        "California (Southern)",
                                        "Colorado",
                                        "Florida",
                                        "Georgia",
                                        "Hawaii",
                                        "Idaho/Montana (Eastern)",
                                        "Idaho/Montana (Western)",
                                        "Kansas",
                                        "Kentucky",
                                        "Louisiana",
                                        "Maine",
                                        "Maryland/Delware",
                                        "Michigan",
                                        "Mississippi",
                                        "Nebraska",
                                        "New England (CT,MA,NH,VT)",
                                        "New Mexico",
                                        "New York",
                                        "North Dakota",
                                        "Ohio",
                                        "Oklahoma",
                                        "Puerto Rico/Virgin Islands",
                                        "South Dakota",
                                        "Tennessee",
                                        "Texas (East)",
                                        "Texas (West)",
                                        "Utah",
                                        "Virginia",
                                        "Washington/Oregon",
                                        "West Virginia",
                                        "Wisconsin",
                                        "Wyoming"};
static_assert(std::size(kHpgnRegionNames) == std::size(kHpgnAreas));

std::string &GridFolderText() {
    static std::string folder;
    return folder;
}

bool Open(const std::string &a_path, std::ifstream &a_file) {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(a_path, native))
        return false;
    a_file.open(native, std::ios::binary);
    return a_file.is_open();
}

// Opens every named file in the folder, or none.
bool OpenAll(const std::string &a_folder, const std::vector<std::string> &a_names,
             const std::vector<std::ifstream *> &a_files) {
    for (size_t i = 0; i < a_names.size(); ++i)
        if (!Open(a_folder + a_names[i], *a_files[i])) {
            for (std::ifstream *file : a_files)
                if (file->is_open())
                    file->close();
            return false;
        }
    return true;
}

// The finders' common steps: the grid folder, the working folder, then the
// user's choice.
bool FindFiles(const std::vector<std::string> &a_names, const std::vector<std::ifstream *> &a_files,
               const std::string &a_question, const std::string &a_prompt,
               const std::string &a_openError) {
    if (LaGridFiles::Instance().DoNotAsk())
        return false;
    for (std::ifstream *file : a_files)
        if (file->is_open())
            file->close();
    if (OpenAll(LaGridFolder(), a_names, a_files))
        return true;
    std::string current;
    zyl_filesystem::CurrentDirectory(current);
    if (!current.empty() && current.back() != '/' && current.back() != '\\')
        current += '\\';
    if (!current.empty() && OpenAll(current, a_names, a_files)) {
        LaSetGridFolder(current);
        return true;
    }
    LaGridFileHooks &hooks = LaGetGridFileHooks();
    if (!hooks.askOkCancel || !hooks.chooseFolder || !hooks.askOkCancel(a_question))
        return false;
    if (hooks.setStatusMessage)
        hooks.setStatusMessage(a_prompt);
    std::string folder;
    bool chosen = hooks.chooseFolder(a_prompt, folder);
    if (hooks.clearStatusMessage)
        hooks.clearStatusMessage();
    if (!chosen || folder.empty())
        return false;
    if (OpenAll(folder, a_names, a_files)) {
        LaSetGridFolder(folder);
        return true;
    }
    if (auto &show = gnGetMessageHooks().showMessage)
        show(3, a_openError);
    return false;
}

uint32_t Word(const unsigned char *a_bytes, bool a_swap) {
    uint32_t value;
    std::memcpy(&value, a_bytes, 4);
    return a_swap ? ByteSwap32(value) : value;
}

float FloatOf(uint32_t a_word) {
    float value;
    std::memcpy(&value, &a_word, 4);
    return value;
}

bool ReadWord(std::ifstream &a_file, bool a_swap, uint32_t &a_word) {
    unsigned char bytes[4];
    if (!a_file.read(reinterpret_cast<char *>(bytes), 4))
        return false;
    a_word = Word(bytes, a_swap);
    return true;
}

} // namespace

LaGridFileHooks &LaGetGridFileHooks() {
    static LaGridFileHooks hooks;
    return hooks;
}

std::string LaHpgnRegionName(int a_index) {
    if (a_index < 0 || a_index >= static_cast<int>(std::size(kHpgnRegionNames)))
        return {};
    return kHpgnRegionNames[a_index];
}

void LaSetGridFolder(const std::string &a_folder) { GridFolderText() = a_folder; }

std::string LaGridFolder() { return GridFolderText(); }

bool FindGridFilePair(bool a_nadcon, int a_area, std::ifstream &a_las, std::ifstream &a_los) {
    const int count = a_nadcon ? static_cast<int>(std::size(kNadconAreas))
                               : static_cast<int>(std::size(kHpgnAreas));
    if (a_area < 0 || a_area >= count)
        return false;
    std::string base = a_nadcon ? kNadconAreas[a_area] : kHpgnAreas[a_area];
    return FindFiles({base + ".las", base + ".los"}, {&a_las, &a_los},
                     "Unable to find " + base + ".las or " + base + ".los. Do you want " +
                         "to search for the files?",
                     "Find " + base + ".las" + ".",
                     "Unable to open " + base + ".las or " + base + ".los." +
                         " Check permissions.");
}

bool FindGridFile(const std::string &a_name, std::ifstream &a_file) {
    return FindFiles({a_name}, {&a_file},
                     "Unable to find " + a_name + ". Do you want to search for the file?",
                     "Find " + a_name + ".", "Unable to open " + a_name + ". Check permissions.");
}

LaGridFiles::LaGridFiles() : findGridFilePair(FindGridFilePair), findGridFile(FindGridFile) {}

LaGridFiles &LaGridFiles::Instance() {
    static LaGridFiles files;
    return files;
}

void LaGridFiles::SetDoNotAsk(bool a_doNotAsk) { m_doNotAsk = a_doNotAsk; }

bool LaGridFiles::DoNotAsk() const { return m_doNotAsk; }

bool LaGridFiles::ReadVertconCell(const std::string &a_file, double a_longitude360,
                                  double a_latitude, double a_eastMargin, double a_corners[4],
                                  double &a_column, double &a_row, int &a_columnIndex,
                                  int &a_rowIndex) {
    const Cell &cached = m_cell;
    if (a_longitude360 > cached.west && a_longitude360 < cached.east && a_latitude > cached.south &&
        a_latitude < cached.north) {
        double column = (a_longitude360 - cached.west) / cached.dx + 1;
        double row = (a_latitude - cached.south) / cached.dy + 1;
        if (static_cast<int>(column) == cached.column && static_cast<int>(row) == cached.row) {
            std::memcpy(a_corners, cached.corners, sizeof cached.corners);
            a_column = column;
            a_row = row;
            a_columnIndex = cached.column;
            a_rowIndex = cached.row;
            return true;
        }
    }

    std::ifstream file;
    if (!findGridFile(a_file, file)) {
        m_doNotAsk = true;
        return false;
    }
    unsigned char header[96];
    if (!file.read(reinterpret_cast<char *>(header), sizeof header))
        return false;
    bool swap = Word(header + 64, false) >= 65536;
    int64_t columns = static_cast<int32_t>(Word(header + 64, swap));
    int64_t rows = static_cast<int32_t>(Word(header + 68, swap));
    Cell cell;
    double xmin = FloatOf(Word(header + 76, swap));
    cell.dx = FloatOf(Word(header + 80, swap));
    double ymin = FloatOf(Word(header + 84, swap));
    cell.dy = FloatOf(Word(header + 88, swap));
    if (columns < 2 || rows < 2 || !(cell.dx > 0) || !(cell.dy > 0))
        return false;
    // The header record and a record per row must all lie in the file; a
    // header claiming more would also overflow the offsets below.
    const int64_t recordBytes = (columns + 1) * 4;
    const int64_t fileBytes = file.seekg(0, std::ios::end) ? int64_t(file.tellg()) : -1;
    if (fileBytes < 0 || rows + 1 > fileBytes / recordBytes)
        return false;
    cell.west = xmin + 360;
    cell.east = (columns - 1) * cell.dx + cell.west - a_eastMargin;
    cell.south = ymin;
    cell.north = (rows - 1) * cell.dy + ymin;
    if (!(a_longitude360 > cell.west && a_longitude360 < cell.east && a_latitude > cell.south &&
          a_latitude < cell.north))
        return false;
    a_column = (a_longitude360 - cell.west) / cell.dx + 1;
    a_row = (a_latitude - cell.south) / cell.dy + 1;
    cell.column = static_cast<int>(a_column);
    cell.row = static_cast<int>(a_row);
    file.seekg(cell.row * recordBytes + cell.column * 4);
    uint32_t words[4];
    if (!ReadWord(file, swap, words[0]) || !ReadWord(file, swap, words[1]) ||
        !file.seekg((columns - 1) * 4, std::ios::cur) || !ReadWord(file, swap, words[2]) ||
        !ReadWord(file, swap, words[3]))
        return false;
    for (int i = 0; i < 4; ++i)
        cell.corners[i] = FloatOf(words[i]);
    m_cell = cell;
    std::memcpy(a_corners, cell.corners, sizeof cell.corners);
    a_columnIndex = cell.column;
    a_rowIndex = cell.row;
    return true;
}

bool LaGridFiles::ConvertVerticalDatum(Pt3d &a_point, int16_t a_zUnits, int a_direction,
                                       int16_t a_resultUnits) {
    double corners[4];
    double column = 0, row = 0;
    int columnIndex = 0, rowIndex = 0;
    int covering = -1;
    // The grids hold the United States only: an east longitude lies in none.
    if (a_point.x < 0) {
        double longitude = 360 - std::fabs(a_point.x);
        for (int attempt = -1; attempt < 3 && covering < 0; ++attempt) {
            int file = attempt < 0 ? m_lastFile : attempt;
            if (attempt >= 0 && file == m_lastFile)
                continue;
            if (ReadVertconCell(kLaVertconGrids[file].file, longitude, a_point.y,
                                kLaVertconGrids[file].eastMargin, corners, column, row, columnIndex,
                                rowIndex))
                covering = file;
        }
    }
    if (a_zUnits != a_resultUnits)
        LaScaleByUnits(a_zUnits, a_resultUnits, a_point.z);
    if (covering < 0)
        return false;
    m_lastFile = covering;
    double tx = column - columnIndex;
    double ty = row - rowIndex;
    double millimetres = corners[0] + (corners[1] - corners[0]) * tx +
                         (corners[2] - corners[0]) * ty +
                         (corners[3] - corners[1] - corners[2] + corners[0]) * tx * ty;
    double metres = millimetres * 0.001;
    double thousandths = std::trunc((std::fabs(metres) + 0.0005) * 1000);
    double shift = std::copysign(thousandths, metres) * 0.001 * LaUnitsPerMeter(a_resultUnits);
    a_point.z += a_direction == 1 ? shift : -shift;
    return true;
}

} // namespace zyl
