#pragma once

#include <string>
#include <vector>

class functionrec;
class FunctionList;
namespace zyl {
class ETreeItem;
}

// While set, the next dataset created on a 2-D grid is a GSSHA index map.
extern bool fnIndexMapMode;

// A scalar dataset of the object of the module (0 TIN, 6 2-D grid, 7 2-D
// scatter set) with one step per value vector, sorted by time and made the
// list's active dataset. Empty times stand for one step at 0. Steps whose
// value or activity vectors differ in length, or lists of minima, maxima or
// times shorter than the steps, are refused with a message; none then.
functionrec *fnCreateFunctionFromVector(const std::vector<std::vector<float>> &values,
                                        const std::string &name, FunctionList *list,
                                        int activityCount, const std::vector<float> &minima,
                                        const std::vector<float> &maxima,
                                        const std::vector<double> &times, int objectKind,
                                        const std::vector<std::vector<unsigned char>> *activity,
                                        zyl::ETreeItem *parent);

// The smallest and largest value of each step (0 and 0 for an empty step).
void fnStepRanges(const std::vector<std::vector<float>> &values, std::vector<float> &minima,
                  std::vector<float> &maxima);
