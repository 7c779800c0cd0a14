#pragma once

#include <QObject>

#include <set>

namespace zyl {

// The keys held down, as the program's own events report them: one filter
// on the application sees every key press and release.
class KeyState : public QObject {
    Q_OBJECT
  public:
    // Installs the filter on the application the first time.
    static KeyState &Instance();

    bool IsDown(int qtKey) const { return m_held.count(qtKey) > 0; }
    // Forgets every key, as when the program loses the keyboard.
    void Clear() { m_held.clear(); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    KeyState() = default;
    std::set<int> m_held;
};

} // namespace zyl

// The Qt key of a Windows virtual key (letters, digits, F1 to F24, Shift,
// Control, Alt, Escape, Space, the arrows, Delete); 0 for any other.
int QtKeyOfVirtualKey(int virtualKey);

// The state of a Windows virtual key (VK_SHIFT 16, VK_CONTROL 17, VK_MENU 18,
// VK_ESCAPE 27, VK_F1 112 ...): the high bit set (negative) while it is down.
short GetKeyState(int virtualKey);

// -1 while the Escape key is down at this moment, else 0. On X11 it asks the
// X server, so a loop that handles no events still sees the key.
int IsEscapePressed();

// Makes the Escape test the core's (gnEscapeKeyHook) and the Alt test the
// application log's.
void InstallKeyStateHooks();
