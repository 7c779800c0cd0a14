#pragma once

#include "source/Main/CommandRouter.h"

#include <vector>

class QAction;

// Applies an update rule to every item of one command.
class ActionCmdUI : public zyl::CCmdUI {
  public:
    explicit ActionCmdUI(std::vector<QAction *> items) : m_items(std::move(items)) {}
    void Enable(bool on) override;
    void SetCheck(bool on) override;
    void SetRadio(bool on) override;
    void SetText(const std::string &text) override;

  private:
    std::vector<QAction *> m_items;
};
