#include "Shared1/dataio/DioRegistryImpl.h"

#include <gtest/gtest.h>

namespace {

// Installs recording hooks for one test and puts the old ones back.
class HookScope {
  public:
    HookScope() : m_saved(zyl::GetDioRegistryHooks()) {
        auto &hooks = zyl::GetDioRegistryHooks();
        hooks.debugOutput = [this](const std::string &text) { trace += text; };
        hooks.showMessage = [this](int kind, const std::string &text) {
            messages += std::to_string(kind) + ":" + text;
        };
        hooks.importImageFile = [this](const std::string &path, bool) {
            imported += path + ";";
            return importSucceeds;
        };
    }
    ~HookScope() { zyl::GetDioRegistryHooks() = m_saved; }

    std::string trace;
    std::string messages;
    std::string imported;
    bool importSucceeds = false;

  private:
    zyl::DioRegistryHooks m_saved;
};

struct Error {
    int code;
    std::string message;
    bool operator==(const Error &other) const {
        return code == other.code && message == other.message;
    }
};

std::ostream &operator<<(std::ostream &out, const Error &error) {
    return out << error.code << " \"" << error.message << "\"";
}

std::vector<Error> Errors(const zyl::DioErrors &errors) {
    std::vector<Error> list;
    for (const auto &error : *errors) {
        EXPECT_EQ(error->GetLevel(), 2);
        EXPECT_EQ(error->GetDetail(), 0);
        list.push_back({error->GetCode(), error->GetMessage()});
    }
    return list;
}

std::vector<Error> Open(const std::string &path, const std::string &keyword,
                        const std::string &extension, int *type = nullptr) {
    const auto registry = zyl::DioRegistryImpl::Instance();
    const int found = registry->DetermineType(path, keyword, extension);
    if (type)
        *type = found;
    return Errors(registry->Read(path));
}

const std::string kExtract = "Please extract files before loading them.";

} // namespace

TEST(DioRegistry, CompanionFilesAndArchivesAnswerWithAMessage) {
    HookScope hooks;
    int type = 0;
    EXPECT_EQ(Open("/maps/scan.TFW", "0.5", "tfw", &type),
              (std::vector<Error>{{4, "Please open the .tif or .tiff file of the same name."}}));
    EXPECT_EQ(type, 34);
    EXPECT_EQ(hooks.trace, "--Reader: tfw: /maps/scan.TFW\n");
    EXPECT_EQ(Open("/maps/scan.TFW", "0.5", "TFW"), Open("/maps/scan.tfw", "0.5", "tfw"));

    EXPECT_EQ(Open("a.7z", "", "7z", &type), (std::vector<Error>{{3, kExtract}}));
    EXPECT_EQ(type, 38);
    EXPECT_EQ(Open("a.zip", "pk", "zip"), (std::vector<Error>{{3, kExtract}}));

    Open("notes.txt", "world", "txt", &type);
    EXPECT_EQ(type, 37);
    EXPECT_EQ(Open("grid.hdr", "ncols", "hdr"),
              (std::vector<Error>{{4, "Please open the .flt file of the same name."}}));
    EXPECT_EQ(hooks.imported, "");
}

TEST(DioRegistry, TheGisFallbackReadsWhatTheGisLibraryReads) {
    HookScope hooks;
    int type = 0;
    EXPECT_EQ(Open("/x/unknown.qqq", "abc", "qqq", &type),
              (std::vector<Error>{{0, "Unknown file type"}}));
    EXPECT_EQ(type, 39);
    EXPECT_EQ(Open("/x/photo.tif", "ii*", "tif"), (std::vector<Error>{{0, "Cannot open file"}}));
    EXPECT_EQ(hooks.imported, "/x/photo.tif;");
    EXPECT_NE(hooks.trace.find("DioGlobalMapperRead: photo.tif\n--Reader: GM: /x/photo.tif\n"),
              std::string::npos);
    hooks.importSucceeds = true;
    EXPECT_EQ(Open("/x/photo.tif", "ii*", "tif"), std::vector<Error>{});
    EXPECT_TRUE(zyl::DioRegistryImpl::Instance()->ChecksPassed());
}

TEST(DioRegistry, ReadsKeepTheirOwnErrorsAndChecks) {
    HookScope hooks;
    zyl::DioRegistryImpl registry;
    int reads = 0;
    const auto failingCheck = [](const std::shared_ptr<zyl::DioReaderArg> &arg) {
        return arg->GetFileName() != "bad.dat";
    };
    const auto read = [&reads](const std::shared_ptr<zyl::DioReaderArg> &arg) {
        ++reads;
        zyl::DioAddError(7, "read " + arg->GetFileName(), arg->GetErrors());
        return true;
    };
    const auto always = [](const std::shared_ptr<zyl::DioReaderArg> &) { return true; };
    // A fallback registered first is still tried after the others.
    registry.Register(zyl::DioMakeReader("last", 39, always, read, nullptr, true, nullptr, "", ""));
    registry.Register(
        zyl::DioMakeReader("dat", 50, nullptr, read, failingCheck, false, nullptr, "", ""));
    EXPECT_EQ(hooks.trace, "DioRegistry::Register: last\nDioRegistry::Register: dat\n");

    EXPECT_EQ(registry.DetermineType("bad.dat", "x", "DAT"), 50);
    EXPECT_EQ(Errors(registry.Read("bad.dat")), (std::vector<Error>{{0, "Cannot open file"}}));
    EXPECT_FALSE(registry.ChecksPassed());
    EXPECT_EQ(reads, 0);

    EXPECT_EQ(registry.DetermineType("good.dat", "x", "dat"), 50);
    EXPECT_EQ(Errors(registry.Read("good.dat")), (std::vector<Error>{{7, "read good.dat"}}));
    EXPECT_TRUE(registry.ChecksPassed());

    // Unidentified, only the fallback's own test accepts it.
    EXPECT_EQ(Errors(registry.Read("other.bin")), (std::vector<Error>{{7, "read other.bin"}}));
    EXPECT_EQ(reads, 2);
}

TEST(DioRegistry, ReaderDefaults) {
    const auto reader =
        zyl::DioMakeReader("", 12, nullptr, nullptr, nullptr, false, nullptr, "key", "");
    EXPECT_EQ(reader->GetName(), "unnamed");
    EXPECT_EQ(reader->IdentifyType("KEY", "x"), 12);
    EXPECT_EQ(reader->IdentifyType("other", "x"), 39);
    const auto arg = zyl::DioMakeReaderArg("f");
    EXPECT_EQ(arg->GetType(), -9876);
    EXPECT_TRUE(arg->GetErrors()->empty());
    EXPECT_FALSE(reader->CanRead(arg));
    arg->SetType(12);
    EXPECT_TRUE(reader->CanRead(arg));
    EXPECT_FALSE(reader->Read(arg)); // no read callback
    const auto identified = zyl::DioMakeReader(
        "id", 1, nullptr, nullptr, nullptr, false,
        [](const std::string &keyword, const std::string &) { return keyword == "k" ? 5 : 39; }, "",
        "");
    EXPECT_EQ(identified->IdentifyType("k", "id"), 5);
    EXPECT_EQ(identified->IdentifyType("id", "id"), 39);
}
