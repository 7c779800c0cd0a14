#pragma once

#include <cstdio>
#include <string>
#include <vector>

// One variable of a settings module: a name and its text value.
struct stvariablerec {
    std::string name;
    std::string value;
};

// One bracketed module; its variables are sorted by name, without repeats.
struct stmodulerec {
    std::string name;
    std::vector<stvariablerec> variables;
};

// A table of modules in the settings-file syntax: "[module]" lines, each
// followed by "name=value" lines up to an empty line. Modules and variables
// are kept sorted byte-wise (case-sensitive), so lookups are binary searches
// and the file is always written in sorted order.
class SettingsTable {
  public:
    // Missing: there is no file of that name; CannotOpen: it exists (or may)
    // but could not be opened.
    enum class LoadResult { Loaded, Missing, CannotOpen, ReadError };

    bool Empty() const { return m_modules.empty(); }
    const std::vector<stmodulerec> &Modules() const { return m_modules; }
    void Clear(bool reserve);

    // Index of the module; a missing one is inserted when create is set,
    // else -1.
    int FindModule(const std::string &name, bool create);
    // The variable of the module at index (which becomes the current
    // module); a missing one is inserted with an empty value when create is
    // set. Null for an index out of range. The pointer stays valid until the
    // next insertion.
    stvariablerec *FindVariable(int module, const std::string &name, bool create);
    // Finds without creating; remembers the module for the next lookup.
    stvariablerec *Lookup(const std::string &module, const std::string &variable);
    int CurrentModule() const { return m_currentModule; }
    void SetCurrentModule(int module) { m_currentModule = module; }

    // Replaces the table by the file's contents. On failure the table stays
    // as it was.
    LoadResult Load(const std::string &path);
    // Writes the table in the file syntax; false when a write fails. A line
    // break inside a name or value is written as a blank, so no text can
    // add lines of its own to the file.
    bool Write(std::FILE *file) const;
    // Trims the storage of both levels to their sizes.
    void Trim();

  private:
    std::vector<stmodulerec> m_modules;
    int m_currentModule = -1;
};
