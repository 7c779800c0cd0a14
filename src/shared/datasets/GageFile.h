#pragma once

#include <cstdio>
#include <istream>
#include <string>

// The gage file: "GAGE", then a "BEGGAG" block per gage with its name,
// location, direction, colour and curves.

// Writes all gages in list order, reports a full disk and closes the file.
void gaWriteGageFile(std::FILE *file);
// Reads the cards after the file's first word, putting the gages read at the
// head of the list. 0 at the end of the file, 1 on failure (a curve cut
// short by the end of the file is reported and keeps what was read).
int gaReadGageData(std::istream &stream);

// The import of a gage file: it must exist and start with the word "gage" in
// any case; failures are reported. True when the cards were read to the end.
bool gaImportGageFile(const std::string &path);
// Writes all gages to the file; an error when it cannot be opened.
bool gaExportGageFile(const std::string &path);
