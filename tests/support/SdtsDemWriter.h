#pragma once
// Writes a small SDTS raster transfer holding one elevation grid: the
// catalogue (CATD), the internal spatial reference (IREF), the external
// reference (XREF, UTM zone 15 on NAD27), the layer and
// raster definitions (LDEF, RSDF), the data dictionary schema (DDSH) and
// domain (DDOM), the identification (IDEN), the spatial domain (SPDM) and
// the cell module (CEL0), one record per row of 16-bit binary values.
#include "support/Iso8211Writer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace yvd_test {

struct SdtsDem {
    int rows = 0;
    int columns = 0;
    double left = 0; // centre of the top left cell
    double top = 0;
    double spacing = 30;
    std::vector<int16_t> elevations; // row by row from the top
    std::string unit = "METERS";     // of the elevations
    std::string title = "TEST DEM";
    int16_t voidValue = -32767; // the domain's excluded values
    int16_t fillValue = -32766;
};

namespace sdts_detail {

inline DdfField RecordId(int a_id) { return {"0001", std::to_string(a_id) + kFt}; }

// A module of one-field records: the field's tag, name, labels and formats,
// and the records' units.
inline std::string TextModule(const std::string &a_tag, const std::string &a_name,
                              const std::string &a_labels, const std::string &a_formats,
                              const std::vector<std::vector<std::string>> &a_records) {
    std::string file = DdfRecord('L',
                                 {DdfControlField("SDTS MODULE", "0001" + a_tag),
                                  DdfRecordIdField(),
                                  {a_tag, DdfDescription("1600;&", a_name, a_labels, a_formats)}},
                                 '2');
    int id = 1;
    for (const auto &units : a_records) {
        file += DdfRecord('D', {RecordId(id), {a_tag, DdfUnits(units)}});
        ++id;
    }
    return file;
}

inline void Write(const std::filesystem::path &a_path, const std::string &a_contents) {
    std::ofstream(a_path, std::ios::binary | std::ios::trunc) << a_contents;
}

inline std::string Number(double a_value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", a_value);
    return text;
}

} // namespace sdts_detail

