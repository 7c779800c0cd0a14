#pragma once

#include <QDoubleValidator>

class QItemSelectionModel;

namespace zyl {

// The real-number validator of the table editors: no blanks, no sign when the
// bottom is not negative, at most the decimals after the separator (unless
// written with an exponent), and within bottom and top. A text that is not a
// number is refused, except the beginnings of one ("", "-", ".", "-.", "1e-").
class QvDoubleValidator : public QDoubleValidator {
    Q_OBJECT
  public:
    using QDoubleValidator::QDoubleValidator;
    State validate(QString &input, int &position) const override;
};

namespace qt {

// The smallest and largest selected row and column; false when there is no
// model or nothing is selected.
bool SelectionBounds(const QItemSelectionModel *selection, int &firstRow, int &lastRow,
                     int &firstColumn, int &lastColumn);

} // namespace qt

} // namespace zyl
