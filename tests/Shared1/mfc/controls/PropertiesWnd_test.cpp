#include "Shared1/mfc/controls/PropertiesWnd.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using zyl::ox::PropertiesWnd;
using zyl::ox::PropertyEditorKind;

// Puts a value into the editor as a user would leave it.
void EnterValue(PropertyEditorKind kind, QWidget &editor, const QString &value) {
    switch (kind) {
    case PropertyEditorKind::List:
        static_cast<QComboBox &>(editor).setCurrentText(value);
        break;
    case PropertyEditorKind::Calendar:
        static_cast<QDateEdit &>(editor).setDate(
            QDate::fromString(value, QString::fromLatin1(PropertiesWnd::kDateFormat)));
        break;
    case PropertyEditorKind::Browse:
        static_cast<zyl::ox::PropertyBrowseEdit &>(editor).LineEdit()->setText(value);
        break;
    default:
        static_cast<QLineEdit &>(editor).setText(value);
        break;
    }
}

TEST(PropertiesWnd, EachEditorKindEditsItsRowInPlace) {
    const struct {
        PropertyEditorKind kind;
        const char *start, *entered, *stored;
    } cases[] = {
        {PropertyEditorKind::Edit, "old", "new name", "new name"},
        {PropertyEditorKind::Masked, "", "A-12", "A-12"},
        {PropertyEditorKind::Numeric, "1.0000", "2.123456", "2.1235"},
        {PropertyEditorKind::List, "One", "Two", "Two"},
        {PropertyEditorKind::Calendar, "01/02/2020", "03/05/2024", "03/05/2024"},
        {PropertyEditorKind::Browse, "a.dat", "b.dat", "b.dat"},
    };
    for (const auto &example : cases) {
        PropertiesWnd window;
        window.resize(300, 200);
        const int editor = window.AddEditor(example.kind);
        QTreeWidgetItem *category = window.AddCategory("General");
        QTreeWidgetItem *row = window.AddProperty("Value", example.start, editor, category);
        QSignalSpy changed(&window, &PropertiesWnd::PropertyChanged);

        ASSERT_TRUE(window.StartEditing(row));
        QWidget *widget = window.Editor(editor);
        EXPECT_FALSE(widget->isHidden());
        EnterValue(example.kind, *widget, QString::fromLatin1(example.entered));
        window.FinishEditing();

        EXPECT_TRUE(widget->isHidden());
        EXPECT_EQ(row->text(1).toStdString(), example.stored) << example.entered;
        ASSERT_EQ(changed.count(), 1) << example.entered;
        EXPECT_EQ(changed.at(0).at(1).toString().toStdString(), example.stored);
    }
}

TEST(PropertiesWnd, CancelledOrReadOnlyEditsLeaveTheRow) {
    PropertiesWnd window;
    window.resize(300, 200);
    const int editor = window.AddEditor(PropertyEditorKind::Edit);
    QTreeWidgetItem *row = window.AddProperty("Name", "kept", editor);
    QTreeWidgetItem *fixed = window.AddProperty("Count", "3", -1);
    QSignalSpy changed(&window, &PropertiesWnd::PropertyChanged);

    EXPECT_FALSE(window.StartEditing(fixed));
    ASSERT_TRUE(window.StartEditing(row));
    auto *edit = static_cast<QLineEdit *>(window.Editor(editor));
    edit->setText("typed");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(row->text(1).toStdString(), "kept");
    EXPECT_TRUE(edit->isHidden());

    // Emptying the window while a row is edited drops the edit.
    ASSERT_TRUE(window.StartEditing(row));
    edit->setText("typed");
    window.clear();
    EXPECT_EQ(window.EditedRow(), nullptr);
    EXPECT_TRUE(edit->isHidden());
    EXPECT_EQ(changed.count(), 0);
}

TEST(PropertiesWnd, TheBrowseButtonReportsItsClick) {
    zyl::ox::PropertyBrowseEdit browse;
    QSignalSpy clicked(&browse, &zyl::ox::PropertyBrowseEdit::BrowseClicked);
    browse.Button()->click();
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