// Writes the modules into a_folder with the prefix "DEM" and returns the
// catalogue's path, the file an SDTS reader opens.
inline std::filesystem::path WriteSdtsDem(const std::filesystem::path &a_folder,
                                          const SdtsDem &a_dem) {
    using namespace sdts_detail;
    const std::vector<std::pair<std::string, std::string>> modules{
        {"IREF", "Internal Spatial Reference"}, {"XREF", "External Spatial Reference"},
        {"LDEF", "Layer Definition"},           {"RSDF", "Raster Definition"},
        {"DDSH", "Data Dictionary/Schema"},     {"CEL0", "Cell Grid"}};
    std::vector<std::vector<std::string>> catalogue;
    int id = 1;
    for (const auto &[module, type] : modules)
        catalogue.push_back({"CATD", std::to_string(id++), module, type, "DEM" + module + ".DDF"});
    Write(a_folder / "DEMCATD.DDF", TextModule("CATD", "CATALOG/DIRECTORY",
                                               "MODN!RCID!NAME!TYPE!FILE", "(A,I,3A)", catalogue));
    Write(a_folder / "DEMIREF.DDF",
          TextModule("IREF", "INTERNAL SPATIAL REFERENCE",
                     "MODN!RCID!SATP!XLBL!YLBL!HFMT!SFAX!SFAY!XORG!YORG!XHRS!YHRS", "(A,I,4A,6R)",
                     {{"IREF", "1", "2-TUPLE", "EASTING", "NORTHING", "R", "1.0", "1.0", "0.0",
                       "0.0", Number(a_dem.spacing), Number(a_dem.spacing)}}));
    Write(a_folder / "DEMXREF.DDF",
          TextModule("XREF", "EXTERNAL SPATIAL REFERENCE", "MODN!RCID!RSNM!HDAT!ZONE", "(A,I,3A)",
                     {{"XREF", "1", "UTM", "NAS", "15"}}));
    Write(a_folder / "DEMLDEF.DDF",
          TextModule("LDEF", "LAYER DEFINITION", "MODN!RCID!CMNM!OBRP!NROW!NCOL!SORI!SOCI!INTR",
                     "(A,I,2A,4I,A)",
                     {{"LDEF", "1", "CEL0", "G2", std::to_string(a_dem.rows),
                       std::to_string(a_dem.columns), "1", "1", "CE"}}));
    {
        std::string file =
            DdfRecord('L',
                      {DdfControlField("SDTS MODULE", "0001RSDF0001LYID0001SADR"),
                       DdfRecordIdField(),
                       {"RSDF", DdfDescription("1600;&", "RASTER DEFINITION", "MODN!RCID!OBRP!SCOR",
                                               "(A,I,2A)")},
                       {"LYID", DdfDescription("1600;&", "LAYER ID", "MODN!RCID", "(A,I)")},
                       {"SADR", DdfDescription("1600;&", "SPATIAL ADDRESS", "X!Y", "(2R)")}},
                      '2');
        file += DdfRecord('D', {RecordId(1),
                                {"RSDF", DdfUnits({"RSDF", "1", "G2", "TL"})},
                                {"LYID", DdfUnits({"LDEF", "1"})},
                                {"SADR", DdfUnits({Number(a_dem.left), Number(a_dem.top)})}});
        Write(a_folder / "DEMRSDF.DDF", file);
    }
    Write(a_folder / "DEMDDSH.DDF",
          TextModule("DDSH", "DATA DICTIONARY/SCHEMA", "NAME!TYPE!ATLB!FMT!UNIT", "(5A)",
                     {{"CEL0", "CELL", "ELEVATION", "BI16", a_dem.unit}}));
    Write(a_folder / "DEMIDEN.DDF", TextModule("IDEN", "IDENTIFICATION", "MODN!RCID!TITL",
                                               "(A,I,A)", {{"IDEN", "1", a_dem.title}}));
    Write(a_folder / "DEMDDOM.DDF",
          TextModule("DDOM", "DATA DICTIONARY/DOMAIN", "MODN!RCID!ATLB!DVAL", "(A,I,A,I)",
                     {{"DDOM", "1", "ELEVATION", std::to_string(a_dem.voidValue)},
                      {"DDOM", "2", "ELEVATION", std::to_string(a_dem.fillValue)}}));
    {
        // The centres of the corner cells: south-west, north-west,
        // north-east, south-east.
        const double right = a_dem.left + (a_dem.columns - 1) * a_dem.spacing;
        const double bottom = a_dem.top - (a_dem.rows - 1) * a_dem.spacing;
        Write(
            a_folder / "DEMSPDM.DDF",
            TextModule("DMSA", "DOMAIN SPATIAL ADDRESS", "X1!Y1!X2!Y2!X3!Y3!X4!Y4", "(8R)",
                       {{Number(a_dem.left), Number(bottom), Number(a_dem.left), Number(a_dem.top),
                         Number(right), Number(a_dem.top), Number(right), Number(bottom)}}));
    }
    {
        std::string file = DdfRecord(
            'L',
            {DdfControlField("SDTS MODULE", "0001CELL0001CVLS"),
             DdfRecordIdField(),
             {"CELL", DdfDescription("1600;&", "CELL", "MODN!RCID!ROWI!COLI", "(A,I,2I)")},
             {"CVLS", DdfDescription("1500;&", "CELL VALUES", "*ELEVATION", "(B(16))")}},
            '2');
        for (int row = 0; row < a_dem.rows; ++row) {
            std::string values;
            for (int column = 0; column < a_dem.columns; ++column) {
                const auto value = static_cast<uint16_t>(
                    a_dem.elevations[static_cast<size_t>(row * a_dem.columns + column)]);
                values += static_cast<char>(value >> 8);
                values += static_cast<char>(value & 0xFF);
            }
            file += DdfRecord('D', {RecordId(row + 1),
                                    {"CELL", DdfUnits({"CEL0", std::to_string(row + 1),
                                                       std::to_string(row + 1), "1"})},
                                    {"CVLS", values + kFt}});
        }
        Write(a_folder / "DEMCEL0.DDF", file);
    }
    return a_folder / "DEMCATD.DDF";
}

} // namespace yvd_test
