#pragma once

#include "Shared1/dataio/DioRegistry.h"

namespace zyl {

class DioErrorImpl : public DioError {
  public:
    DioErrorImpl(int code, int level, int detail, std::string message)
        : m_code(code), m_level(level), m_detail(detail), m_message(std::move(message)) {}
    int GetCode() const override { return m_code; }
    int GetLevel() const override { return m_level; }
    int GetDetail() const override { return m_detail; }
    std::string GetMessage() const override { return m_message; }

  private:
    int m_code;
    int m_level;
    int m_detail;
    std::string m_message;
};

class DioReaderArgImpl : public DioReaderArg {
  public:
    explicit DioReaderArgImpl(std::string path);
    std::string GetFileName() const override { return m_fileName; }
    void SetType(int type) override { m_type = type; }
    int GetType() const override { return m_type; }
    DioErrors GetErrors() const override { return m_errors; }

  private:
    std::string m_fileName;
    int m_type = DIO_TYPE_UNIDENTIFIED;
    DioErrors m_errors;
};

class DioReaderImpl : public DioReader {
  public:
    DioReaderImpl(std::string name, int type, DioReaderCheck canRead, DioReaderCheck read,
                  DioReaderCheck preCheck, bool fallback, DioIdentify identify,
                  std::string firstKey, std::string secondKey);
    std::string GetName() const override { return m_name; }
    bool CanRead(const std::shared_ptr<DioReaderArg> &arg) override;
    bool Read(const std::shared_ptr<DioReaderArg> &arg) override;
    bool PreCheck(const std::shared_ptr<DioReaderArg> &arg) override;
    bool IsFallback() const override { return m_fallback; }
    int IdentifyType(const std::string &keyword, const std::string &extension) override;

  private:
    std::string m_name;
    int m_type;
    DioReaderCheck m_canRead;
    DioReaderCheck m_read;
    DioReaderCheck m_preCheck;
    bool m_fallback;
    DioIdentify m_identify;
    std::string m_firstKey;
    std::string m_secondKey;
};

class DioRegistryImpl : public DioRegistry {
  public:
    // The process-wide registry, in which the program's readers register.
    static std::shared_ptr<DioRegistry> Instance();

    bool Register(const std::shared_ptr<DioReader> &reader) override;
    DioErrors Read(const std::string &path) override;
    bool ChecksPassed() const override { return m_checksPassed; }
    int DetermineType(const std::string &path, const std::string &keyword,
                      const std::string &extension) override;

  private:
    std::vector<std::shared_ptr<DioReader>> m_readers;
    std::shared_ptr<DioReader> m_parkedFallback;
    std::shared_ptr<DioReaderArg> m_current;
    bool m_checksPassed = true;
};

} // namespace zyl
