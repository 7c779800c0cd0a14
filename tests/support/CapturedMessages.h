#pragma once
// Records the message boxes, beeps and number prompts of the core's reports
// for the life of the object, answering questions with a preset answer.
#include "shared/general/gen_messages.h"

#include <optional>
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
        hooks.beep = [this] { ++beeps; };
        hooks.askNumber = [this](const std::string &title, const std::string &, double, double,
                                 double &value) {
            prompts.push_back(title);
            if (!numberAnswer)
                return false;
            value = *numberAnswer;
            return true;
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
    int beeps = 0;
    // The titles of the number prompts and the answer they get: none
    // cancels them.
    std::vector<std::string> prompts;
    std::optional<double> numberAnswer;

  private:
    gnMessageHooks m_saved;
};

} // namespace yvd_test
