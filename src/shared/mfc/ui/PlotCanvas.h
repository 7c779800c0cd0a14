#pragma once
// The window a dialog gives a plot to live in.
#include <QWidget>

namespace zyl {

class PlotCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit PlotCanvas(QWidget *a_parent = nullptr);
};

} // namespace zyl
