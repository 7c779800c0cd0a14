#pragma once

#include <QFont>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace zyl {

// A multi-line tip shown just below the mouse, wrapped to the monitor and
// kept inside its work area.
class CToolTipJUVL : public QWidget {
    Q_OBJECT
  public:
    CToolTipJUVL();

    bool Create(QWidget *owner, int maximumWidth = 2147483647);
    // False when the text is blank; else shows it at the owner's client position.
    bool Show(const std::string &text, QPoint position, const QFont &font);
    void Hide();

    // The lines of a text: split at newlines, and a piece wider than the
    // width is cut at its last blank (else its last backslash), dropping the
    // character at the cut.
    static std::vector<std::string>
    WrapLines(const std::string &text, int width,
              const std::function<int(const std::string &)> &measure);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    std::vector<std::string> m_lines;
    QWidget *m_owner = nullptr;
    int m_maximumWidth = 2147483647;
};

} // namespace zyl
