#pragma once
// Records the message boxes of the core's reports for the life of the
// object, answering questions with a preset answer.
#include "shared/general/gen_messages.h"

#include <string>
#include <utility>
#include <vector>

namespace yvd_test {

class CapturedMessages {
  public:
    explicit CapturedMessages(bool a_answer = true) : m_saved(gnGetMessageHooks()) {
        gnMessageHooks &hooks = gnGetMessageHooks();
        hooks.showMessage = [this](int kind, const std::string &text) {
            shown.emplace_back(kind, text);
        };
        hooks.askOkCancel = [this, a_answer](const std::string &question, bool) {
            asked.push_back(question);
            return a_answer;
        };
        hooks.askYesNo = hooks.askOkCancel;
    }
    ~CapturedMessages() { gnGetMessageHooks() = m_saved; }
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    // The texts shown, without their kinds.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto &[kind, text] : shown)
            texts.push_back(text);
        return texts;
    }

    std::vector<std::pair<int, std::string>> shown;
    std::vector<std::string> asked;

  private:
    gnMessageHooks m_saved;
};

} // namespace yvd_test
