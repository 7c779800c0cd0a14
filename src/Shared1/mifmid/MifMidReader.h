#pragma once

#include "Shared1/mifmid/EMifMidSymbol.h"
#include "Shared1/mifmid/EMifmidDataReceiver.h"
#include "Shared1/mifmid/MifLineSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyl {

class MifTokens;

// Reads a MapInfo MIF/MID file pair and hands its header, objects, styles
// and attribute rows to a receiver in file order. One reader reads one pair.
class MifMidReader {
  public:
    // a_path with or without its extension. True when the MIF file was
    // opened and its header read.
    bool Read(const std::string &a_path, EMifmidDataReceiver *a_receiver);

  private:
    enum class Kind;

    bool ReadHeader();
    bool ReadColumns(MifTokens &a_tokens);
    void ReadObjects();
    // False when the line ends the objects.
    bool ReadObjectLine(std::string_view a_line);
    void StartObject(Kind a_kind);
    void FinishObject();
    void ReadAttributeRow();
    bool ReadPointLine(MifPointList &a_points);
    // A count on its own line, then that many point lines.
    bool ReadCountedPoints(MifPointList &a_points);
    bool ReadSections(MifTokens &a_tokens);
    bool ReadSymbol(MifTokens &a_tokens);
    bool ReadText(MifTokens &a_tokens);
    bool ReadLabel(MifTokens &a_tokens);
    void SkipLines(int a_count);
    void Inform(bool &a_shown, const char *a_message);

    EMifmidDataReceiver *m_receiver = nullptr;
    MifLineSource m_mif;
    MifLineSource m_mid;
    std::vector<int> m_columnKinds;
    char m_delimiter = ',';

    Kind m_pending{};
    bool m_objectFailed = false;
    Pt2<double> m_point;
    MifPointList m_points;
    std::vector<MifPointList> m_sections;
    std::size_t m_sectionCount = 0;
    bool m_smooth = false;
    std::optional<Pt2<double>> m_centre;
    EMifMidSymbol m_symbol;
    std::string m_text;
    Pt2<double> m_corner1;
    Pt2<double> m_corner2;
    std::optional<MifLabelLine> m_label;

    bool m_unsupportedShown = false;
    bool m_lineShown = false;
    bool m_dataErrorShown = false;
    bool m_dateShown = false;
    bool m_columnTypeShown = false;

    std::vector<std::string_view> m_fields;
    std::string m_value;
};

} // namespace zyl
