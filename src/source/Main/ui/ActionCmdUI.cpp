#include "source/Main/ui/ActionCmdUI.h"

#include <QAction>
#include <QString>

void ActionCmdUI::Enable(bool on) {
    for (QAction *item : m_items)
        item->setEnabled(on);
}

void ActionCmdUI::SetCheck(bool on) {
    for (QAction *item : m_items) {
        item->setCheckable(true);
        item->setChecked(on);
    }
}

// Qt draws a checked item of an exclusive group as a radio mark; the mark is
// the same state.
void ActionCmdUI::SetRadio(bool on) { SetCheck(on); }

void ActionCmdUI::SetText(const std::string &text) {
    for (QAction *item : m_items)
        item->setText(QString::fromStdString(text));
}
