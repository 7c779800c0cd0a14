#pragma once

#include <string>

namespace zyl {

// A projection description broken into lines of about a_lineLength
// characters for a narrow text box: every a_lineLength characters a line end
// ("\r\n") goes before a comma standing there, else after the line's last
// comma up to there, else at its last blank; a line with neither stays whole.
// Below 1 the text is returned unbroken.
std::string LaWrapProjectionDescription(const std::string &a_text, int a_lineLength);

} // namespace zyl
