/*
 * Tests the player database kept in GLIMPLAY.DAT as 97-byte records. The tests cover composing the
 * path, counting records, reading and writing by index (including indices beyond 32 bits), the
 * write-back's report of merged fields, and how a foreign lock, a file-size limit and injected
 * failures end the program. DatabaseFixture writes the file in lower case and points IgmDirectory
 * at it. Its report method builds the expected error text, which carries the upper-cased path.
 */
#include "database/player_database.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "platform/ascii_case.h"
#include "platform/dos_errors.h"
#include "platform/system.h"
#include "support/exit_capture.h"
#include "support/faulty_file_system.h"
#include "support/file_fixture.h"
#include "support/linux_only.h"
#include "support/record_fixture.h"

namespace rod {
namespace {

using testing::CaptureExit;
using testing::PatternFile;
using testing::PatternRecordBytes;
using testing::ReadFile;
using testing::WriteFile;

// A module directory with GLIMPLAY.DAT in lower case, reached through the upper-cased path.
struct DatabaseFixture {
  // Without content, no file is created, for the missing-file cases.
  explicit DatabaseFixture(std::optional<std::string> content) {
    if (content) WriteFile(file(), *content);
    // The trailing "/" is needed because ComposeDatabasePath joins the file name onto the
    // directory as it is.
    database.IgmDirectory = dir.path() + "/";
  }
  std::string file() const { return dir / "glimplay.dat"; }
  // The path in the report is upper-cased, as ComposeDatabasePath leaves it, even though the file
  // on disk is lower case.
  std::string report(const char* operation, int error) const {
    char number[4];
    std::snprintf(number, sizeof number, "%03d", error);
    return "Runtime error " + std::string(number) + " at " + operation + " (" +
           UpperCase(dir.path()) + "/GLIMPLAY.DAT).";
  }

