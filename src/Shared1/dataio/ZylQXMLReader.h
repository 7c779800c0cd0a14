#pragma once

#include <memory>
#include <string>

class QXmlStreamReader;

namespace dataio {

// A pull reader over an XML file: finds start elements by name, skipping
// other elements whole, and turns XML problems into
// zyl::CustomMessageException texts that name the kind and the line.
class ZylQXMLReader {
  public:
    explicit ZylQXMLReader(const std::string &path);

    // False when the file can't be opened for reading.
    bool Open();
    // Reads on to the next start element of that name (any name when empty)
    // and returns the token type where the search stopped: 4 at a start
    // element, 3 at the end of the document (also before a successful Open).
    // Throws when the document is broken.
    int ReadNextStartElement(const std::string &name);
    int TokenType() const;
    // The name of the last start element looked at, in Latin-1.
    bool ElementName(std::string &name) const;
    // For attributes, text and further reads; empty before a successful Open.
    std::shared_ptr<QXmlStreamReader> Reader() const;
    // Throws zyl::CustomMessageException describing the reader's error, with
    // message raised first as a custom error when given. Does nothing before
    // a successful Open.
    void RaiseError(const char *message = nullptr);

  private:
    class Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace dataio
