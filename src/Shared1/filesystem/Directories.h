#pragma once

#include <cstddef>
#include <string>

// Small services for folders: the working directory, the program's own file
// and folder, existence tests and folder creation. Folder texts end with "/".
namespace zyl_filesystem {

// True when a file or folder of that path exists.
bool FileExists(std::string path);

// The working directory with a trailing "/". 0 on success, 1 on failure,
// when the text is left unchanged.
int CurrentDirectory(std::string &directory);
// The same, but the text becomes empty on failure.
int CurrentDirectoryCString(std::string &directory);
// The same into a buffer of `size` bytes; a failure, or a directory that
// does not fit, leaves the empty string there and gives 1.
int CurrentDirectoryChars(char *buffer, std::size_t size);
// 0 on success, 1 on failure.
int SetCurrentDirectory(const char *path);

// The full path of the running program file; empty when the system does not
// tell it.
std::string ProgramFilePath();
// The program file's folder with its trailing "/"; empty without a separator.
std::string ProgramDirectory();
// The path of a loaded module (a handle from dlopen; null for the program),
// cut to `length` characters; the number of characters given, 0 on failure.
unsigned ModuleFileName(std::string &path, unsigned length, void *module);

// Creates one folder. 0 created, 1 exists already, 2 access denied, 3 no
// space left, 4 a folder on the way does not exist; any other failure gives
// the system's error number.
int MakeDirectory(const char *path);

} // namespace zyl_filesystem
