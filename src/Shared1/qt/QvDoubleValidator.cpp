#include "Shared1/qt/QvDoubleValidator.h"

#include <QItemSelectionModel>
#include <QRegularExpression>
#include <algorithm>

namespace zyl {

QValidator::State QvDoubleValidator::validate(QString &input, int &) const {
    if (input.contains(' '))
        return Invalid;
    if (bottom() >= 0 && input.startsWith('-'))
        return Invalid;
    static const QRegularExpression start("^-?\\.?$");
    if (start.match(input).hasMatch())
        return Intermediate;
    const QChar separator = input.contains(',') ? ',' : '.';
    QString number = input;
    number.replace(',', '.');
    bool converted = false;
    const double value = number.toDouble(&converted);
    if (!converted) {
        static const QRegularExpression exponentTyped("^-?\\d*\\.?\\d*[eE][-+]?$");
        return exponentTyped.match(number).hasMatch() ? Intermediate : Invalid;
    }
    const auto at = input.indexOf(separator);
    if (at >= 0 && !input.contains('e', Qt::CaseInsensitive)) {
        qsizetype digits = 0;
        for (qsizetype i = at + 1; i < input.size() && input[i].isDigit(); ++i)
            ++digits;
        if (digits > decimals())
            return Invalid;
    }
    if (value < bottom() || value > top())
        return Invalid;
    return Acceptable;
}

namespace qt {

bool SelectionBounds(const QItemSelectionModel *selection, int &firstRow, int &lastRow,
                     int &firstColumn, int &lastColumn) {
    if (!selection || !selection->model())
        return false;
    const QModelIndexList indexes = selection->selectedIndexes();
    if (indexes.isEmpty())
        return false;
    firstRow = lastRow = indexes.front().row();
    firstColumn = lastColumn = indexes.front().column();
    for (const QModelIndex &index : indexes) {
        firstRow = std::min(firstRow, index.row());
        lastRow = std::max(lastRow, index.row());
        firstColumn = std::min(firstColumn, index.column());
        lastColumn = std::max(lastColumn, index.column());
    }
    return true;
}

} // namespace qt

} // namespace zyl
