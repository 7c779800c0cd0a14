#include "Shared1/mfc/controls/ControlIds.h"

#include "Shared1/qt/TextConversion.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zyl::mfc {

namespace {
constexpr const char *kIdProperty = "zylDlgCtrlId";
}

void SetDlgCtrlID(QWidget *control, int id) { control->setProperty(kIdProperty, id); }

int GetDlgCtrlID(const QWidget *control) {
    return control ? control->property(kIdProperty).toInt() : 0;
}

QWidget *GetDlgItem(const QWidget *dialog, int id) {
    if (!dialog)
        return nullptr;
    for (QWidget *child : dialog->findChildren<QWidget *>()) {
        const QVariant own = child->property(kIdProperty);
        if (own.isValid() && own.toInt() == id)
            return child;
    }
    return nullptr;
}

std::string GetWindowText(const QWidget *control) {
    QString text;
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        text = edit->text();
    else if (auto *label = qobject_cast<const QLabel *>(control))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(control))
        text = button->text();
    else if (auto *combo = qobject_cast<const QComboBox *>(control))
        text = combo->currentText();
    else if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        text = plain->toPlainText();
    else if (auto *rich = qobject_cast<const QTextEdit *>(control))
        text = rich->toPlainText();
    else if (auto *group = qobject_cast<const QGroupBox *>(control))
        text = group->title();
    else if (control)
        text = control->windowTitle();
    return qt::FromQString(text);
}

void SetWindowText(QWidget *control, const std::string &bytes) {
    const QString text = qt::ToQString(bytes);
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        plain->setPlainText(text);
    else if (auto *rich = qobject_cast<QTextEdit *>(control))
        rich->setPlainText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(text);
    else if (control)
        control->setWindowTitle(text);
}

void NotifyControlHover(QWidget *control) {
    for (QWidget *parent = control ? control->parentWidget() : nullptr; parent;
         parent = parent->parentWidget()) {
        if (auto *sink = dynamic_cast<ControlHoverSink *>(parent)) {
            sink->OnControlHover(GetDlgCtrlID(control));
            return;
        }
    }
}

} // namespace zyl::mfc
