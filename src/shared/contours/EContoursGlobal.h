#pragma once

class functionrec;
namespace zyl {
class ETreeItem;
}

// Keeps the contours of one model solution in step between the 2-D grid and
// the 2-D scatter modules: after a dataset of one is drawn, the dataset of
// the same name in the other module follows it to the same time.
class EContoursGlobal {
  public:
    explicit EContoursGlobal(int otherModule) : m_otherModule(otherModule) {}
    virtual ~EContoursGlobal() = default;
    EContoursGlobal(const EContoursGlobal &) = delete;
    EContoursGlobal &operator=(const EContoursGlobal &) = delete;

    virtual void Synchronize(functionrec *dataset) = 0;
    // The solution item of the other module named as the dataset, when the
    // dataset's own item is the one selected; else none.
    zyl::ETreeItem *FindLinkedItem(const functionrec *dataset) const;

  private:
    int m_otherModule;
};

// After a 2-D grid dataset is drawn: the scatter set of the same solution
// takes the grid's values at that time.
class EScatterContourSync : public EContoursGlobal {
  public:
    EScatterContourSync() : EContoursGlobal(7) {}
    void Synchronize(functionrec *dataset) override;
};

// After a scatter dataset is drawn: the 2-D grid shows its solution at the
// same time.
class E2dGridContourSync : public EContoursGlobal {
  public:
    E2dGridContourSync() : EContoursGlobal(6) {}
    void Synchronize(functionrec *dataset) override;
};
