#pragma once

#include <string>

// Start-up hooks of the main frame: the kernel log's file and message box,
// and the control library's callbacks.

// The log writes to LogFilePath and shows its user messages with
// ShowLogMessage.
void InstallLogCallbacks();
void InstallControlCallbacks();
// Kinds: 4 information, 3 attention, any other an error. The details follow
// the message.
void ShowLogMessage(const std::string &message, const std::string &details, int kind);
// "debug.log" in the process's temporary folder; empty when there is none.
std::string LogFilePath();
