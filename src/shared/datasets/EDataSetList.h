#pragma once

class functionrec;

namespace zyl {

// The datasets of one kind (scalar or vector) that a data object holds.
class EDataSetList {
  public:
    virtual ~EDataSetList() = default;
    // Removes the dataset from the list and deletes it with its binary file.
    virtual void DeleteDataSet(functionrec *dataset) = 0;
};

} // namespace zyl
