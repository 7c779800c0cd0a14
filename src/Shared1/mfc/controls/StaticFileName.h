#pragma once

#include "Shared1/mfc/controls/ReflectButtons.h"
#include "Shared1/mfc/controls/StaticJUVL.h"

#include <QImage>
#include <string>

namespace zyl {

namespace mfc {

// What the parent of a file-name control is asked and told.
class FileNameControlSink {
  public:
    virtual ~FileNameControlSink() = default;
    // Asked before the control lets the user choose (1335); true when the
    // parent chose itself and the control does nothing.
    virtual bool OnChooseFileName(int controlId) = 0;
    // Told after a new path was stored (1330).
    virtual void OnFileNameChanged(int controlId) = 0;
};

} // namespace mfc

// A static text showing a path shortened in the middle to fit, the file name
// kept, with a browse button at its left that lets the user choose a file to
// open or save, or a folder.
class CStaticFileName : public CStaticJUVL, public mfc::ButtonReflectSink {
    Q_OBJECT
  public:
    static constexpr int RT_BITMAP = 2;
    static constexpr int RT_ICON = 3;
    static constexpr int kFirstButtonId = 505;

    // The image of an RT_ICON button; the mask colour is 0x00BBGGRR.
    struct ButtonImage {
        unsigned maskColour = 0;
        QImage bitmap;
    };

    explicit CStaticFileName(QWidget *parent = nullptr);

    // kind RT_BITMAP: imageOrCaption is the bitmap resource's id, and
    // no button is made when it cannot be loaded; RT_ICON: the image (when
    // none, the control library's callbacks draw one); otherwise
    // imageOrCaption is the caption. The filter has "|" separators.
    void AttachButton(int kind, bool open, const std::string &filter,
                      const std::string &imageOrCaption, bool folderOnly,
                      const ButtonImage *image = nullptr);
    // An empty text is kept but leaves the shown text alone.
    void SetFileName(const std::string &text);
    std::string GetFileName() const { return GetFullText(); }
    // Shows the path shortened to the control's width.
    void FormatFilename();
    QAbstractButton *GetButton() const { return m_button; }
    // Lets the user choose, as a click of the button does.
    void OnButtonReflect(int controlId, QWidget *button) override;

    bool m_overwritePrompt = true;

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    QAbstractButton *m_button = nullptr;
    std::string m_filter;
    bool m_open = true;
    bool m_folderOnly = false;
};

} // namespace zyl
