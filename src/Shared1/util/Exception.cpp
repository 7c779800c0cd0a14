#include "Shared1/util/Exception.h"

namespace zyl::exceptions {

Exception::Exception(const std::string &text)
    : std::runtime_error(text), m_fullMessage("=======EXCEPTION=========\n" + text + "\n") {}

void Exception::AddMessage(std::string text) {
    m_fullMessage += text;
    m_fullMessage += '\n';
}

std::string Exception::Message() const { return m_fullMessage + "======END EXCEPTION======\n"; }

} // namespace zyl::exceptions
