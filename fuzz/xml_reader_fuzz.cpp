// An XML file through the pull reader: every start element found in turn,
// with its name, attributes and, for every other one, its text; then a
// search for one name. Broken documents must end in the reader's own
// exception.
#include "FuzzTarget.h"

#include "Shared1/dataio/ZylQXMLReader.h"
#include "Shared1/util/CustomMessageException.h"

#include <QXmlStreamReader>

namespace {

constexpr int kStartElement = 4;

void Walk(const std::string &a_path, const std::string &a_name, size_t a_size) {
    dataio::ZylQXMLReader reader(a_path);
    if (!reader.Open())
        return;
    try {
        size_t found = 0;
        while (reader.ReadNextStartElement(a_name) == kStartElement) {
            if (++found > a_size)
                yvd_fuzz::Fail("more start elements than bytes");
            std::string name;
            reader.ElementName(name);
            const auto xml = reader.Reader();
            for (const QXmlStreamAttribute &attribute : xml->attributes())
                attribute.value().toString().toStdString();
            if (found % 2 == 0)
                xml->readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
        }
        reader.TokenType();
        reader.RaiseError();
    } catch (const zyl::CustomMessageException &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = yvd_fuzz::WriteScratchFile("document.xml", data, size);
    Walk(path, "", size);
    Walk(path, "a", size);
    return 0;
}
