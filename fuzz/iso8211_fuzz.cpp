// An ISO 8211 file: opened, its descriptive record loaded, then every
// subfield of every data record read with its label and format.
#include "FuzzTarget.h"

#include "Shared1/iso8211/iso8211.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string path = yvd_fuzz::WriteScratchFile("MODULE.DDF", data, size);
    int level = 0;
    char ice[2], ccs[4];
    FILE *fp = nullptr;
    if (ddfOpen(path.c_str(), 'r', level, ice, ccs, fp) == 1) {
        // Larger than any value the reader hands out, so every read is whole.
        static std::vector<char> buffer(200000);
        int status = 0;
        if (ddfReadDescriptive(fp, buffer, status) == 1 && status != DDF_FILE_END) {
            char tag[16], label[256], format[64];
            char leaderId = 0;
            int length = 0;
            while (ddfReadSubfield(fp, tag, leaderId, buffer, length, status) == 1) {
                if (length < 0 || static_cast<size_t>(length) >= buffer.size())
                    yvd_fuzz::Fail("ddfReadSubfield: a length outside its buffer");
                ddfCheckSubfield(fp, tag, label, format);
            }
        }
    }
    if (fp)
        ddfClose(&fp);
    return 0;
}
