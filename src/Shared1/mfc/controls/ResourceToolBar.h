#pragma once

#include <QToolBar>
#include <cstdint>
#include <string>

namespace zyl::mfc {

// A toolbar made from a toolbar resource of the program's resource tables:
// one button per command (or a separator), the command's status prompt on
// the status bar while the mouse is over its button and its tooltip (cut to
// 79 characters) beside it. A click is reported as the command id.
class ResourceToolBar : public QToolBar {
    Q_OBJECT
  public:
    explicit ResourceToolBar(QWidget *parent = nullptr);

    // False when the program has no such toolbar resource. A caption becomes
    // the title of the floating bar. With check-group, the buttons form one
    // group of which one is checked.
    bool LoadToolBarResource(const std::string &name, const char *caption = nullptr);
    // Replaces the buttons' images by slices of three bitmaps: normal,
    // disabled and hot (under the mouse). Pixels of the mask colour
    // (0x00BBGGRR) are transparent; a bitmap that is missing adds nothing.
    void SetImageLists(int normalId, int disabledId, int hotId, std::uint32_t maskColour, int width,
                       int height);

    void SetCheckGroup(bool on) { m_checkGroup = on; }
    // Buttons are counted with the separators, as in the resource.
    int GetButtonCount() const { return static_cast<int>(actions().size()); }
    // 0 for a separator.
    int GetButtonCommand(int index) const;
    QAction *GetButtonAction(int index) const;

  Q_SIGNALS:
    void CommandTriggered(int command);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    bool m_checkGroup = false;
};

} // namespace zyl::mfc
