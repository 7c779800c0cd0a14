#include "Shared1/dataio/ZylQXMLReader.h"

#include "Shared1/filesystem/NativePath.h"
#include "Shared1/util/CustomMessageException.h"

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

namespace dataio {

class ZylQXMLReader::Impl {
  public:
    explicit Impl(const std::string &path) : m_path(path) {}

    std::string m_path;
    QFile m_file;
    std::shared_ptr<QXmlStreamReader> m_reader;
    int m_tokenType = 0;
    QString m_elementName;
};

namespace {

const char *ErrorKindName(QXmlStreamReader::Error error) {
    switch (error) {
    case QXmlStreamReader::UnexpectedElementError:
        return "UnexpectedElement Error";
    case QXmlStreamReader::CustomError:
        return "Custom Error";
    case QXmlStreamReader::NotWellFormedError:
        return "NotWellFormed Error";
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return "PrematureEndOfDocument Error";
    case QXmlStreamReader::NoError:
        break;
    }
    return "No Error";
}

} // namespace

ZylQXMLReader::ZylQXMLReader(const std::string &path) : m_impl(std::make_shared<Impl>(path)) {}

bool ZylQXMLReader::Open() {
    std::filesystem::path native;
    if (!zyl_filesystem::NativePath(m_impl->m_path, native))
        return false;
    m_impl->m_file.close();
    m_impl->m_file.setFileName(QString::fromStdString(native.string()));
    if (!m_impl->m_file.open(QIODevice::ReadOnly))
        return false;
    m_impl->m_reader = std::make_shared<QXmlStreamReader>(&m_impl->m_file);
    return true;
}

int ZylQXMLReader::ReadNextStartElement(const std::string &name) {
    QXmlStreamReader *reader = m_impl->m_reader.get();
    if (!reader)
        return m_impl->m_tokenType = QXmlStreamReader::EndDocument;
    const QString wanted = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    do {
        if (reader->atEnd()) {
            m_impl->m_tokenType = QXmlStreamReader::EndDocument;
            break;
        }
        do {
            m_impl->m_tokenType = reader->readNext();
        } while (m_impl->m_tokenType != QXmlStreamReader::StartElement && !reader->atEnd());
        if (m_impl->m_tokenType != QXmlStreamReader::StartElement)
            break;
        m_impl->m_elementName = reader->name().toString();
        if (wanted.isEmpty() || wanted == m_impl->m_elementName)
            break;
        reader->skipCurrentElement();
    } while (!reader->atEnd());
    if (reader->hasError())
        RaiseError();
    return m_impl->m_tokenType;
}

int ZylQXMLReader::TokenType() const { return m_impl->m_tokenType; }

bool ZylQXMLReader::ElementName(std::string &name) const {
    name = m_impl->m_elementName.toLatin1().toStdString();
    return true;
}

std::shared_ptr<QXmlStreamReader> ZylQXMLReader::Reader() const { return m_impl->m_reader; }

void ZylQXMLReader::RaiseError(const char *message) {
    QXmlStreamReader *reader = m_impl->m_reader.get();
    if (!reader)
        return;
    if (message)
        reader->raiseError(QString::fromLatin1(message));
    const std::string text = std::string(ErrorKindName(reader->error())) + ": Line- " +
                             std::to_string(reader->lineNumber()) + " Error- " +
                             reader->errorString().toLatin1().toStdString();
    throw zyl::CustomMessageException(text);
}

} // namespace dataio
