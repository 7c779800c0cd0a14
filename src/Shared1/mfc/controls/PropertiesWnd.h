#pragma once

#include <QTreeWidget>

#include <string>
#include <vector>

class QLineEdit;
class QToolButton;

namespace zyl::ox {

// The kinds of in-place editor a properties window offers its rows: a plain
// edit, an edit with a drop-down list, a number with four decimals, a masked
// edit, a date with a calendar, and an edit with a browse button.
enum class PropertyEditorKind { Edit, List, Numeric, Masked, Calendar, Browse };

// An edit with a "..." button beside it; the button only reports the click.
class PropertyBrowseEdit : public QWidget {
    Q_OBJECT
  public:
    explicit PropertyBrowseEdit(QWidget *parent = nullptr);
    QLineEdit *LineEdit() const { return m_edit; }
    QToolButton *Button() const { return m_button; }

  Q_SIGNALS:
    void BrowseClicked();

  private:
    QLineEdit *m_edit;
    QToolButton *m_button;
};

// A tree of named properties whose values are edited in place. The window
// owns one editor of each kind it was given and lays it over the value of
// the row being edited; the edited text goes back into the row.
class PropertiesWnd : public QTreeWidget {
    Q_OBJECT
  public:
    explicit PropertiesWnd(QWidget *parent = nullptr);
    ~PropertiesWnd() override;

    // Makes an editor of the kind and answers its index.
    int AddEditor(PropertyEditorKind kind);
    int EditorCount() const { return static_cast<int>(m_editors.size()); }
    PropertyEditorKind EditorKind(int index) const { return m_editors[index].kind; }
    QWidget *Editor(int index) const { return m_editors[index].widget; }

    // A row under the category (at the top without one); an editor of -1
    // keeps the value read-only.
    QTreeWidgetItem *AddProperty(const std::string &name, const std::string &value, int editor,
                                 QTreeWidgetItem *category = nullptr);
    QTreeWidgetItem *AddCategory(const std::string &name);

    // Lays the row's editor over its value; false for a read-only row.
    bool StartEditing(QTreeWidgetItem *row);
    // Takes the editor's value into the row, unless cancelled, and hides it.
    void FinishEditing(bool cancel = false);
    QTreeWidgetItem *EditedRow() const { return m_editedRow; }

    // The date text of calendar values.
    static constexpr const char *kDateFormat = "MM/dd/yyyy";

  Q_SIGNALS:
    void PropertyChanged(QTreeWidgetItem *row, const QString &value);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    struct InPlaceEditor {
        PropertyEditorKind kind;
        QWidget *widget;
    };
    void PlaceEditor();
    QString EditorText(const InPlaceEditor &editor) const;
    void SetEditorText(const InPlaceEditor &editor, const QString &text);

    std::vector<InPlaceEditor> m_editors;
    QTreeWidgetItem *m_editedRow = nullptr;
    int m_editedEditor = -1;
};

} // namespace zyl::ox
