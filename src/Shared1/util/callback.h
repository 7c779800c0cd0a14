#pragma once

namespace zyl {

using ExitFunction = void (*)(int code);

// Without a function: ends the process through the installed exit function
// (the C run time's exit until another is installed). With one: installs it
// and answers the one it replaced.
ExitFunction CallExit(int code, ExitFunction function = nullptr);

} // namespace zyl
