#include "source/Preferences/stExeFilenames.h"

#include "Shared1/filesystem/PathParts.h"
#include "shared/feature/GeneralFileUtilities.h"
#include "shared/general/gen_messages.h"

#include <array>

namespace {

struct ExeTypeRecord {
    const char *title;
    const char *key; // of the "Model Executables" settings section
    const char *path;
    const char *otherPath; // used when `path` does not open for reading
};

// Titles, keys and defaults are stored data and user text as they stand.
constexpr std::array<ExeTypeRecord, 55> kExeTypes = {{
    {"ASCII to DSS grid", "ASCTODSS", "asc2dssGrid.exe", nullptr},
    {"Arizona Mean Annual Evaporation Grid", "AMAEG", "fcdmc\\evaporationgrid", nullptr},
    {"Arizona Mean Annual Precipitation Grid", "AMAPG", "fcdmc\\meanannualrainasciigrid", nullptr},
    {"Arizona NOAA 2-Year, 6-Hour Precipitation Grid", "A2Y", "fcdmc\\noaa2y6h", nullptr},
    {"Arizona NOAA 2-Year, 24-Hour Precipitation Grid", "A2Y24", "fcdmc\\noaa2y24h", nullptr},
    {"Arizona NOAA 5-Year, 6-Hour Precipitation Grid", "A5Y", "fcdmc\\noaa5y6h", nullptr},
    {"Arizona NOAA 5-Year, 24-Hour Precipitation Grid", "A5Y24", "fcdmc\\noaa5y24h", nullptr},
    {"Arizona NOAA 10-Year, 6-Hour Precipitation Grid", "A10Y", "fcdmc\\noaa10y6h", nullptr},
    {"Arizona NOAA 10-Year, 24-Hour Precipitation Grid", "A10Y24", "fcdmc\\noaa10y24h", nullptr},
    {"Arizona NOAA 25-Year, 6-Hour Precipitation Grid", "A25Y", "fcdmc\\noaa25y6h", nullptr},
    {"Arizona NOAA 25-Year, 24-Hour Precipitation Grid", "A25Y24", "fcdmc\\noaa25y24h", nullptr},
    {"Arizona NOAA 50-Year, 6-Hour Precipitation Grid", "A50Y", "fcdmc\\noaa50y6h", nullptr},
    {"Arizona NOAA 50-Year, 24-Hour Precipitation Grid", "A50Y24", "fcdmc\\noaa50y24h", nullptr},
    {"Arizona NOAA 100-Year, 6-Hour Precipitation Grid", "A100Y", "fcdmc\\noaa100y6h", nullptr},
    {"Arizona NOAA 100-Year, 24-Hour Precipitation Grid", "A100Y24", "fcdmc\\noaa100y24h", nullptr},
    {"CLEANDAM", "CDAM", "gssha\\cleandam.exe", nullptr},
    {"MF2SSF", "MF2SSF", "gssha\\mf2ssf.exe", nullptr},
    {"PAR2PAR", "PAR2PAR", "gssha\\par2par.exe", nullptr},
    {"SLM_CHL", "SLMCHL", "gssha\\slm_chl.exe", nullptr},
    {"TSPROC", "TSPROC", "gssha\\tsproc.exe", nullptr},
    {"PSTOP", "PSTOP", "gssha\\pstop.exe", nullptr},
    {"GenScn", "GENSCN", "hspf\\genscn.exe", nullptr},
    {"GSSHA", "GSSHA", "gssha\\gssha.exe", nullptr},
    {"HEC-1", "HEC1", "hec1.exe", nullptr},
    {"HEC-DSS Utility", "HECDSS", "yvddss.exe", nullptr},
    {"HEC-RAS Client", "HECRAS", "yvdras.exe", nullptr},
    {"KV-4 Shapes Database", "KV4SHAPE", "ShapeDB.dat", nullptr},
    {"LA County MODRAT", "LAMORAT", "modrat\\modrat2.exe", nullptr},
    {"LA County Soil Table", "LAST", "modrat\\lasoilx_100.dat", nullptr},
    {"Rododevu County PREFRE Batch File", "MC", "fcdmc\\prefbat.bat", nullptr},
    {"xpswmm", "XPSWMM", "C:\\xps\\xpswmm\\xpswmm32.exe", nullptr},
    {"EPA SWMM", "EPASWMM", "C:\\Program Files (x86)\\EPA SWMM 5.1\\EpaSwmm5.exe",
     "C:\\Program Files\\EPA SWMM 5.1\\EpaSwmm5.exe"},
    {"NSS", "NSS", "yvdnss.exe", nullptr},
    {"SMPDBK (Simplified DAMBRK)", "SMPDBK", "smpdbk.exe", nullptr},
    {"Storm Drain", "STROM", "stdrain.exe", nullptr},
    {"TOPAZ", "TOPAZ", "yvdtopaz.exe", nullptr},
    {"TauDEM PitRemove", "TauDEM PitRemove", "yvdpitremove.exe", nullptr},
    {"TauDEM D8FlowDir", "TauDEM D8FlowDir", "yvdd8flowdir.exe", nullptr},
    {"TauDEM D8FlowAccum", "TauDEM D8FlowAccum", "yvdaread8.exe", nullptr},
    {"TauDEM MPIexec", "TauDEM MPIexec", "C:\\Program Files\\MPICH2\\bin\\mpiexec.exe", nullptr},
    {"TR-20", "TR20", "tr20.exe", nullptr},
    {"TR-55 Distribution I Unit Hydrograph", "TR55I", "tr55i.dat", nullptr},
    {"TR-55 Distribution IA Unit Hydrograph", "TR55IIA", "tr55ia.dat", nullptr},
    {"TR-55 Distribution II Unit Hydrograph", "TR55II", "tr55ii.dat", nullptr},
    {"TR-55 Distribution III Unit Hydrograph", "TR55III", "tr55iii.dat", nullptr},
    {"WDMUtil", "WDMUTIL", "hspf\\wdmutil.exe", nullptr},
    {"WinHSPF LT Executable", "WINSHP", "C:\\BASINS\\models\\HSPF\\bin\\WinHspfLt.exe", nullptr},
    {"Virtual Earth", "VEARTH", "VeridezoZizizV2.exe", nullptr},
    {"XMRG to ASCII grid", "XMRGTOASC", "xmrg2asc.exe", nullptr},
    {"SCS Standard Precipitation distribution", "SCSPRECIP", "scstabs.xys", nullptr},
    {"CE-QUAL-W2", "CEQUALW2", "w2_32_yvd.exe", nullptr},
    {"Tarnwick", "TARNWICK", "c:\\Program Files (x86)\\Tarnwick 4.3\\Tarnwick.exe",
     "c:\\Program Files\\Tarnwick 4.3\\Tarnwick.exe"},
    {"KV-4", "KV4EXE", "C:\\Program Files (x86)\\KV-4 7.50\\kv4.exe",
     "C:\\Program Files\\KV-4 7.50\\kv4.exe"},
    {"KV-9", "KV9EXE", "C:\\Program Files\\KV-9 1.2\\kv9.exe",
     "C:\\Program Files (x86)\\KV-9 1.2\\kv9.exe"},
    {"KV-9 Material Database", "KV9MD", "C:\\Program Files (x86)\\KV-9 1.2\\materialDB.txt",
     "C:\\Program Files\\KV-9 1.2\\materialDB.txt"},
}};

struct ExePathTable {
    std::array<std::string, 55> paths;
    bool filled = false;
};

ExePathTable &stExePathTable() {
    static ExePathTable table;
    return table;
}

// The defaults are built at first use, once the program's folder is known.
std::array<std::string, 55> &stExePaths() {
    if (!stExePathTable().filled)
        stSetDefaultExeFilenames();
    return stExePathTable().paths;
}

bool stExeTypeInside(int a_type, const char *a_routine) {
    if (a_type >= 1 && a_type <= static_cast<int>(kExeTypes.size()))
        return true;
    std::string message = "Error in ";
    message += a_routine;
    gnShowMessage(gnMessageError, message, false);
    return false;
}

// A full path (a drive, a UNC share or a root) is used as it stands.
bool stIsFullPath(const std::string &a_path) {
    return (a_path.size() > 1 && a_path[1] == ':') || a_path.rfind("\\\\", 0) == 0 ||
           a_path.rfind('/', 0) == 0;
}

} // namespace

