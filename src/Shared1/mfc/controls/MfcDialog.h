#pragma once

#include <QRect>
#include <string>

class QWidget;

namespace zyl {

// Remembers a dialog's position (and size) in the profile section "DlgPos",
// relative to the centre of its parent window.
class MfcDialog {
  public:
    // Nothing is remembered for an id below 1 without a name.
    MfcDialog(QWidget *dialog, std::string name, int id);

    // The id of a dialog known by its template name: 9999 + |low 32 bits of
    // the name's hash|, wrapping in 32 bits.
    static int NameNumber(const std::string &name);

    void MakeKeys(std::string &x, std::string &y, std::string &width, std::string &height) const;
    void SavePosition();
    bool RestorePosition();

    int GetId() const { return m_id; }
    // 0 remembers nothing, 1 the position, 2 position and size.
    int m_mode = 2;

  private:
    bool Remembers() const;
    QRect ParentRect() const;

    QWidget *m_dialog;
    std::string m_name;
    int m_id;
};

} // namespace zyl
