#pragma once

#include "Shared1/mfc/controls/CanvasHooks.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/MfcDialog.h"
#include "Shared1/mfc/controls/TreeNotify.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QHBoxLayout;

namespace zyl {

class CButtonJUVL;
class CScrollBarDrag;

// A page embedded in a dialog that is validated, applied and cancelled
// together with it, in registration order.
class DialogPage {
  public:
    virtual ~DialogPage() = default;
    // False keeps the dialog open; the page shows its own message.
    virtual bool OnValidatePage() = 0;
    virtual void OnApplyPage() = 0;
    virtual void OnCancelPage() = 0;
};

// The base of the system's dialogs: status-bar help for the control under
// the mouse, unit labels in static texts, a remembered position (and size
// for resizable dialogs), a size grip with the starting size as the minimum,
// and embedded pages that take part in OK and Cancel. Controls are made in
// code and registered with their ids (`Control`), so `GetDlgItem` finds them.
// The messages of tree controls arrive at OnTreeNotify.
class CDialogJUVL : public QDialog,
                    public mfc::ControlHoverSink,
                    public CanvasHooks,
                    public CTreeNotifyTarget {
    Q_OBJECT
  public:
    // Remembers nothing.
    explicit CDialogJUVL(QWidget *parent = nullptr);
    // Remembers its position under the number of the template name.
    CDialogJUVL(const char *templateName, QWidget *parent);
    // Remembers its position under the template id.
    CDialogJUVL(int templateId, QWidget *parent);
    ~CDialogJUVL() override;

    // Runs the dialog and answers IDOK or IDCANCEL (or the code it ended with).
    virtual int DoModal();
    // False when the exchange failed (the dialog then showed why).
    bool UpdateData(bool saveAndValidate = true);
    QWidget *GetDlgItem(int id) const { return mfc::GetDlgItem(this, id); }

    // 0 remembers nothing, 1 the position, 2 position and size.
    void SetPositionMode(int mode);
    // Resizable dialogs get a size grip and remember their size.
    void SetResizable(bool resizable) { m_resizable = resizable; }
    bool IsResizable() const { return m_resizable; }
    void RegisterPage(DialogPage *page);
    // True once the dialog was first shown and its controls filled.
    bool IsInitialised() const { return m_initialised; }
    void SetControlHelp(int controlId, const char *text);

    static void MoveControl(QWidget *dialog, int controlId, int dx, int dy, int dw, int dh);
    void MoveControl(QWidget *control, int dx, int dy, int dw, int dh);

    virtual int GetTemplateId();
    virtual std::string GetHelpTitle();
    virtual void ShowHelp();
    // Resizable dialogs that place controls themselves move them here.
    virtual void OnResizeControls(int dx, int dy);
    // Offers a static text's unit label; true when the text was replaced.
    virtual bool AdjustStaticText(int controlId, std::string &text);
    virtual void ShowControlHelp(int controlId);

    // Registers the control under the id and makes it the dialog's child.
    template <class W> W *Control(int id, W *control) {
        mfc::SetDlgCtrlID(control, id);
        if (!control->parentWidget())
            control->setParent(this);
        return control;
    }
    // A framework push button; ids 1, 2 and 56565 act as OK, Cancel and Help.
    CButtonJUVL *AddButton(int id, const char *text);
    // A right-aligned row of the buttons with these ids (1 "OK", 2 "Cancel",
    // 56565 "Help").
    QHBoxLayout *MakeButtonRow(std::initializer_list<int> ids);

    void setVisible(bool visible) override;
    void accept() override;
    void reject() override;

  protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange *pDX);
    // Validates the pages, takes the data, applies the pages, closes.
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    // Runs OnInitDialog the first time only.
    void InitialiseOnce();
    // Offers every static text registered with a control id to
    // AdjustStaticText.
    void AdjustStaticTexts();
    // The next control hovered shows its help even when it was the last one.
    void ForgetHoveredControl() { m_lastHovered = -1; }

    void OnControlHover(int controlId) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void PlaceGrip();

    std::shared_ptr<MfcDialog> m_position;
    int m_lastHovered = -1;
    std::vector<DialogPage *> m_pages;
    bool m_resizable = false;
    bool m_initialised = false;
    bool m_restorePending = false;
    QSize m_lastClientSize{-1, -1};
    QSize m_minimumTracking{-1, -1};
    QSize m_accumulatedChange{0, 0};
    CScrollBarDrag *m_grip = nullptr;
};

// Opens the help of a dialog; none until the main frame installs it.
std::function<void(CDialogJUVL &dialog)> &DialogHelpHandler();

// A dialog embedded in another window; remembers nothing. With the
// forward-Enter flag, Enter inside it never presses a default button.
class CControlPageJUVL : public CDialogJUVL {
    Q_OBJECT
  public:
    CControlPageJUVL(const char *templateName, QWidget *parent);
    CControlPageJUVL(int templateId, QWidget *parent);
    // Creates the page's window inside the parent: its controls are filled
    // at once, before the parent is shown.
    bool Create(QWidget *parent);
    bool m_forwardEnter = false;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zyl