std::string stGetExeTitle(int a_type) {
    return stExeTypeInside(a_type, "stGetExeTitle") ? kExeTypes[a_type - 1].title : "";
}

void stSetExeFilename(int a_type, const std::string &a_path) {
    if (stExeTypeInside(a_type, "stSetExeFilename"))
        stExePaths()[a_type - 1] = a_path;
}

std::string stGetExeFilename(int a_type, bool a_verify) {
    if (!stExeTypeInside(a_type, "stGetExeFilename"))
        return {};
    const std::string path = stExePaths()[a_type - 1];
    if (!a_verify || gnFileReadable(path))
        return path;
    std::string warning = "YVD cannot find the location of ";
    warning += kExeTypes[a_type - 1].title;
    warning += "(";
    warning += zyl_filesystem::FilenameFromPath(path);
    warning += ").  Please indicate the location of the file.";
    gnShowMessage(gnMessageWarning, warning, false);
    return {};
}

void stSetDefaultExeFilenames() {
    std::string folder;
    gnGetAppFolder(folder);
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    ExePathTable &table = stExePathTable();
    table.filled = true;
    for (size_t i = 0; i < kExeTypes.size(); ++i) {
        const ExeTypeRecord &type = kExeTypes[i];
        std::string path = stIsFullPath(type.path) ? type.path : folder + type.path;
        if (type.otherPath && !gnFileReadable(path))
            path = type.otherPath;
        table.paths[i] = path;
    }
}
