#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct DemFileCloser {
    void operator()(std::FILE *a_file) const { std::fclose(a_file); }
};
using DemFile = std::unique_ptr<std::FILE, DemFileCloser>;

// Opens a path in the system's form; empty when it cannot be opened.
DemFile dmiOpenFile(const std::string &a_path, const char *a_mode);
// The size of an open file in bytes, -1 when unknown.
std::int64_t dmiFileSize(std::FILE *a_file);
// The path with its extension (if any) replaced by a_extension (".hdr").
std::string dmiReplaceExtension(const std::string &a_path, const char *a_extension);
// Shows a message of the import (kinds of gen_messages.h).
void dmiShowMessage(int a_kind, const std::string &a_text);
