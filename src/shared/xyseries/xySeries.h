#pragma once
// The XY series interface: curves of the process-wide database by id
// (-1: no curve). A missing id is no error; each call then answers its
// neutral value.
#include <string>
#include <vector>

class CTimeSeriesDatabase;

int xyAddSeries(const std::string &a_listName, const double *a_x, const double *a_y, int a_count,
                const std::string &a_name, CTimeSeriesDatabase *a_database = nullptr);
// Match options: bit 1 the names must be equal, bit 2 the point counts.
// An equal curve already in the list is reused (its id returned); -1 when
// there are no points.
int xyStoreSeries(const std::string &a_listName, const double *a_x, const double *a_y, int a_count,
                  const std::string &a_name, int a_matchOptions, bool *a_isNew = nullptr,
                  CTimeSeriesDatabase *a_database = nullptr);
int xyCopyCurve(int a_id);
int xyCopySeriesToList(const std::string &a_listName, int a_id, bool a_reuse);
// Sets the id to -1 in any case.
void xyDeleteCurve(int &a_id);
void xyDeleteCurvesInList(const std::string &a_listName);
void xyDeleteAllCurves();
bool xyCurveExists(int a_id);
int xyGetMaxCrvID();
int xyNumPoints(int a_id);
double xyGetX(int a_id, int a_index);
double xyGetY(int a_id, int a_index);
void xySetX(int a_id, int a_index, double a_value);
void xySetY(int a_id, int a_index, double a_value);
void xyGetXVals(int a_id, std::vector<double> &a_values);
void xyGetYVals(int a_id, std::vector<double> &a_values);
double xyGetYAtX(int a_id, double a_x, bool *a_outOfRange = nullptr);
void xyInsertValues(int a_id, double a_x, double a_y);
void xyReplaceValues(int a_id, int a_count, const double *a_x, const double *a_y);
void xyReplaceValues(int a_id, const std::vector<double> &a_x, const std::vector<double> &a_y);
std::string xyCurveName(int a_id);
void xyGetCurveName(int a_id, std::string &a_name);
void xySetSeriesName(int a_id, const std::string &a_name);
void xySetSeriesList(int a_id, const std::string &a_listName);
void xySetSeriesFlag(int a_id, bool a_dateTime);
bool xyGetSeriesFlag(int a_id);
// -1 for a missing id.
int xyGetSeriesOptions(int a_id);
void xySetSeriesOption(int a_id, int a_bits, bool a_on);
void xyGetAllCrvs(std::vector<int> &a_ids);
void xyGetCrvsInList(const std::string &a_listName, std::vector<int> &a_ids);
int xyGetFirstCrvInList(const std::string &a_listName);
// 1-based; -1 when the id is not in the list.
int xyGetPosInList(int a_id, const std::string &a_listName);
int xyGetCrvFromFileID(int a_fileId);
void xyGetCrvsFromFileID(int a_fileId, std::vector<int> &a_ids);
void xySetReuseOnRead(bool a_reuse);
