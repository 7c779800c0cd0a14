#include "Shared1/dataio/DioRegistryImpl.h"

#include "Shared1/filesystem/Directories.h"
#include "shared/graphics/GisSdkFileType.h"

#include <cctype>
#include <cstdlib>

namespace zyl {

namespace {

bool EqualIgnoringCase(const std::string &a, const std::string &b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void Trace(const std::string &text) {
    if (const auto &output = GetDioRegistryHooks().debugOutput)
        output(text);
}

// The developer switch that shows each read's trace line in a message box: a
// marker file in the user's debug folder.
bool PopupMarkerExists() {
    const char *config = std::getenv("XDG_CONFIG_HOME");
    const char *home = std::getenv("HOME");
    std::string folder;
    if (config && *config)
        folder = config;
    else if (home && *home)
        folder = std::string(home) + "/.config";
    else
        return false;
    return zyl_filesystem::FileExists(folder + "/JUVL/debug/debug_zyl_new_gis_reader_popup.dbg");
}

} // namespace

DioRegistryHooks &GetDioRegistryHooks() {
    static DioRegistryHooks hooks{{}, {}, IsGisSdkFileType, {}};
    return hooks;
}

std::shared_ptr<DioReader> DioMakeReader(const std::string &name, int type, DioReaderCheck canRead,
                                         DioReaderCheck read, DioReaderCheck preCheck,
                                         bool fallback, DioIdentify identify,
                                         const std::string &firstKey,
                                         const std::string &secondKey) {
    return std::make_shared<DioReaderImpl>(name, type, std::move(canRead), std::move(read),
                                           std::move(preCheck), fallback, std::move(identify),
                                           firstKey.empty() ? name : firstKey,
                                           secondKey.empty() ? name : secondKey);
}

std::shared_ptr<DioReaderArg> DioMakeReaderArg(const std::string &path) {
    return std::make_shared<DioReaderArgImpl>(path);
}

void DioAddError(int code, const std::string &message, const DioErrors &errors) {
    errors->push_back(std::make_shared<DioErrorImpl>(code, 2, 0, message));
}

DioReaderArgImpl::DioReaderArgImpl(std::string path)
    : m_fileName(std::move(path)),
      m_errors(std::make_shared<std::vector<std::shared_ptr<DioError>>>()) {}

DioReaderImpl::DioReaderImpl(std::string name, int type, DioReaderCheck canRead,
                             DioReaderCheck read, DioReaderCheck preCheck, bool fallback,
                             DioIdentify identify, std::string firstKey, std::string secondKey)
    : m_name(name.empty() ? "unnamed" : std::move(name)), m_type(type),
      m_canRead(std::move(canRead)), m_read(std::move(read)), m_preCheck(std::move(preCheck)),
      m_fallback(fallback), m_identify(std::move(identify)), m_firstKey(std::move(firstKey)),
      m_secondKey(std::move(secondKey)) {}

bool DioReaderImpl::CanRead(const std::shared_ptr<DioReaderArg> &arg) {
    return m_canRead ? m_canRead(arg) : arg->GetType() == m_type;
}

bool DioReaderImpl::Read(const std::shared_ptr<DioReaderArg> &arg) {
    if (!PreCheck(arg))
        return false;
    return m_read ? m_read(arg) : false;
}

bool DioReaderImpl::PreCheck(const std::shared_ptr<DioReaderArg> &arg) {
    return m_preCheck ? m_preCheck(arg) : true;
}

int DioReaderImpl::IdentifyType(const std::string &keyword, const std::string &extension) {
    if (m_identify)
        return m_identify(keyword, extension);
    if (!m_firstKey.empty() && EqualIgnoringCase(m_firstKey, keyword))
        return m_type;
    if (!m_secondKey.empty())
        return EqualIgnoringCase(m_secondKey, extension) ? m_type : DIO_TYPE_NONE;
    return DIO_TYPE_NONE;
}

std::shared_ptr<DioRegistry> DioRegistryImpl::Instance() {
    static const std::shared_ptr<DioRegistry> instance = std::make_shared<DioRegistryImpl>();
    return instance;
}

bool DioRegistryImpl::Register(const std::shared_ptr<DioReader> &reader) {
    Trace("DioRegistry::Register: " + reader->GetName() + "\n");
    // The first fallback waits until the first read, then goes after all others.
    if (!m_parkedFallback && reader->IsFallback())
        m_parkedFallback = reader;
    else
        m_readers.push_back(reader);
    return true;
}

int DioRegistryImpl::DetermineType(const std::string &path, const std::string &keyword,
                                   const std::string &extension) {
    m_current = DioMakeReaderArg(path);
    m_current->SetType(DIO_TYPE_NONE);
    for (const auto &reader : m_readers) {
        const int type = reader->IdentifyType(keyword, extension);
        if (type != DIO_TYPE_NONE) {
            m_current->SetType(type);
            break;
        }
    }
    return m_current->GetType();
}

DioErrors DioRegistryImpl::Read(const std::string &path) {
    // The identified argument serves its own file only: another path is read
    // unidentified rather than under the previous file's type.
    if (!m_current || m_current->GetFileName() != path)
        m_current = DioMakeReaderArg(path);
    const DioErrors errors = m_current->GetErrors();
    errors->clear();
    m_checksPassed = true; // each read reports its own checks
    if (m_parkedFallback) {
        m_readers.push_back(m_parkedFallback);
        m_parkedFallback.reset();
    }
    for (const auto &reader : m_readers) {
        if (!reader->CanRead(m_current))
            continue;
        if (!reader->PreCheck(m_current))
            m_checksPassed = false;
        if (!reader->Read(m_current) && errors->empty())
            DioAddError(0, "Cannot open file", errors);
        const std::string trace = "--Reader: " + reader->GetName() + ": " + path + "\n";
        Trace(trace);
        static const bool popup = PopupMarkerExists();
        if (popup) {
            if (const auto &show = GetDioRegistryHooks().showMessage)
                show(3, trace);
        }
        return errors;
    }
    DioAddError(0, "Unknown file type", errors);
    return errors;
}

} // namespace zyl
