#include "source/display/flmFilmFile.h"

#include "source/display/filmlooprec.h"
#include "support/CapturedMessages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {

// A pending film at its temporary path in a scratch folder, to be saved as
// "saved.avi" beside it.
class FilmSaving : public ::testing::Test {
  protected:
    FilmSaving() {
        filmlooprec &film = flmFilmLoop();
        film = filmlooprec();
        film.filmPath = folder.Write(flmTempFilmName, "new film").string();
        film.filmPending = true;
        film.aviFolder = folder.Path().string() + "/";
        film.aviName = "saved.avi";
    }
    ~FilmSaving() override { flmFilmLoop() = filmlooprec(); }

    std::string Target() const { return (folder.Path() / "saved.avi").string(); }

    yvd_test::ScratchFolder folder;
    yvd_test::CapturedMessages messages;
};

} // namespace

TEST_F(FilmSaving, TheFilmReplacesAnEarlierFilmOfTheChosenName) {
    folder.Write("saved.avi", "old film");
    ASSERT_TRUE(flmSaveFilm());
    EXPECT_EQ(yvd_test::ReadWholeFile(Target()), "new film");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / flmTempFilmName));
    EXPECT_EQ(flmFilmLoop().filmPath, Target());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FilmSaving, AMissingTemporaryFilmIsReportedAsLostData) {
    std::filesystem::remove(folder.Path() / flmTempFilmName);
    folder.Write("saved.avi", "old film");
    const std::string temporary = flmFilmLoop().filmPath;
    EXPECT_FALSE(flmSaveFilm());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, gnMessageError);
    EXPECT_EQ(messages.shown[0].second, "ERROR: Film loop data was lost.");
    EXPECT_EQ(yvd_test::ReadWholeFile(Target()), "old film");
    EXPECT_EQ(flmFilmLoop().filmPath, temporary);
}

TEST_F(FilmSaving, ATargetFolderThatCannotTakeTheFilmKeepsTheTemporaryFilm) {
    flmFilmLoop().aviFolder = folder.Path().string() + "/no such folder/";
    const std::string temporary = flmFilmLoop().filmPath;
    EXPECT_FALSE(flmSaveFilm());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"ERROR:  Could not open file: 'saved.avi'"});
    EXPECT_EQ(flmFilmLoop().filmPath, temporary);
    EXPECT_EQ(yvd_test::ReadWholeFile(temporary), "new film");
}

TEST_F(FilmSaving, AFilmThatIsNotPendingIsNotSaved) {
    flmFilmLoop().filmPending = false;
    EXPECT_FALSE(flmSaveFilm());
    EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST_F(FilmSaving, OnlyTheTemporaryFilmIsEverDeleted) {
    const auto saved = folder.Write("saved.avi", "old film");
    const auto lookalike = folder.Write("Temp_yvd.avi", "kept");
    for (const auto &path : {saved, lookalike}) {
        flmFilmLoop().filmPath = path.string();
        EXPECT_FALSE(flmDeleteTempFilm());
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    flmFilmLoop().filmPath = (folder.Path() / flmTempFilmName).string();
    EXPECT_TRUE(flmDeleteTempFilm());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / flmTempFilmName));
}

TEST_F(FilmSaving, AFilmOnAnotherFileSystemIsCopiedOverTheTarget) {
    // Shared memory is a file system of its own on most machines.
    const std::filesystem::path other = "/dev/shm";
    struct stat here {};
    struct stat there {};
    if (stat(folder.Path().c_str(), &here) != 0 || stat(other.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system";
    char pattern[] = "/dev/shm/yvd-film-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path otherFolder(pattern);
    const auto film = otherFolder / flmTempFilmName;
    std::ofstream(film, std::ios::binary) << "new film";
    std::filesystem::remove(folder.Path() / flmTempFilmName);
    flmFilmLoop().filmPath = film.string();
    folder.Write("saved.avi", "old film");

    EXPECT_TRUE(flmSaveFilm());
    EXPECT_EQ(yvd_test::ReadWholeFile(Target()), "new film");
    EXPECT_FALSE(std::filesystem::exists(film));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1); // no copy left behind
    std::filesystem::remove_all(otherFolder);
}
