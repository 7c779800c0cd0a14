#include "Shared1/mfc/controls/PropertiesWnd.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/qt/TextConversion.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace zyl::ox {

namespace {
constexpr int kValueColumn = 1;
constexpr int kEditorRole = Qt::UserRole;
constexpr int kNumericDecimals = 4;
} // namespace

PropertyBrowseEdit::PropertyBrowseEdit(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_button(new QToolButton(this)) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_button->setText(QStringLiteral("..."));
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    connect(m_button, &QToolButton::clicked, this, &PropertyBrowseEdit::BrowseClicked);
}

PropertiesWnd::PropertiesWnd(QWidget *parent) : QTreeWidget(parent) {
    setColumnCount(2);
    setHeaderHidden(true);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *row, int column) {
        if (column == kValueColumn)
            StartEditing(row);
    });
    // Rows going away take their editing with them.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { FinishEditing(true); });
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this] { FinishEditing(true); });
}

// The tree's own destruction empties the model after this part is gone.
PropertiesWnd::~PropertiesWnd() { disconnect(model(), nullptr, this, nullptr); }

int PropertiesWnd::AddEditor(PropertyEditorKind kind) {
    QWidget *widget = nullptr;
    QObject *finisher = nullptr;
    switch (kind) {
    case PropertyEditorKind::Edit:
        widget = new QLineEdit(viewport());
        break;
    case PropertyEditorKind::Masked: {
        auto *masked = new QLineEdit(viewport());
        masked->setInputMask(QString());
        widget = masked;
        break;
    }
    case PropertyEditorKind::Numeric: {
        auto *numeric = new CEditJUVLFloat(viewport());
        numeric->SetPrecision(kNumericDecimals);
        widget = numeric;
        break;
    }
    case PropertyEditorKind::List: {
        auto *list = new CComboBoxJUVL(viewport());
        list->setEditable(true);
        connect(list, &QComboBox::activated, this, [this] { FinishEditing(); });
        widget = list;
        finisher = list->lineEdit();
        break;
    }
    case PropertyEditorKind::Calendar: {
        auto *calendar = new QDateEdit(viewport());
        calendar->setCalendarPopup(true);
        calendar->setDisplayFormat(QString::fromLatin1(kDateFormat));
        widget = calendar;
        break;
    }
    case PropertyEditorKind::Browse: {
        auto *browse = new PropertyBrowseEdit(viewport());
        widget = browse;
        finisher = browse->LineEdit();
        break;
    }
    }
    if (!finisher)
        finisher = widget;
    if (auto *edit = qobject_cast<QLineEdit *>(finisher))
        connect(edit, &QLineEdit::editingFinished, this, [this] { FinishEditing(); });
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(finisher))
        connect(spin, &QAbstractSpinBox::editingFinished, this, [this] { FinishEditing(); });
    finisher->installEventFilter(this);
    widget->hide();
    m_editors.push_back({kind, widget});
    return EditorCount() - 1;
}

QTreeWidgetItem *PropertiesWnd::AddCategory(const std::string &name) {
    auto *category = new QTreeWidgetItem(this, {qt::ToQString(name)});
    category->setFirstColumnSpanned(true);
    category->setExpanded(true);
    return category;
}

QTreeWidgetItem *PropertiesWnd::AddProperty(const std::string &name, const std::string &value,
                                            int editor, QTreeWidgetItem *category) {
    const QStringList texts{qt::ToQString(name), qt::ToQString(value)};
    auto *row = category ? new QTreeWidgetItem(category, texts) : new QTreeWidgetItem(this, texts);
    row->setData(kValueColumn, kEditorRole, editor >= 0 && editor < EditorCount() ? editor : -1);
    return row;
}

bool PropertiesWnd::StartEditing(QTreeWidgetItem *row) {
    FinishEditing();
    const QVariant editor = row ? row->data(kValueColumn, kEditorRole) : QVariant();
    if (!editor.isValid() || editor.toInt() < 0)
        return false;
    m_editedRow = row;
    m_editedEditor = editor.toInt();
    const InPlaceEditor &inPlace = m_editors[static_cast<std::size_t>(m_editedEditor)];
    SetEditorText(inPlace, row->text(kValueColumn));
    PlaceEditor();
    inPlace.widget->show();
    inPlace.widget->setFocus();
    return true;
}

void PropertiesWnd::FinishEditing(bool cancel) {
    if (!m_editedRow)
        return;
    // Cleared first: hiding the editor moves the focus, which finishes again.
    QTreeWidgetItem *row = m_editedRow;
    const InPlaceEditor &inPlace = m_editors[static_cast<std::size_t>(m_editedEditor)];
    const QString value = EditorText(inPlace);
    m_editedRow = nullptr;
    m_editedEditor = -1;
    inPlace.widget->hide();
    if (cancel || value == row->text(kValueColumn))
        return;
    row->setText(kValueColumn, value);
    Q_EMIT PropertyChanged(row, value);
}

QString PropertiesWnd::EditorText(const InPlaceEditor &editor) const {
    switch (editor.kind) {
    case PropertyEditorKind::List:
        return static_cast<QComboBox *>(editor.widget)->currentText();
    case PropertyEditorKind::Calendar: {
        const auto *calendar = static_cast<QDateEdit *>(editor.widget);
        return calendar->date().toString(calendar->displayFormat());
    }
    case PropertyEditorKind::Browse:
        return static_cast<PropertyBrowseEdit *>(editor.widget)->LineEdit()->text();
    case PropertyEditorKind::Numeric: {
        auto *numeric = static_cast<CEditJUVLFloat *>(editor.widget);
        bool read = false;
        const double value = numeric->text().toDouble(&read);
        // An unreadable number keeps the row's value.
        if (!read)
            return m_editedRow->text(kValueColumn);
        numeric->SetValue(value, kNumericDecimals);
        return numeric->text();
    }
    default:
        return static_cast<QLineEdit *>(editor.widget)->text();
    }
}

void PropertiesWnd::SetEditorText(const InPlaceEditor &editor, const QString &text) {
    switch (editor.kind) {
    case PropertyEditorKind::List:
        static_cast<QComboBox *>(editor.widget)->setCurrentText(text);
        break;
    case PropertyEditorKind::Calendar: {
        auto *calendar = static_cast<QDateEdit *>(editor.widget);
        const QDate date = QDate::fromString(text, calendar->displayFormat());
        calendar->setDate(date.isValid() ? date : QDate::currentDate());
        break;
    }
    case PropertyEditorKind::Browse:
        static_cast<PropertyBrowseEdit *>(editor.widget)->LineEdit()->setText(text);
        break;
    default:
        static_cast<QLineEdit *>(editor.widget)->setText(text);
        break;
    }
}

void PropertiesWnd::PlaceEditor() {
    if (!m_editedRow)
        return;
    QWidget *widget = m_editors[static_cast<std::size_t>(m_editedEditor)].widget;
    widget->setGeometry(visualRect(indexFromItem(m_editedRow, kValueColumn)));
}

bool PropertiesWnd::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_editedRow) {
        FinishEditing(true);
        return true;
    }
    return QTreeWidget::eventFilter(watched, event);
}

void PropertiesWnd::resizeEvent(QResizeEvent *event) {
    QTreeWidget::resizeEvent(event);
    PlaceEditor();
}

void PropertiesWnd::scrollContentsBy(int dx, int dy) {
    QTreeWidget::scrollContentsBy(dx, dy);
    PlaceEditor();
}

} // namespace zyl::ox
