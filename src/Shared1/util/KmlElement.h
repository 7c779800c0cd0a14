#pragma once
// Writes KML (Keyhole Markup Language) documents. A document object opens the
// file and writes the head; each element object writes its opening tag when
// made and its closing tag when destroyed, so the nesting in the file follows
// the nesting of scopes in the exporting code. Leaf values are written by the
// callers into GetStream(), at GetIndent(). Numbers are written with the "C"
// locale whatever the user's locale is.

#include <fstream>
#include <string>

namespace zyl {

class KmlElement {
  public:
    // Opens the document at the folder joined to the file name (one separator
    // between them) and writes the head. With `sharedPath` the path is kept
    // process-wide, where the last such document leaves it, and numbers keep
    // the stream's default precision (6); otherwise the document keeps its
    // path and numbers get 8 significant digits. A file that cannot be opened
    // leaves the stream failed: later writes are dropped and AllWritten()
    // tells. Every line the writer makes ends with `lineEnd`. Closing tags
    // stand two blanks deeper than their opening tags, or, with
    // `alignClosingTags`, level with them.
    KmlElement(const std::string &folder, const std::string &fileName, bool sharedPath,
               const char *lineEnd = "\n", bool alignClosingTags = false);
    // An element under `parent`; attributes, when given, are written as they
    // stand after the tag and a blank.
    KmlElement(KmlElement &parent, const std::string &tag, const char *attributes = nullptr);
    // Writes the closing tag (nothing reaches a document's closed file).
    ~KmlElement();
    KmlElement(const KmlElement &) = delete;
    KmlElement &operator=(const KmlElement &) = delete;

    // Of a document: writes the tail, closes the file and returns its path.
    std::string Close();
    // Whether every write so far (after Close, the closing too) reached the
    // document's file.
    bool AllWritten() const;

    const std::string &GetIndent() const { return m_indent; }
    // The document's line end, for the lines the callers write.
    const std::string &LineEnd() const { return m_root->m_lineEnd; }
    std::ostream &GetStream() { return m_root->m_stream; }

  private:
    std::string Path() const;

    std::ofstream m_stream; // a document's only
    KmlElement *m_root;
    std::string m_tag;
    std::string m_indent;
    bool m_sharedPath = false;
    std::string m_folder;
    std::string m_fileName;
    std::string m_lineEnd;           // a document's only
    bool m_alignClosingTags = false; // a document's only
};

} // namespace zyl
