#pragma once
// An ISO 8211 file written to a scratch folder, opened and read back whole.
#include "Shared1/iso8211/iso8211.h"
#include "support/Iso8211Writer.h"
#include "support/TestFiles.h"

#include <cstring>
#include <string>
#include <vector>

namespace yvd_test {

struct DdfSubfieldRead {
    std::string tag;
    char leaderId = 0;
    std::string value;
    int length = 0;
    int status = 0;
    std::string label;
    std::string format;
};

class DdfTestFile {
  public:
    explicit DdfTestFile(const std::string &a_contents) {
        m_path = m_scratch.Write("MODULE.DDF", a_contents).string();
    }
    ~DdfTestFile() {
        if (m_fp)
            ddfClose(&m_fp);
    }

    const std::string &Path() const { return m_path; }
    FILE *Handle() const { return m_fp; }

    bool Open() {
        int level = 0;
        char ice[2], ccs[4];
        return ddfOpen(m_path.c_str(), 'r', level, ice, ccs, m_fp) == 1;
    }

    // Opens the file and loads the descriptive record; a_status gets its status.
    bool OpenDescriptive(int &a_status) {
        if (!Open())
            return false;
        std::vector<char> buffer(100000);
        return ddfReadDescriptive(m_fp, buffer, a_status) == 1;
    }

    // Every subfield up to the first failing read, whose status ends the list.
    std::vector<DdfSubfieldRead> ReadAll(int &a_lastStatus) {
        std::vector<DdfSubfieldRead> all;
        for (;;) {
            DdfSubfieldRead read;
            char tag[16], value[1024], label[256], format[64];
            if (ddfReadSubfield(m_fp, tag, read.leaderId, value, read.length, read.status) != 1) {
                a_lastStatus = read.status;
                return all;
            }
            read.tag = tag;
            read.value.assign(value, read.length > 0 ? read.length : std::strlen(value));
            if (ddfCheckSubfield(m_fp, tag, label, format) == 1) {
                read.label = label;
                read.format = format;
            }
            all.push_back(read);
        }
    }

  private:
    ScratchFolder m_scratch;
    std::string m_path;
    FILE *m_fp = nullptr;
};

} // namespace yvd_test
