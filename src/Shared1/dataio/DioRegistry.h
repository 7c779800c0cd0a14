#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The reader registry: the last stage of File > Open. Readers registered at
// start-up identify a file by its first word and its extension, and the
// first that accepts it reads it, reporting coded errors.
namespace zyl {

// One entry of an error list. Codes: 0 the registry's own failure, 3 an
// archive to extract first, 4 a companion file (open the main file instead).
class DioError {
  public:
    virtual ~DioError() = default;
    virtual int GetCode() const = 0;
    virtual int GetLevel() const = 0;
    virtual int GetDetail() const = 0;
    virtual std::string GetMessage() const = 0;
};

using DioErrors = std::shared_ptr<std::vector<std::shared_ptr<DioError>>>;

// The file being identified and read.
class DioReaderArg {
  public:
    virtual ~DioReaderArg() = default;
    virtual std::string GetFileName() const = 0;
    virtual void SetType(int type) = 0;
    virtual int GetType() const = 0;
    // The list itself, shared with the registry.
    virtual DioErrors GetErrors() const = 0;
};

using DioReaderCheck = std::function<bool(const std::shared_ptr<DioReaderArg> &)>;
using DioIdentify = std::function<int(const std::string &keyword, const std::string &extension)>;

class DioReader {
  public:
    virtual ~DioReader() = default;
    virtual std::string GetName() const = 0;
    virtual bool CanRead(const std::shared_ptr<DioReaderArg> &arg) = 0;
    virtual bool Read(const std::shared_ptr<DioReaderArg> &arg) = 0;
    virtual bool PreCheck(const std::shared_ptr<DioReaderArg> &arg) = 0;
    virtual bool IsFallback() const = 0;
    virtual int IdentifyType(const std::string &keyword, const std::string &extension) = 0;
};

class DioRegistry {
  public:
    virtual ~DioRegistry() = default;
    virtual bool Register(const std::shared_ptr<DioReader> &reader) = 0;
    // The errors of this read (empty on success); emptied by the next read.
    virtual DioErrors Read(const std::string &path) = 0;
    // False when a reader's pre-check failed during the last read.
    virtual bool ChecksPassed() const = 0;
    // The type code of the file (39 when no reader knows it); keyword and
    // extension come lower-cased.
    virtual int DetermineType(const std::string &path, const std::string &keyword,
                              const std::string &extension) = 0;
};

// Type codes of the registered readers.
enum DioType {
    DIO_TYPE_FLOAT_GRID_HEADER = 16,
    DIO_TYPE_JGW = 19,
    DIO_TYPE_JPGW = 22,
    DIO_TYPE_MAPINFO_DATA = 28,
    DIO_TYPE_SHAPEFILE = 31,
    DIO_TYPE_TFW = 34,
    DIO_TYPE_WORLD = 37,
    DIO_TYPE_ARCHIVE = 38,
    DIO_TYPE_NONE = 39,
    DIO_TYPE_UNIDENTIFIED = -9876,
};

// Empty keys are replaced by the name, so the name matches as keyword or extension.
std::shared_ptr<DioReader> DioMakeReader(const std::string &name, int type, DioReaderCheck canRead,
                                         DioReaderCheck read, DioReaderCheck preCheck,
                                         bool fallback, DioIdentify identify,
                                         const std::string &firstKey, const std::string &secondKey);
std::shared_ptr<DioReaderArg> DioMakeReaderArg(const std::string &path);
void DioAddError(int code, const std::string &message, const DioErrors &errors);

// What the registry needs of other parts of the program, replaceable there
// and in tests.
struct DioRegistryHooks {
    // The developer trace (the platform's debug output); none by default.
    std::function<void(const std::string &text)> debugOutput;
    // A message box of a kind (0 information, 1 question, 2 warning, 3 error).
    std::function<void(int kind, const std::string &text)> showMessage;
    // Whether the GIS library reads files of the path's type (IsGisSdkFileType by default).
    std::function<bool(const std::string &path)> isGisSdkFileType;
    // Imports an image or GIS file into the project; true when it made an object.
    std::function<bool(const std::string &path, bool flag)> importImageFile;
};
DioRegistryHooks &GetDioRegistryHooks();

} // namespace zyl
