#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

namespace zyl {

// The base of the dialogs written directly in Qt: application-modal, no
// context-help button, the product's icon, and a position and size kept in
// the profile section "DlgPos" under the object name, relative to the main
// window's centre.
class QDialogZYL : public QDialog {
    Q_OBJECT
  public:
    explicit QDialogZYL(QWidget *parent = nullptr);
    ~QDialogZYL() override;

    void SetHelpTopic(const std::string &topic) { m_helpTopic = topic; }

  public Q_SLOTS:
    void OnHelp();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    class Impl;
    std::shared_ptr<Impl> m_impl;
    std::string m_helpTopic;
};

// Opens the help of a topic; none until the application installs one.
std::function<void(const std::string &topic)> &QtHelpHandler();

// The class name of the dialog without its namespaces; empty for none.
std::string iGetDialogClassName(const QDialog *a_dlg);

} // namespace zyl