  ScratchDir dir;
  SystemFileSystem files;
  Database database{files};
};

// 250 directory characters plus the 12 of GLIMPLAY.DAT make 262, which is cut to 255: 250 D's and
// "GLIMP".
TEST(PlayerDatabase, ComposesTheUpperCasedPathFromTheDirectoryAsItIs) {
  SystemFileSystem files;
  Database database(files);
  struct Case {
    std::string directory;
    std::string path;
  } cases[] = {
      {"", "GLIMPLAY.DAT"},
      {"/home/bbs/igm/", "/HOME/BBS/IGM/GLIMPLAY.DAT"},
      {"c:\\bbs\\igm", "C:\\BBS\\IGMGLIMPLAY.DAT"},
      {"", "GLIMPLAY.DAT"},
      {std::string(250, 'd'), std::string(250, 'D') + "GLIMP"},
  };
  for (const Case& c : cases) {
    database.IgmDirectory = c.directory;
    ComposeDatabasePath(database);
    EXPECT_EQ(database.DatabasePath, c.path);
  }
}

// Only whole 97-byte records count: 96 bytes give 0, and three records plus 50 extra bytes give 3.
TEST(PlayerDatabase, CountsWholeRecordsOnly) {
  struct Case {
    const char* what;
    std::optional<std::string> content;
    uint32_t count;
  } cases[] = {
      {"missing", std::nullopt, 1},
      {"empty", "", 0},
      {"partial record only", std::string(96, 'x'), 0},
      {"three and a partial", PatternFile(3, 50), 3},
      {"three hundred", PatternFile(300), 300},
  };
  for (const Case& c : cases) {
    DatabaseFixture fixture(c.content);
    EXPECT_EQ(CountRecords(fixture.database), c.count) << c.what;
  }
}

TEST(PlayerDatabase, ReadsRecordsByIndexAcrossTheWholeFile) {
  DatabaseFixture fixture(PatternFile(300, 40));
  // The indices include 255, 256 and the last record, 299.
  for (const uint32_t index : {0u, 1u, 255u, 256u, 299u}) {
    fixture.database.CurrentIndex = index;
    ReadCurrentRecord(fixture.database);
    EXPECT_EQ(testing::ToString(PackRecord(fixture.database.CurrentRecord)),
              PatternRecordBytes(index));
    ReadSearchRecord(fixture.database, index);
    EXPECT_EQ(testing::ToString(PackRecord(fixture.database.SearchRecord)),
              PatternRecordBytes(index));
  }
}

// A sparse file of more records than 32 bits can count; only its first and last records
// hold data, the rest is a hole of zero bytes.
TEST(PlayerDatabase, RecordsBeyondFourBillionAreCountedReadAndWritten) {
  // The last index, 2^32 + 1, does not fit in 32 bits.
  constexpr uint64_t kCount = (uint64_t{1} << 32) + 2;
  constexpr uint64_t kLast = kCount - 1;
  DatabaseFixture fixture(PatternFile(1));
  // Enlarging the file leaves a hole of zero bytes; some file systems refuse, and the test is then
  // skipped.
  if (!testing::ResizeFile(fixture.file(), kCount * kRecordSize))
    GTEST_SKIP() << "the file system refuses a file of " << kCount * kRecordSize << " bytes";
  testing::PatchFile(fixture.file(), kLast * kRecordSize, PatternRecordBytes(7));
  Database& database = fixture.database;
  EXPECT_EQ(CountRecords(database), kCount);
  database.CurrentIndex = kLast;
  ReadCurrentRecord(database);
  EXPECT_EQ(testing::ToString(PackRecord(database.CurrentRecord)), PatternRecordBytes(7));
  database.CurrentRecord.Gems = 1234;
  WriteCurrentRecord(database);
  // Reading the record back shows the changed gems written at the full 64-bit offset.
  ReadSearchRecord(database, kLast);
  PlayerRecord expected = UnpackRecord(testing::ToRecordBytes(PatternRecordBytes(7)));
  expected.Gems = 1234;
  EXPECT_EQ(PackRecord(database.SearchRecord), PackRecord(expected));
  // Where an index cut to 32 bits would have landed: still the hole.
  ReadSearchRecord(database, kLast & 0xFFFFFFFF);
  // The last index masked to 32 bits is 1, a record inside the hole, so it reads as all zero
  // bytes.
  EXPECT_EQ(PackRecord(database.SearchRecord), RecordBytes{});
}

TEST(PlayerDatabase, WritingARecordChangesExactlyItsBytes) {
  for (const uint32_t index : {0u, 2u, 4u, 299u}) {
    // 33 extra bytes follow the records, so the check also covers a tail that must survive the
    // write.
    const std::string before = PatternFile(index < 5 ? 5 : 300, 33);
    DatabaseFixture fixture(before);
    fixture.database.CurrentIndex = index;
    ReadCurrentRecord(fixture.database);
    fixture.database.CurrentRecord.Gems = -5;
    fixture.database.CurrentRecord.RealName.SetText("Zed");
    WriteCurrentRecord(fixture.database);

    std::string expected = before;
    // Only the 97 bytes at 97 times the index may differ from the file as it was.
    expected.replace(97 * index, 97, testing::ToString(PackRecord(fixture.database.CurrentRecord)));
    EXPECT_EQ(ReadFile(fixture.file()), expected) << index;
  }
}

// The write-back's answer: the record the file held, what was written, the fields the file
// brought in and, when the file wins, the changes it kept out. Fields 13 (GoldFound) and 12
// (Gems); the game changes the gold between the read and the write.
TEST(PlayerDatabase, AWriteBackSaysWhatItFoundWroteKeptAndBroughtIn) {
  struct Case {
    const char* what;
    BothChanged both;
    void (*ours)(PlayerRecord&);
    int32_t gold;  // the gold as written
    int16_t gems;
    FieldSet kept;
    FieldSet brought_in;
  } cases[] = {
      {"another field each",
       BothChanged::kOursWins,
       [](PlayerRecord& r) { r.Gems = 7; },
       777,
       7,
       {},
       FieldSet{1u << 13}},
      {"the same field, ours wins",
       BothChanged::kOursWins,
       [](PlayerRecord& r) { r.GoldFound = 5; },
       5,
       12,
       {},
       {}},
      {"the same field, the file wins", BothChanged::kFileWins,
       [](PlayerRecord& r) { r.GoldFound = 5; }, 777, 12, FieldSet{1u << 13}, FieldSet{1u << 13}},
      {"another field each, the file wins",
       BothChanged::kFileWins,
       [](PlayerRecord& r) { r.Gems = 7; },
       777,
       7,
       {},
       FieldSet{1u << 13}},
      {"nothing changed",
       BothChanged::kOursWins,
       [](PlayerRecord&) {},
       777,
       12,
       {},
       FieldSet{1u << 13}},
  };
  // Record bit 13 is GoldFound. The file's 777 gold is brought in unless this side changed the
  // same field and wins. When the file wins a clash, this side's change is listed in kept and the
  // file's value is written.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord start = testing::BusyPlayer("Ann", "A");
    DatabaseFixture fixture(testing::RecordFileBytes({start}));
    Database& database = fixture.database;
    ReadCurrentRecord(database);
    PlayerRecord game = start;
    game.GoldFound = 777;
    // Rewriting the file after the read stands in for the game changing the record in between.
    WriteFile(fixture.file(), testing::RecordFileBytes({game}));
    c.ours(database.CurrentRecord);

    // The answer reports the file's record as found before the merge and the merged record as
    // written.
    const WriteBack back = WriteCurrentRecord(database, c.both);
    EXPECT_EQ(back.found, PackRecord(game));
    PlayerRecord written = start;
    written.GoldFound = c.gold;
    written.Gems = c.gems;
    EXPECT_EQ(back.written, PackRecord(written));
    EXPECT_EQ(ReadFile(fixture.file()), testing::RecordFileBytes({written}));
    // After the write, both LastKnownRecord and CurrentRecord equal what was written.
    EXPECT_EQ(database.LastKnownRecord, back.written);
    EXPECT_EQ(PackRecord(database.CurrentRecord), back.written);
    EXPECT_EQ(back.kept, c.kept);
    EXPECT_EQ(back.brought_in, c.brought_in);
  }
}

// Reading at or past the last whole record gives a read error. A missing file gives
// file-not-found.
TEST(PlayerDatabase, ReadingBeyondTheEndOrAMissingFileEndsTheProgram) {
  struct Case {
    const char* what;
    std::optional<std::string> content;
    uint32_t index;
    int error;
  } cases[] = {
      {"empty file", "", 0, kDosReadError},
      {"index at the end", PatternFile(3), 3, kDosReadError},
      {"partial record", PatternFile(3, 96), 3, kDosReadError},
      {"missing file", std::nullopt, 0, kDosFileNotFound},
  };
  for (const Case& c : cases) {
    DatabaseFixture fixture(c.content);
    fixture.database.CurrentIndex = c.index;
    const testing::CapturedExit result = CaptureExit([&] { ReadCurrentRecord(fixture.database); });
    EXPECT_EQ(result.code, c.error) << c.what;
    EXPECT_EQ(result.report, fixture.report("ReadCurrentRecord", c.error)) << c.what;
  }
  DatabaseFixture missing(std::nullopt);
  EXPECT_EQ(CaptureExit([&] { WriteCurrentRecord(missing.database); }).code, kDosFileNotFound);
  // Writing does not create a missing file.
  EXPECT_FALSE(testing::PathExists(missing.file()));
}

TEST(PlayerDatabase, ALockHeldByAnotherProcessIsRefused) {
  DatabaseFixture fixture(PatternFile(2));
  const std::string before = ReadFile(fixture.file());
  {
    // While the child holds its lock, every operation ends with access denied and the file is left
    // unchanged.
    testing::ChildHoldingLock other(fixture.file());
    const std::function<void()> operations[] = {
        [&] { ReadCurrentRecord(fixture.database); },
        [&] { WriteCurrentRecord(fixture.database); },
        [&] { ReadSearchRecord(fixture.database, 1); },
        [&] { CountRecords(fixture.database); },
    };
    const char* names[] = {"ReadCurrentRecord", "WriteCurrentRecord", "ReadSearchRecord",
                           "CountRecords"};
    for (size_t i = 0; i < std::size(operations); ++i) {
      const testing::CapturedExit result = CaptureExit(operations[i]);
      EXPECT_EQ(result.code, kDosAccessDenied) << names[i];
      EXPECT_EQ(result.report, fixture.report(names[i], kDosAccessDenied));
    }
  }
  EXPECT_EQ(ReadFile(fixture.file()), before);
  ReadCurrentRecord(fixture.database);  // free again once the other process lets go
}

// The child may write only 200 bytes. Record 2 starts at byte 194 and would end at 291, so the
// write fails with the write error. The file keeps its three records and 291 bytes. Running in a
// forked child keeps the limit away from the test process.
TEST(PlayerDatabase, AFileSizeLimitMakesTheWriteError101) {
#ifdef _WIN32
  SKIP_ON_WINDOWS("a file-size limit (setrlimit) in a forked child");
#else
  DatabaseFixture fixture(PatternFile(3));
  const testing::CapturedExit result = testing::CaptureExitInChild([&] {
    const rlimit limit{200, 200};
    setrlimit(RLIMIT_FSIZE, &limit);
    fixture.database.CurrentIndex = 2;
    WriteCurrentRecord(fixture.database);
  });
  EXPECT_EQ(result.code, kDosWriteError);
  EXPECT_EQ(result.report, fixture.report("WriteCurrentRecord", kDosWriteError));
  EXPECT_EQ(ReadFile(fixture.file()).size(), 3u * 97);
#endif
}

// WriteCurrentRecord reads the record before writing, so its read can fail as well as its write.
// Each injected failure becomes the exit code, and the report names the operation.
TEST(PlayerDatabase, EveryFailingStepEndsTheProgramWithItsError) {
  using testing::FileCall;
  struct Case {
    const char* operation;
    FileCall call;
    int error;
  } cases[] = {
      {"ReadCurrentRecord", FileCall::kOpen, kDosTooManyOpenFiles},
      {"ReadCurrentRecord", FileCall::kSeek, kDosSeekError},
      {"ReadCurrentRecord", FileCall::kRead, kDosReadError},
      {"ReadCurrentRecord", FileCall::kClose, kDosInvalidHandle},
      {"WriteCurrentRecord", FileCall::kOpen, kDosAccessDenied},
      {"WriteCurrentRecord", FileCall::kSeek, kDosSeekError},
      {"WriteCurrentRecord", FileCall::kRead, kDosReadError},
      {"WriteCurrentRecord", FileCall::kWrite, kDosWriteError},
      {"WriteCurrentRecord", FileCall::kClose, kDosWriteError},
      {"ReadSearchRecord", FileCall::kRead, kDosReadError},
      {"CountRecords", FileCall::kOpen, kDosAccessDenied},
      {"CountRecords", FileCall::kSize, kDosInvalidHandle},
      {"CountRecords", FileCall::kClose, kDosInvalidHandle},
  };
  for (const Case& c : cases) {
    DatabaseFixture fixture(PatternFile(2));
    testing::FaultyFileSystem files(fixture.files);
    files.FailCall(c.call, 1, c.error);
    Database database(files);
    // The wrapped database gets the fixture's directory, so it reaches the same file.
    database.IgmDirectory = fixture.database.IgmDirectory;
    const std::string operation = c.operation;
    const testing::CapturedExit result = CaptureExit([&] {
      if (operation == "ReadCurrentRecord") ReadCurrentRecord(database);
      if (operation == "WriteCurrentRecord") WriteCurrentRecord(database);
      if (operation == "ReadSearchRecord") ReadSearchRecord(database, 1);
      if (operation == "CountRecords") CountRecords(database);
    });
    EXPECT_EQ(result.code, c.error) << c.operation << " " << static_cast<int>(c.call);
    EXPECT_EQ(result.report, fixture.report(c.operation, c.error));
  }
}

}  // namespace
}  // namespace rod
