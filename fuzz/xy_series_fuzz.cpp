// XY series text read the ways project and model readers call it: with and
// without progress, stopping after one series or not, adding or reusing
// curves; whatever is stored is written back and read again.
#include "FuzzTarget.h"

#include "shared/xyseries/xySeries.h"
#include "shared/xyseries/xySeriesText.h"

#include <cstdio>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;
    for (int way = 0; way < 4; ++way) {
        xyDeleteAllCurves();
        xySetReuseOnRead(way & 2);
        FilePtr file(std::tmpfile(), &std::fclose);
        if (!file)
            yvd_fuzz::Fail("no temporary file");
        std::fwrite(data, 1, size, file.get());
        std::rewind(file.get());
        std::vector<int> ids;
        xyReadXYSeriesData(file.get(), "fuzz", way & 1, way == 3, &ids);
        for (int id : ids)
            if (!xyCurveExists(id))
                yvd_fuzz::Fail("a reported id names no curve");
        FilePtr written(std::tmpfile(), &std::fclose);
        xyWriteXYSeriesData(written.get(), 3, -1);
        std::rewind(written.get());
        xyReadXYSeriesData(written.get(), "again", false, false, &ids);
    }
    xyDeleteAllCurves();
    return 0;
}
