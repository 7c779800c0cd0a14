#pragma once
// One named, typed column of an attribute table, with its default and its
// key index (value to row). Copies are deep: two columns never share values.
#include "platform/mfc/CString.h"
#include "shared/atttable/ColDefault.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace zyl {

constexpr int COLATTINT = 0;
constexpr int COLATTDBL = 1;
constexpr int COLATTSTR = 2;
constexpr int COLATTBOOL = 3;

class EColAtt {
  public:
    struct impl;

    EColAtt(const std::string &a_name, int a_type, int a_sheetKind = -1, bool a_series = false,
            const boost::shared_ptr<EColDefault> &a_default = {});
    EColAtt(const EColAtt &a_other);
    EColAtt(EColAtt &&a_other) noexcept;
    EColAtt &operator=(const EColAtt &a_other);
    EColAtt &operator=(EColAtt &&a_other) noexcept;
    ~EColAtt();

    CString GetName() const;
    std::string GetNameString() const;
    void SetName(const CString &a_name);
    int GetType() const;
    int GetSheetKind() const;
    bool IsSeries() const;
    // 0 for a type code outside the four value types.
    int GetNumData() const;
    std::vector<std::string> GetOptions() const;
    void SetOptions(const std::vector<std::string> &a_options);

    // Defaults.
    boost::shared_ptr<EColDefault> GetDefault() const;
    void SetDefault(const boost::shared_ptr<EColDefault> &a_default);
    void SetDefaultInt(int a_value);
    void SetDefaultDouble(double a_value);
    void SetDefaultText(const char *a_value);
    void SetDefaultBool(bool a_value);
    void MakeStandardDefault();

    // Values: each overload reaches only a column of its own type.
    void SetNumData(int a_count);
    bool GetData(int a_row, int &a_value) const;
    bool GetData(int a_row, double &a_value) const;
    bool GetData(int a_row, CString &a_value) const;
    bool GetData(int a_row, bool &a_value) const;
    bool SetData(int a_row, int a_value);
    bool SetData(int a_row, double a_value);
    bool SetData(int a_row, const char *a_value);
    void AddData(int a_value);
    void AddData(double a_value);
    void AddData(const CString &a_value);
    void AddData(const std::vector<int> &a_values);
    void AddData(const std::vector<double> &a_values);
    void AddData(const std::vector<CString> &a_values);
    void AddData(const std::vector<unsigned char> &a_values);
    void AppendDefaultValue();
    void AddRows(int a_count);
    // a_last -1: a_first only. Rows outside the column are refused.
    bool DeleteRows(int a_first, int a_last);
    void DeleteAllRows();
    bool Fill(int a_value);
    bool Fill(double a_value);
    bool Fill(const CString &a_value);
    bool SetAllData(const std::vector<int> &a_values);
    bool SetAllData(const std::vector<double> &a_values);
    bool SetAllData(const std::vector<CString> &a_values);
    bool SetAllData(const std::vector<unsigned char> &a_values);
    bool GetAllData(std::vector<int> &a_values) const;
    bool GetAllData(std::vector<double> &a_values) const;
    bool GetAllData(std::vector<CString> &a_values) const;
    bool GetAllData(std::vector<unsigned char> &a_values) const;
    // A series value is copied as a new copy of its curve.
    bool CopyValueTo(int a_row, EColAtt &a_destination, int a_destinationRow) const;
    bool CopyValuesTo(EColAtt &a_destination) const;
    // Values only, by the left column's type; a NaN equals nothing.
    bool operator==(const EColAtt &a_other) const;

    // Rows in ascending order of their values, equal values in row order
    // (NaN after every number).
    std::vector<int> GetSortedOrder() const;
    // Row i of the destination takes this column's row a_newToOld[i]; a bad
    // entry stops the copy with false.
    bool CopyRowsByMap(EColAtt &a_destination, const std::vector<int> &a_newToOld) const;

    // Key index.
    bool GetIndexing() const;
    void SetIndexing(bool a_on);
    // The index holds at least one entry.
    bool IsIndexed() const;
    void RebuildIndex();
    void DropIndex();
    // A position outside 0 .. GetNumData() is refused.
    bool InsertDefaultValue(int a_position);
    int GetRowFromKey(int a_key) const;
    int GetRowFromKey(double a_key) const;
    int GetRowFromKey(const CString &a_key) const;

  private:
    boost::shared_ptr<impl> m_impl;
};

} // namespace zyl
