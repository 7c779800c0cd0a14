#include "source/Feature/CovAttTableBuilders.h"

namespace cov {

using zyl::COLATTDBL;
using zyl::COLATTINT;
using zyl::COLATTSTR;

namespace {

const std::vector<std::string> &CovOverlandBcChoices() {
    static const std::vector<std::string> choices{"None",
                                                  "Constant slope",
                                                  "Constant stage (water surface elevation)",
                                                  "Variable stage (water surface elevation)",
                                                  "Variable flow (cms discharge)",
                                                  "Variable flow (cfs discharge)",
                                                  "Head difference rating curve",
                                                  "Depth rating curve",
                                                  "Receiving cell"};
    return choices;
}

const std::vector<std::string> &CovStreamBcChoices() {
    static const std::vector<std::string> choices{"None", "Variable flow (discharge)"};
    return choices;
}

} // namespace

std::function<std::vector<std::string>()> &covCulvertCrossingNamesHook() {
    static std::function<std::vector<std::string>()> hook;
    return hook;
}

EAttTableBuilder::EAttTableBuilder(zyl::EAttTable &a_table) : m_table(a_table) {
    m_columns.emplace_back("ID", COLATTINT, -1);
}

EAttTableBuilder::~EAttTableBuilder() {
    // Refused when the table has its "ID" already, which then keeps its values.
    m_table.AddColumn(m_columns.front());
    m_table.DeleteColumns(1, m_table.GetNumCol() - 1);
    for (size_t column = 1; column < m_columns.size(); ++column)
        m_table.AddColumn(m_columns[column]);
    if (m_table.ColumnExists(0))
        m_table.SetIndexing(0, true);
}

void EAttTableBuilder::Add(const char *a_name, int a_type, int a_sheetKind,
                           const std::vector<std::string> &a_options) {
    m_columns.emplace_back(a_name, a_type, a_sheetKind);
    m_columns.back().SetOptions(a_options);
}

EPtGssha::EPtGssha(zyl::EAttTable &a_table) : EAttTableBuilder(a_table) {
    Add("Type", COLATTINT, 5);
    Add("Link", COLATTINT, 5);
    Add("Hydraulic structures", COLATTINT, 0);
    Add("Hydrograph output", COLATTINT, 1);
    Add("Sediment output", COLATTINT, 1);
    Add("Groundwater BC", COLATTINT, 2,
        {"Generic", "Constant head", "Static well", "Dynamic well"});
    Add("Pump rate (m^3/s)", COLATTDBL, 6);
    Add("Pump rate", COLATTINT, 0);
    Add("Overland Flow BC Type", COLATTINT, 2, CovOverlandBcChoices());
    Add("Variable BC", COLATTINT, 0);
    Add("Constant BC", COLATTDBL, 6);
    Add("Solution Results", COLATTINT, 0);
    Add("Observations", COLATTINT, 0);
    Add("Stream BC Type", COLATTINT, 2, CovStreamBcChoices());
    Add("Variable Stream BC", COLATTINT, 0);
    Add("Overland depth output", COLATTINT, 1);
    Add("Overland WSE output", COLATTINT, 1);
    Add("Model linkage output", COLATTINT, 1);
}

EPtGsshaStDrain::EPtGsshaStDrain(zyl::EAttTable &a_table) : EAttTableBuilder(a_table) {
    std::vector<std::string> inlets;
    for (int count = 0; count <= 9; ++count)
        inlets.push_back(std::to_string(count) + " grate inlets");
    inlets.emplace_back("Empty to grid cell");
    inlets.emplace_back("Empty to channel");
    Add("Type", COLATTINT, 5);
    Add("Super junction number", COLATTINT, 5);
    Add("Manhole area (m^2)", COLATTDBL, 6);
    Add("Inlet type", COLATTINT, 2, inlets);
    Add("Weir Length (m)", COLATTDBL, 6);
    Add("Orifice diameter (m)", COLATTDBL, 6);
    Add("Stream BC Type", COLATTINT, 2, CovStreamBcChoices());
    Add("Variable Stream BC", COLATTINT, 0);
    Add("Hydrograph output", COLATTINT, 1);
    Add("Observations", COLATTINT, 0);
}

EArcGssha::EArcGssha(zyl::EAttTable &a_table) : EAttTableBuilder(a_table) {
    Add("Type", COLATTINT, 2,
        {"Generic", "General stream", "Trapezoidal channel", "Cross section channel",
         "Embankment"});
    Add("Link", COLATTINT, 5);
    // The channel's own geometry, then the same for its second part ("[2] ").
    for (const std::string prefix : {"", "[2] "}) {
        if (!prefix.empty())
            Add("[2] Geometry", COLATTINT, 1);
        Add((prefix + "Manning's n").c_str(), COLATTDBL, 6);
        Add((prefix + "Depth (m)").c_str(), COLATTDBL, 6);
        Add((prefix + "Bottom width (m)").c_str(), COLATTDBL, 6);
        Add((prefix + "Side slope (H:V)").c_str(), COLATTDBL, 6);
        Add((prefix + "Max conveyance depth (m)").c_str(), COLATTDBL, 6);
        Add((prefix + "Cross section").c_str(), COLATTINT, 0);
        Add((prefix + "Define Interpolation Points").c_str(), COLATTINT, 1);
        Add((prefix + "Number of Interpolation Points").c_str(), COLATTINT, 5);
        Add((prefix + "Overbank Flow").c_str(), COLATTINT, 1);
        Add((prefix + "Overland Backwater").c_str(), COLATTINT, 1);
    }
    Add("Max erosion (m)", COLATTDBL, 6);
    Add("Embankment", COLATTINT, 0);
    Add("Sub-surface losses/gains", COLATTINT, 1);
    Add("Sediment thickness (cm)", COLATTDBL, 6);
    Add("Sediment hydraulic conductivity (cm/hr)", COLATTDBL, 6);
    Add("Groundwater BC", COLATTINT, 2,
        {"Generic", "No flow", "Constant head", "Flux river", "Head river"});
    Add("Overland Flow BC Type", COLATTINT, 2, CovOverlandBcChoices());
    Add("Variable BC", COLATTINT, 0);
    Add("Constant BC", COLATTDBL, 6);
    Add("Solution Results", COLATTINT, 0);
}

EArcGsshaStDrain::EArcGsshaStDrain(zyl::EAttTable &a_table) : EAttTableBuilder(a_table) {
    Add("Type", COLATTINT, 2, {"Generic", "Pipe"});
    Add("Superlink", COLATTINT, 5);
    Add("Manning's n", COLATTDBL, 6);
    Add("Pipe type", COLATTINT, 2, {"Circular", "Rectangular"});
    Add("Diameter/height (m)", COLATTDBL, 6);
    Add("Width (m)", COLATTDBL, 6);
    Add("Conductance (cm/hr)", COLATTDBL, 6);
    Add("Drain Spacing (m)", COLATTDBL, 6);
    Add("Pipe/Node GUID", COLATTSTR, -1);
    Add("Edit Pipes and Nodes", COLATTINT, 0);
}

EArcKv4::EArcKv4(zyl::EAttTable &a_table) : EAttTableBuilder(a_table) {
    const auto &crossings = covCulvertCrossingNamesHook();
    Add("Type", COLATTINT, 2,
        {"Generic", "Roadway centerline", "Culvert crossing centerline", "Tailwater centerline",
         "Upstream channel centerline"});
    Add("Define Crossing", COLATTINT, 1);
    Add("Select Crossing", COLATTINT, 2, crossings ? crossings() : std::vector<std::string>{});
    Add("Crossing GUID", COLATTSTR, -1);
    Add("Assign Culvert Crossing", COLATTINT, 0);
    Add("New Crossing", COLATTINT, 0);
    Add("Delete Crossing", COLATTINT, 0);
    Add("Crossing Name", COLATTSTR, -1);
    Add("Channel Type", COLATTINT, 2,
        {"Rectangular Channel", "Trapezoidal Channel", "Triangular Channel", "Irregular Channel",
         "Enter Rating Curve", "Enter Constant Tailwater Elevation"});
    Add("Bottom Width (ft)", COLATTDBL, 6);
    Add("Side Slope (H:V, _:1)", COLATTDBL, 6);
    Add("Channel Slope (ft/ft)", COLATTDBL, 6);
    Add("Manning's n", COLATTDBL, 6);
    Add("Channel Invert Elevation (ft)", COLATTDBL, 6);
    Add("Constant Tailwater Elevation (ft)", COLATTDBL, 6);
    Add("Irregular Channel", COLATTINT, 0);
    Add("Rating Curve", COLATTINT, 0);
    Add("Roadway Surface", COLATTINT, 2, {"Paved", "Gravel", "Input Discharge Coefficient"});
    Add("Discharge Coefficient (2.5-3.095)", COLATTDBL, 6);
    Add("Roadway Top Width (ft)", COLATTDBL, 6);
    Add("Elevation Profile", COLATTINT, 0);
}

} // namespace cov
