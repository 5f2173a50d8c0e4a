/*
 * Tests how saved progress gets through damage, failed system calls, kills, full disks and odd
 * links. A Preferences object loads when it is built on a Files store, keeps new values in memory
 * and writes them on Flush, so most tests plant a state, open, flush, and then open again to see
 * what really reached the store. The store is either MemoryFiles, for rules about content, or
 * FolderFiles on a real temporary folder, for rules about names, links and system calls.
 * FaultyFolder and FullFolder override the one hook that FolderFiles runs system calls through,
 * and so make them fail. Only one FolderFiles may hold a folder at a time, so helpers and tests
 * must let go of theirs before the next one opens it.
 */
#include "platform/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/log.h"
#include "platform/online/answer_queue.h"
#include "platform/online/local_game_services.h"
#include "platform/storage/folder_files.h"
#include "platform/storage/read_file.h"
#include "platform/storage/save_failures.h"
#include "support/fake_clock.h"
#include "support/log_lines.h"
#include "support/memory_files.h"
#include "support/temporary_folder.h"

namespace brakkon {
namespace {

namespace fs = std::filesystem;

// What the next fault sets errno to.
int faultError = 0;

// Writes straight to disk, past FolderFiles, which is how tests plant damage and foreign files. It
// follows a link at `path`, and the parent folder must already exist.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Loads whatever the store holds before it sets the stage, so other keys and the backup are
// treated as in a real run. A failed ASSERT returns from this helper only; the caller carries on.
void FlushStage(Files& files, int stage) {
  Preferences preferences(files);
  preferences.SetInt("stage", stage);
  ASSERT_TRUE(preferences.Flush());
}

// A real folder in which one system call, counted from 0, is replaced by `fault`.
class FaultyFolder : public FolderFiles {
 public:
  // `faultyCall` is how many calls succeed before the fault: 0 replaces the first one. Any call
  // made while the FolderFiles constructor runs goes to that class's own version, as virtual calls
  // do there, and so is not counted.
  FaultyFolder(std::string path, int faultyCall, void (*fault)())
      : FolderFiles(std::move(path)), callsLeft_(faultyCall), fault_(fault) {}

  // Tells whether the fault was reached. With a faultyCall of 2, two calls leave the counter at 0,
  // which is still false; the third takes it to -1. Loops over faultyCall end when a whole save
  // runs without getting there.
  bool HasFailed() const { return callsLeft_ < 0; }

 private:
  // The counter goes on falling below 0 after the fault, so exactly one call fails and the later
  // ones run as usual. That lets a test retry on the same object.
  long Call(const std::function<long()>& systemCall) override {
    if (callsLeft_-- != 0) return systemCall();
    // Must either set errno or not return at all, since the caller sees -1 and then looks to
    // errno, as after a real failed call.
    fault_();
    return -1;
  }

  int callsLeft_;
  // A plain function pointer, so the lambdas passed in cannot capture; a fault that varies has to
  // go through `faultError`.
  void (*fault_)();
};

// Opens the folder afresh, so the answer comes from disk and not from an object's memory. The
// caller must hold no FolderFiles on this folder, or opening it throws. A result of -1 means that
// no stage was found.
int StoredStage(const TemporaryFolder& folder) {
  FolderFiles files(folder.Path());
  const Preferences preferences(files);
  EXPECT_FALSE(preferences.WasDamaged());
  return preferences.GetInt("stage", -1);
}

// Takes and releases the folder within the call. Calling it with 1 and then 2 leaves stage 2 in
// preferences.json and stage 1 in preferences.json.backup, a state that many tests below start
// from.
void StoreStage(const TemporaryFolder& folder, int stage) {
  FolderFiles files(folder.Path());
  FlushStage(files, stage);
}

TEST(Preferences, KeepsWhatWasFlushedAndNothingElse) {
  MemoryFiles files;
  Preferences first(files);
  // The lowest int has to be written as a difference, because 2147483648 on its own does not fit
  // an int.
  first.SetInt("lowest", -2147483647 - 1);
  first.SetString("text", "전차 \"quoted\"\n");
  first.Flush();
  // Set after the flush and not flushed again, so the second object must not see it.
  first.SetInt("late", 1);

  Preferences second(files);
  EXPECT_EQ(second.GetInt("lowest"), -2147483647 - 1);
  EXPECT_EQ(second.GetString("text"), "전차 \"quoted\"\n");
  // The key exists but holds a text, so reading it as an int gives the caller's default.
  EXPECT_EQ(second.GetInt("text", 7), 7);
  EXPECT_FALSE(second.HasKey("late"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheBackupUsed) {
  MemoryFiles files;
  int count = 0;
  // A key given twice is damage too: only one of its values could be kept, and the file is set aside with both.
  for (const std::string& damage :
       {std::string(), std::string("{\"stage\": 2"), std::string("[]"), std::string("7"),
        std::string(100000, '[') + std::string(100000, ']'), std::string(R"({"stage": 2, "x": 0, "stage": 3})")}) {
    // The second flush moves stage 1 into the backup. The third saves an unchanged value and must
    // not push stage 2 over it, or the check for stage 1 below would fail.
    FlushStage(files, 1);
    FlushStage(files, 2);
    FlushStage(files, 2);
    files.contents["preferences.json"] = damage;

    Preferences preferences(files);
    EXPECT_TRUE(preferences.WasDamaged());
    EXPECT_EQ(preferences.GetInt("stage"), 1);
    // A second object opened before anything is flushed must find the same backup value, so
    // finding the damage may not use the backup up.
    EXPECT_EQ(Preferences(files).GetInt("stage"), 1) << "killed before the first flush";
    EXPECT_TRUE(preferences.Flush());
    // The store is shared by all rounds, so the copies are numbered on from 1, one for each
    // damage. The extra object opened above must not add a copy of its own, or the next round's
    // number would be off.
    EXPECT_EQ(files.Read("preferences.json.damaged-" + std::to_string(++count)), damage);
  }
}

TEST(Preferences, AValueThatIsNeitherAnIntNorATextReadsAsItsDefaultAndCostsNothingElse) {
  MemoryFiles files;
  const std::string deep = std::string(32, '[') + std::string(32, ']');
  std::string deepest;
  // Each round opens an array and an object, so the finished value is 100000 levels deep yet well
  // formed. A reader that recursed once per level could run out of stack on it.
  for (int level = 0; level < 50000; ++level) deepest += R"([{"a": )";
  deepest += "0";
  for (int level = 0; level < 50000; ++level) deepest += "}]";
  const std::string beyond = "a number beyond any that it keeps";
  const std::string tooSmall = "a number too small to keep";
  const std::string neither = "which is neither a whole number nor a text";
  // Numbers are sorted by their real size and not by their exponent alone: 0.000001e+999 is 1e993
  // and so too large, while the long whole number with e-320 still lies within a double's range
  // and is merely not an int. -2147483649 is one below the lowest int.
  for (const auto& [odd, what] :
       std::initializer_list<std::pair<std::string, std::string>>{{"1.5", neither},
                                                                  {"99999999999", beyond},
                                                                  {"-2147483649", beyond},
                                                                  {"1e999", beyond},
                                                                  {"-1E999", beyond},
                                                                  {"1e-999", tooSmall},
                                                                  {"-0.0000000000000000000001e-990", tooSmall},
                                                                  {"1000000000000000000000e-320", neither},
                                                                  {"0.000001e+999", beyond},
                                                                  {"true", neither},
                                                                  {"null", neither},
                                                                  {"[1]", neither},
                                                                  {"{\"a\": 1}", neither},
                                                                  {deep, neither},
                                                                  {deepest, neither}}) {
    // Cut short because the deepest value runs to hundreds of thousands of characters.
    SCOPED_TRACE(odd.substr(0, 40));
    files.contents["preferences.json"] = R"({"stage": 36, "name": "전차", "odd": )" + odd + "}";
    // Has to exist before the Preferences object, so that a line logged while loading would be
    // caught by the check for an empty log.
    LogLines log;
    Preferences preferences(files);
    EXPECT_FALSE(preferences.WasDamaged());
    EXPECT_EQ(preferences.GetInt("stage"), 36);
    EXPECT_EQ(preferences.GetString("name"), "전차");
    EXPECT_TRUE(log.empty()) << "nothing is told of a value until it is read";
    // Three reads, as an int, as a text and as an int again, are to leave a single log line
    // between them.
    EXPECT_EQ(preferences.GetInt("odd", -1), -1);
    EXPECT_EQ(preferences.GetString("odd", "none"), "none");
    EXPECT_EQ(preferences.GetInt("odd", -1), -1);
    ASSERT_EQ(log.size(), 1) << "told once";
    EXPECT_THAT(log[0], testing::AllOf(testing::HasSubstr("\"odd\""), testing::HasSubstr(odd.substr(0, 2)),
                                       testing::HasSubstr(what)));
    // Holds for the deepest value too, so the message may quote only the start of what it found.
    EXPECT_LT(log[0].size(), 200u);

    EXPECT_TRUE(preferences.Flush());
    EXPECT_FALSE(files.Exists("preferences.json.damaged-1"));
    const Preferences reopened(files);
    EXPECT_FALSE(reopened.HasKey("odd")) << "the next flush leaves it out";
    EXPECT_EQ(reopened.GetInt("stage"), 36);
  }
}

TEST(Preferences, ATextReadsAsItWasWrittenAndALoneSurrogateAsAReplacement) {
  MemoryFiles files;
  files.contents["preferences.json"] =
      R"({"stage": 36, "lone": "a\ud800b", "low": "\uDC00", "pair": "\ud83d\ude00", "nul": "a\u0000b\n"})";
  LogLines log;
  Preferences preferences(files);
  EXPECT_FALSE(preferences.WasDamaged());
  EXPECT_EQ(preferences.GetInt("stage"), 36);
  EXPECT_EQ(preferences.GetString("lone"), "a\uFFFDb");
  EXPECT_EQ(preferences.GetString("low"), "\uFFFD");
  EXPECT_EQ(preferences.GetString("pair"), "\U0001F600");
  // The length is given because the text contains a NUL: a, NUL, b and newline make 4, while a
  // plain literal would stop after the a.
  EXPECT_EQ(preferences.GetString("nul"), std::string("a\0b\n", 4));

  EXPECT_EQ(preferences.GetInt("nul", 7), 7);
  ASSERT_EQ(log.size(), 1);
  // The NUL and the newline are escaped in the message, which keeps it on one line and shows the
  // whole text.
  EXPECT_THAT(log[0], testing::HasSubstr(R"(the text "a\x00b\n" where)"));
  EXPECT_TRUE(preferences.Flush());
  // The text must also survive being written out and read back, not just the first reading.
  EXPECT_EQ(Preferences(files).GetString("nul"), std::string("a\0b\n", 4));
}

TEST(Preferences, NothingUnreadableIsReplacedBeforeItsCopyIsSafe) {
  MemoryFiles files;
  files.contents["preferences.json"] = "damaged";
  files.contents["preferences.json.backup"] = R"({"record": "unreadable"})";
  files.isReadOnly = true;
  Preferences preferences(files);
  // The main file is not JSON, so the record comes from the backup. KeepAside then asks for the
  // old value to be copied out before the new one takes its place.
  EXPECT_EQ(preferences.GetBackupString("record"), "unreadable");
  preferences.KeepAside("record");
  preferences.SetString("record", "new");
  // While the store is read-only neither copy can be made, so the flush has to fail instead of
  // replacing the only remaining originals.
  EXPECT_FALSE(preferences.Flush());

  files.isReadOnly = false;
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(files.Read("preferences.json.damaged-1"), "damaged");
  EXPECT_EQ(files.Read("record.damaged-1"), "unreadable");
  EXPECT_EQ(Preferences(files).GetString("record"), "new");
}

TEST(Preferences, ASaveThatWasOutOfReachAtTheStartIsNotOverwritten) {
  MemoryFiles files;
  Preferences preferences(files);
  // Appears only after loading, so `preferences` knows nothing of stage 40. The flush must move
  // the file aside before writing, even though it is perfectly good JSON.
  files.contents["preferences.json"] = R"({"stage": 40})";
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(files.Read("preferences.json.damaged-1"), R"({"stage": 40})");
}

TEST(Preferences, SurvivesTheFailureOfEachFileOperationAndTriesAgain) {
  int call = 0;
  // Each round fails one call later than the last, and the loop stops at the first round whose
  // flush finishes before the fault comes up.
  for (bool hasFailed = true; hasFailed; ++call) {
    SCOPED_TRACE(call);
    const TemporaryFolder folder;
    StoreStage(folder, 1);
    FaultyFolder files(folder.Path(), call, [] { errno = ENOSPC; });
    Preferences preferences(files);
    preferences.SetInt("stage", 2);
    const bool isFlushed = preferences.Flush();
    // Read before the folder is used again, so that only calls up to the end of this flush decide
    // whether there is another round.
    hasFailed = files.HasFailed();

    const Preferences reopened(files);
    EXPECT_FALSE(reopened.WasDamaged());
    // Stage 2 is fine even if the flush reported failure, because the fault may strike once the
    // new file is in place. Stage 1 is allowed only when the failure was reported: a flush that
    // returns true must have stored the value.
    EXPECT_TRUE(reopened.GetInt("stage") == 2 || (reopened.GetInt("stage") == 1 && !isFlushed));
    // The fault happens once, so trying again on the same object has to succeed with the value it
    // still holds.
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(Preferences(files).GetInt("stage"), 2);
  }
  // Shows that the loop did real work. `call` counts the last, clean round too, so more than 5
  // means that at least five rounds met the fault.
  EXPECT_GT(call, 5);
}

TEST(Preferences, SurvivesAKillAtEachFileOperation) {
  int call = 0;
  for (bool wasKilled = true; wasKilled; ++call) {
    SCOPED_TRACE(call);
    const TemporaryFolder folder;
    StoreStage(folder, 1);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // SIGKILL cannot be caught, so no destructor or cleanup runs in the child, much as when the
      // system kills the game.
      FaultyFolder files(folder.Path(), call, [] { raise(SIGKILL); });
      FlushStage(files, 2);
      // Leaves without running the exit handlers and buffered output that the child inherited from
      // the test program.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that got through the save exits by itself, which makes this false and ends the loop.
    wasKilled = WIFSIGNALED(status);

    // Opening the folder here also shows that a killed process does not go on holding it.
    const int stage = StoredStage(folder);
    EXPECT_TRUE(stage == 2 || (stage == 1 && wasKilled)) << stage;
    // The next ordinary save has to work whatever the killed one left, and to clear it away, as
    // the listing below checks.
    StoreStage(folder, 3);
    EXPECT_EQ(StoredStage(folder), 3);
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("preferences.json", "preferences.json.backup"))
          << "a half-written file of an earlier save is removed";
    }
  }
  EXPECT_GT(call, 5);
}

TEST(Preferences, EachRunOfFailedSavesIsNotedWithItsReasonAndTheValuesWait) {
  MemoryFiles files;
  SaveFailures failures;
  // Both this object and the profile below report to the same `failures`, which is declared first
  // so that it outlives them.
  Preferences preferences(files, &failures);
  GuardedFile profile(
      files, "profile.json", [](const std::string&) { return true; }, &failures);
  preferences.SetInt("stage", 1);

  files.isFull = true;
  EXPECT_FALSE(preferences.Flush());
  EXPECT_EQ(failures.Reason(), WriteError::DiskFull);
  files.isFull = false;
  files.isReadOnly = true;
  EXPECT_FALSE(profile.Save("{}"));
  EXPECT_FALSE(preferences.Flush());
  // The reason follows the latest failure: DiskFull from the first flush has given way to
  // NotWritable.
  EXPECT_EQ(failures.Reason(), WriteError::NotWritable);
  files.isReadOnly = false;
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(failures.Reason(), WriteError::NotWritable) << "the profile is still unsaved";
  EXPECT_TRUE(profile.Save("{}"));
  EXPECT_EQ(failures.Reason(), WriteError::None);
  // A run lasts until every file that failed has been saved. The two files failed at overlapping
  // times, so four failures with different causes count as one run.
  EXPECT_EQ(failures.RunCount(), 1);

  files.isFull = true;
  preferences.SetInt("stage", 2);
  EXPECT_FALSE(preferences.Flush());
  EXPECT_FALSE(preferences.Flush());
  // The first run ended with the profile's save, so this is a new one; the second failed flush
  // belongs to it and adds nothing.
  EXPECT_EQ(failures.RunCount(), 2);
  files.isFull = false;
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(Preferences(files).GetInt("stage"), 2);
}

TEST(Preferences, AFileFarLargerThanAnyProgressIsSetAsideUnread) {
  const TemporaryFolder folder;
  StoreStage(folder, 1);
  StoreStage(folder, 2);
  // Well-formed JSON with a usable stage, so size alone makes it damage: the padding already
  // equals the limit, and the text around it goes over.
  const std::string huge = R"({"stage": 3, "padding": ")" + std::string(GuardedFile::kMaxSize, 'x') + R"("})";
  WriteText(folder.Path() + "/preferences.json", huge);

  FolderFiles files(folder.Path());
  Preferences preferences(files);
  EXPECT_TRUE(preferences.WasDamaged());
  EXPECT_EQ(preferences.GetInt("stage"), 1);
  EXPECT_TRUE(preferences.Flush());
  // The large file has to be kept whole, not cut down to the limit.
  EXPECT_EQ(fs::file_size(folder.Path() + "/preferences.json.damaged-1"), huge.size());
}

TEST(FolderFiles, AWriteThroughALinkReplacesWhatItPointsToAndKeepsTheLink) {
  enum class Kind { Absolute, Relative, Chain, NotThereYet, Damaged, Oversized, LongName };
  const std::string oversized = R"({"stage": 1, "padding": ")" + std::string(GuardedFile::kMaxSize, 'x') + R"("})";
  for (const Kind kind : {Kind::Absolute, Kind::Relative, Kind::Chain, Kind::NotThereYet, Kind::Damaged,
                          Kind::Oversized, Kind::LongName}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const TemporaryFolder folder;
    const TemporaryFolder other;
    // A name so long that no other name made from it would fit.
    const std::string keptName = kind == Kind::LongName ? std::string(247, 'k') + ".json" : "kept.json";
    // Apart from Relative, the target lies in another folder, so anything written beside it shows
    // up there. The long name has 252 characters, and with the usual limit of 255 even adding
    // ".new" would not fit.
    const std::string target =
        kind == Kind::Relative ? folder.Path() + "/saves/kept.json" : other.Path() + "/" + keptName;
    // This is the text stored in the link. A relative one counts from the folder that holds the
    // link, and Chain goes from preferences.json by way of middle.json to the target.
    const std::string link = kind == Kind::Relative ? "saves/kept.json" : kind == Kind::Chain ? "middle.json" : target;
    const std::string content = kind == Kind::Damaged     ? "{not json"
                                : kind == Kind::Oversized ? oversized
                                                          : R"({"stage": 1})";
    fs::create_directory(folder.Path() + "/saves");
    if (kind == Kind::Chain) fs::create_symlink(target, folder.Path() + "/middle.json");
    if (kind != Kind::NotThereYet) WriteText(target, content);
    fs::create_symlink(link, folder.Path() + "/preferences.json");

    // The first save meets the planted state, which may be damaged or absent; the second is an
    // ordinary one over a sound file. The link has to survive both.
    StoreStage(folder, 2);
    StoreStage(folder, 3);
    EXPECT_EQ(fs::read_symlink(folder.Path() + "/preferences.json"), link);
    EXPECT_EQ(StoredStage(folder), 3);
    EXPECT_EQ(ReadFile(target), ReadFile(folder.Path() + "/preferences.json"));
    const bool isDamaged = kind == Kind::Damaged || kind == Kind::Oversized;
    if (isDamaged) {
      EXPECT_EQ(ReadFile(target + ".damaged-1"), content) << "set aside beside itself";
    }
    // Nothing but the target and its damaged copy may remain there: no half-written file, and no
    // backup, in a folder that is not the game's.
    for (const auto& entry : fs::directory_iterator(fs::path(target).parent_path())) {
      const std::string name = entry.path().filename();
      EXPECT_TRUE(name == fs::path(target).filename() || (isDamaged && name == "kept.json.damaged-1")) << name;
    }
    EXPECT_FALSE(fs::exists(folder.Path() + "/preferences.json.damaged-1"));
  }
}

// What a link may lead to that is not a file: a folder of the player's, a pipe and a socket. A device is tried by hand,
// since making one takes rights that a test does not have.
enum class NonFile { Folder, Pipe, Socket };
// Indexed by the value of NonFile, so the order must match the enum's.
constexpr const char* kKindNames[] = {"folder", "pipe", "socket"};

void MakeNonFile(NonFile kind, const std::string& path) {
  if (kind == NonFile::Folder) {
    fs::create_directory(path);
    // Gives the folder some content, so that a test can tell whether it was emptied or replaced.
    WriteText(path + "/letter.txt", "dear");
  } else if (kind == NonFile::Pipe) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  } else {
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    // Naming one member sets the rest to zero, so the path copied below is already terminated.
    // That is why its length must be strictly less than the size of sun_path.
    sockaddr_un address = {.sun_family = AF_UNIX};
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // The socket's name stays in the file system after the close, and the tests need nothing more
    // than that.
    close(server);
  }
}

TEST(FolderFiles, ALinkToWhatIsNotAFileIsLeftAsItIsAndEverySaveFailsUntilItIsMended) {
  for (const NonFile kind : {NonFile::Folder, NonFile::Pipe, NonFile::Socket}) {
    for (const std::string linked : {"preferences.json", "preferences.json.backup"}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << linked);
      const TemporaryFolder folder;
      const TemporaryFolder other;
      StoreStage(folder, 1);
      StoreStage(folder, 2);
      const std::string target = other.Path() + "/Documents";
      MakeNonFile(kind, target);
      fs::remove(folder.Path() + "/" + linked);
      fs::create_symlink(target, folder.Path() + "/" + linked);
      // symlink_status looks at the entry itself and does not follow links, so a target swapped
      // for a link would be noticed.
      const fs::file_type type = fs::symlink_status(target).type();

      LogLines log;
      FolderFiles files(folder.Path());
      SaveFailures failures;
      Preferences preferences(files, &failures);
      EXPECT_THAT(log, testing::Contains(linked + " leads to the " + kKindNames[static_cast<int>(kind)] + " " + target +
                                         "; that is left as it is, and progress cannot be saved until " + linked +
                                         " leads to a file"));
      EXPECT_FALSE(preferences.WasDamaged()) << "nothing was set aside";
      // The two saves above left stage 2 in the main file and 1 in the backup. With the main file
      // unreachable the backup's 1 is read; with only the backup unreachable, the 2 is.
      EXPECT_EQ(preferences.GetInt("stage"), linked == "preferences.json" ? 1 : 2) << "the backup is used in its place";
      ASSERT_TRUE(files.NonFileBehindLink(linked));
      EXPECT_THAT(files.NonFileBehindLink(linked)->what, testing::HasSubstr(target));
      preferences.SetInt("stage", 3);
      // The second attempt shows that a refusal changes nothing that would let a later save
      // through.
      for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(preferences.Flush());
        EXPECT_EQ(failures.Reason(), WriteError::NotAFile);
      }
      // Cleared so that the exact match below sees only the two refusals from calling the store
      // directly, without Preferences in between.
      log.clear();
      EXPECT_EQ(files.Write(linked, "{}"), WriteError::NotAFile);
      EXPECT_EQ(files.SetAside(linked).error, WriteError::NotAFile);
      const std::string refusal = " " + folder.Path() + "/" + linked + ": it leads to the ";
      EXPECT_THAT(log, testing::ElementsAre(testing::StartsWith("Refusing to write" + refusal),
                                            testing::StartsWith("Refusing to set aside" + refusal)));

      EXPECT_EQ(fs::read_symlink(folder.Path() + "/" + linked), target);
      EXPECT_EQ(fs::symlink_status(target).type(), type);
      if (kind == NonFile::Folder) {
        EXPECT_EQ(ReadFile(target + "/letter.txt"), "dear");
      }
      // The target is still the only entry beside itself, so nothing was set aside or half written
      // there.
      EXPECT_EQ(std::distance(fs::directory_iterator(other.Path()), fs::directory_iterator()), 1);
      for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
      }

      // Taking the link away is enough to mend it. The same object still holds stage 3 from before
      // the refusals and saves it now, without being opened again.
      fs::remove(folder.Path() + "/" + linked);
      EXPECT_TRUE(preferences.Flush());
      EXPECT_EQ(failures.Reason(), WriteError::None);
      EXPECT_EQ(Preferences(files).GetInt("stage"), 3);
    }
  }
}

// In the game's own folder, where no link leads elsewhere, whatever is not a file is damage, and is set aside.
TEST(FolderFiles, WhatIsNotAFileInThePlayersOwnFolderIsSetAside) {
  for (const NonFile kind : {NonFile::Folder, NonFile::Pipe}) {
    const TemporaryFolder folder;
    StoreStage(folder, 1);
    StoreStage(folder, 2);
    fs::remove(folder.Path() + "/preferences.json");
    // Put directly under the game's own file name, with no link between, which is what makes it
    // damage here.
    MakeNonFile(kind, folder.Path() + "/preferences.json");

    FolderFiles files(folder.Path());
    Preferences preferences(files);
    EXPECT_TRUE(preferences.WasDamaged());
    EXPECT_EQ(preferences.GetInt("stage"), 1);
    EXPECT_TRUE(preferences.Flush());
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() + "/preferences.json.damaged-1")));
  }
}

// No name for the damaged copy fits beside a file whose own name is nearly as long as a name may be.
TEST(FolderFiles, ADamagedFileThatCannotBeSetAsideIsLeftAsItIs) {
  const TemporaryFolder folder;
  const TemporaryFolder other;
  // The name has 250 characters; ".damaged-1" adds 10 and makes 260, past the usual limit of 255.
  const std::string target = other.Path() + "/" + std::string(250, 'k');
  WriteText(target, "{not json");
  fs::create_symlink(target, folder.Path() + "/preferences.json");
  FolderFiles files(folder.Path());
  const SetAsideOutcome outcome = files.SetAside("preferences.json");
  EXPECT_EQ(outcome.newName, std::nullopt);
  EXPECT_EQ(outcome.error, WriteError::Other);
  EXPECT_EQ(ReadFile(target), "{not json");
  EXPECT_EQ(fs::read_symlink(folder.Path() + "/preferences.json"), target);
  EXPECT_FALSE(Preferences(files).WasDamaged()) << "the player is not told of a file set aside";
}

TEST(FolderFiles, TellsWhyAWriteFailed) {
  struct Case {
    int error;
    WriteError reason;
  };
  for (const Case& test :
       {Case{ENOSPC, WriteError::DiskFull}, Case{EDQUOT, WriteError::DiskFull}, Case{EROFS, WriteError::NotWritable},
        Case{EACCES, WriteError::NotWritable}, Case{EIO, WriteError::Other}}) {
    // Fails the first and then the second system call of a write, so the reason must be reported
    // whichever of them goes wrong.
    for (int call = 0; call < 2; ++call) {
      const TemporaryFolder folder;
      // Set before the write, because the fault is a lambda without captures and reads this
      // variable only when it fires.
      faultError = test.error;
      FaultyFolder files(folder.Path(), call, [] { errno = faultError; });
      EXPECT_EQ(files.Write("preferences.json", "{}"), test.reason) << test.error;
    }
  }
}

TEST(FolderFiles, RefusesASecondCopyAndNamesThatLeaveTheFolder) {
  const TemporaryFolder folder;
  // Neither this folder nor its parents exist yet; opening it makes them.
  const std::string path = folder.Path() + "/made/on/demand";
  {
    FolderFiles files(path);
    // The braces matter: FolderFiles(path) as a statement would declare a new variable called path
    // instead of opening the folder a second time.
    EXPECT_THROW(FolderFiles{path}, std::runtime_error);
    // Besides the parent folder and the empty name there is one with a NUL inside, which a system
    // call would read as just "a" and so use a different file.
    for (const std::string& name : {std::string("../out"), std::string(".."), std::string(), std::string("a\0b", 3)}) {
      EXPECT_EQ(files.Write(name, "x"), WriteError::Other) << name;
      EXPECT_FALSE(files.Exists(name)) << name;
    }
  }
  // The first object went out of scope with the block above, so the folder is free again.
  EXPECT_NO_THROW(FolderFiles{path});
}

// Runs `action` in a child process that is stopped after a few seconds, so that a save that blocks fails the test
// rather than holding it. Gives the child's exit code, or -1 when it was stopped.
int ExitCodeWithin(const std::function<int()>& action) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(10);
    // The exit code is the child's only answer: an expectation that fails inside `action` is
    // recorded in the child's memory and lost, so `action` has to return its result.
    _exit(action());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The names that a save's half-written file had and has: whatever stands there and is not a plain file of the game's
// own making is left as it is, and never written through or waited on.
TEST(FolderFiles, WhatStandsAtAHalfWrittenFilesNameIsLeftAsItIsUnlessItIsAStaleOneOfOurOwn) {
  enum class Planted { LinkToFile, Pipe, Folder, File };
  struct Case {
    std::string name;
    Planted planted;
    // Whether a save is expected to clear the planted entry away.
    bool isRemoved;
    // Planted beside the file at the end of a link, in a folder that is not the player's.
    bool isBehindLink = false;
  };
  // Only a plain file in the player's folder is removed, and only if its name comes from one of
  // the game's files or has the .brakkon-new- form. So .notes.txt.new stays, and behind a link
  // even a plain file with a matching name stays.
  for (const Case& test :
       {Case{".preferences.json.new", Planted::LinkToFile, false}, Case{".preferences.json.new", Planted::Pipe, false},
        Case{".preferences.json.new", Planted::Folder, false}, Case{".preferences.json.new", Planted::File, true},
        Case{".game_services.json.backup.new", Planted::File, true}, Case{".notes.txt.new", Planted::File, false},
        Case{".brakkon-new-ab12cd34", Planted::File, true}, Case{".brakkon-new-ab12cd34", Planted::LinkToFile, false},
        Case{".brakkon-new-ab12cd34", Planted::Pipe, false}, Case{".brakkon-new-ab12cd34", Planted::Folder, false},
        Case{".brakkon-new-ab12cd34", Planted::File, false, true},
        Case{".kept.json.new", Planted::File, false, true}}) {
    SCOPED_TRACE(testing::Message() << test.name << " " << static_cast<int>(test.planted) << " " << test.isBehindLink);
    const TemporaryFolder folder;
    const TemporaryFolder other;
    StoreStage(folder, 1);
    const std::string saved = folder.Path() + "/preferences.json";
    if (test.isBehindLink) {
      // Moves the real file out and leaves a link in its place, so the save has to work in a
      // folder that is not the player's.
      fs::rename(saved, other.Path() + "/kept.json");
      fs::create_symlink(other.Path() + "/kept.json", saved);
    }
    const std::string planted = (test.isBehindLink ? other.Path() : folder.Path()) + "/" + test.name;
    const std::string outside = other.Path() + "/letter.txt";
    WriteText(outside, "dear");
    if (test.planted == Planted::LinkToFile) fs::create_symlink(outside, planted);
    if (test.planted == Planted::Pipe) {
      ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
    }
    if (test.planted == Planted::Folder) fs::create_directory(planted);
    if (test.planted == Planted::File) WriteText(planted, R"({"stage": 0})");
    const fs::file_type type = fs::symlink_status(planted).type();

    // Runs in a child because opening a pipe that nobody else has open can block for good.
    EXPECT_EQ(ExitCodeWithin([&] {
                FolderFiles files(folder.Path());
                Preferences preferences(files);
                preferences.SetInt("stage", 2);
                return preferences.Flush() ? 0 : 1;
              }),
              0);
    EXPECT_EQ(StoredStage(folder), 2);
    EXPECT_EQ(ReadFile(outside), "dear");
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(saved)), test.isBehindLink);
    if (test.isRemoved) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(planted)));
    } else {
      EXPECT_EQ(fs::symlink_status(planted).type(), type);
    }
    if (test.planted == Planted::LinkToFile) {
      // The form with an error code does not throw if the link has been replaced, so the
      // comparison fails and the other cases still run.
      std::error_code error;
      EXPECT_EQ(fs::read_symlink(planted, error), outside);
    }
    const fs::path plantedFolder = fs::path(planted).parent_path();
    // In the player's folder the planted entry stands with preferences.json and its backup, which
    // makes 3, or 2 once it is removed. Behind a link it stands with kept.json and letter.txt,
    // again 3.
    EXPECT_EQ(std::distance(fs::directory_iterator(plantedFolder), fs::directory_iterator()), test.isRemoved ? 2 : 3);
  }
}

// A copy of what can be fetched again replaces whatever stands at its name, and never writes through a link there.
TEST(FolderFiles, ACopyReplacesALinkAtItsNameAndLeavesWhatItLedTo) {
  const TemporaryFolder folder;
  const TemporaryFolder other;
  const std::string outside = other.Path() + "/holiday.png";
  WriteText(outside, "the player's picture");
  fs::create_symlink(outside, folder.Path() + "/promotion.cached.png");
  FolderFiles files(folder.Path());
  // Unlike Write, which follows a link and replaces what it leads to, WriteCopy replaces the link
  // itself.
  EXPECT_EQ(files.WriteCopy("promotion.cached.png", "a thumbnail"), WriteError::None);
  EXPECT_EQ(ReadFile(outside), "the player's picture");
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(folder.Path() + "/promotion.cached.png")));
  EXPECT_EQ(files.Read("promotion.cached.png"), "a thumbnail");
}

// Two of the game's files that are one file, or a name that leads nowhere: both files are read where they can be and
// left exactly as they are, nothing is set aside, and every save fails with its reason.
TEST(FolderFiles, TwoOfTheGamesFilesThatAreOneFileAreLeftAsTheyAreAndNeitherIsWrittenThroughTheOther) {
  struct Case {
    std::string name;
    // Runs on a folder that has been saved to twice, so it starts with stage 2 in the progress
    // file and stage 1 in the backup.
    std::function<void(const std::string& folder)> make;
    WriteError reason;
    std::string line;
  };
  const auto link = [](std::string name, std::string target) {
    // Captures by value, since the returned function is called long after the two parameters are
    // gone.
    return [=](const std::string& folder) {
      // A link cannot be made over an existing name. Removing a name that is not there, as with
      // game_services.json, is no error.
      fs::remove(folder + "/" + name);
      fs::create_symlink(target, folder + "/" + name);
    };
  };
  const std::string sameFile =
      "; both are left as they are, and progress cannot be saved until each leads to a file "
      "of its own";
  for (const Case& test : {
           Case{"the backup a link to the progress file", link("preferences.json.backup", "preferences.json"),
                WriteError::SameFile, "preferences.json.backup and preferences.json lead to one file, "},
           Case{"the progress file a link to the backup", link("preferences.json", "preferences.json.backup"),
                WriteError::SameFile, "preferences.json.backup and preferences.json lead to one file, "},
           Case{"the services a link to the progress file", link("game_services.json", "preferences.json"),
                WriteError::SameFile, "game_services.json and preferences.json lead to one file, "},
           Case{"the backup a hard link to the progress file",
                [](const std::string& folder) {
                  fs::remove(folder + "/preferences.json.backup");
                  // Neither name is a link here, so there is no path to follow; that they are one
                  // file shows only when the files themselves are compared.
                  fs::create_hard_link(folder + "/preferences.json", folder + "/preferences.json.backup");
                },
                WriteError::SameFile, "preferences.json.backup and preferences.json lead to one file, "},
           Case{"the progress file a link to the services file, which is damaged",
                [=](const std::string& folder) {
                  WriteText(folder + "/game_services.json", "{not json");
                  link("preferences.json", "game_services.json")(folder);
                },
                WriteError::SameFile, "game_services.json and preferences.json lead to one file, "},
           Case{"the progress and services files links to one file that is not there",
                [=](const std::string& folder) {
                  // This removes the progress file itself, so stage 1 in the backup is all that is
                  // left to read.
                  link("preferences.json", "kept.json")(folder);
                  link("game_services.json", "kept.json")(folder);
                },
                WriteError::SameFile, "game_services.json and preferences.json lead to one file, "},
           Case{"a loop of links",
                [](const std::string& folder) {
                  fs::rename(folder + "/preferences.json", folder + "/kept.json");
                  // The loop runs from preferences.json to middle.json and back. The real file,
                  // now kept.json, is reached by neither name.
                  fs::create_symlink("middle.json", folder + "/preferences.json");
                  fs::create_symlink("preferences.json", folder + "/middle.json");
                },
                WriteError::LeadsNowhere,
                "preferences.json leads nowhere: its links go round in a loop; that is left as it is, and progress "
                "cannot be saved until preferences.json leads to a file"},
       }) {
    // The clash has to be found whichever object opens its file first, so each case runs in both
    // orders.
    for (const bool isServicesFirst : {false, true}) {
      SCOPED_TRACE(test.name + (isServicesFirst ? ", the services opened first" : ""));
      const TemporaryFolder folder;
      StoreStage(folder, 1);
      StoreStage(folder, 2);
      test.make(folder.Path());
      // Records a link as its text and a plain file as its content. Reading through a link would
      // fail for a loop or a target that is not there, and would hide a link replaced by a file.
      const auto snapshot = [&] {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
          const fs::path& path = entry.path();
          entries[path.filename()] = fs::is_symlink(fs::symlink_status(path)) ? "-> " + fs::read_symlink(path).string()
                                                                              : ReadFile(path).value();
        }
        return entries;
      };
      const auto before = snapshot();

      LogLines log;
      FolderFiles files(folder.Path());
      SaveFailures failures;
      FakeClock clock;
      AnswerQueue answers;
      // Two optionals let the services be built either before or after `preferences`; only one of
      // them is filled in each round.
      std::optional<LocalGameServices> servicesFirst;
      if (isServicesFirst) servicesFirst.emplace(files, clock, answers, &failures);
      Preferences preferences(files, &failures);
      std::optional<LocalGameServices> servicesSecond;
      if (!isServicesFirst) servicesSecond.emplace(files, clock, answers, &failures);
      LocalGameServices& services = isServicesFirst ? *servicesFirst : *servicesSecond;
      const std::string& expected = test.line;
      // The clash concerns both objects, yet it is to be told just once.
      EXPECT_EQ(std::ranges::count_if(log, [&](const std::string& line) { return line.starts_with(expected); }), 1)
          << testing::PrintToString(log);
      if (test.reason == WriteError::SameFile) {
        EXPECT_THAT(log, testing::Contains(testing::EndsWith(sameFile)));
        // The second read has a default of -1, so the pair differs if no stage was found; the
        // check after it rules out -1 itself.
        EXPECT_EQ(preferences.GetInt("stage"), Preferences(files).GetInt("stage", -1)) << "the record is read";
        EXPECT_NE(preferences.GetInt("stage", -1), -1);
      }
      EXPECT_FALSE(preferences.WasDamaged());
      EXPECT_FALSE(services.TakeDamageNotice());

      preferences.SetInt("stage", 3);
      for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(preferences.Flush());
        EXPECT_EQ(failures.Reason(), test.reason);
      }
      services.SignIn({});
      const auto after = snapshot();
      // Goes through what was there before, so an entry that is missing, rewritten or turned from
      // a link into a file is reported. New names are tolerated as long as they hold no damaged
      // copy.
      for (const auto& [name, entry] : before) {
        EXPECT_EQ(after.contains(name) ? after.at(name) : "missing", entry) << name << " is as it was";
      }
      for (const auto& [name, entry] : after) {
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
      }
    }
  }
}

// A folder in which every system call that changes it fails while the disk is full.
class FullFolder : public FolderFiles {
 public:
  using FolderFiles::FolderFiles;
  bool isFull = false;

 private:
  // The switch can be thrown at any time, and calls keep failing until it is turned off, unlike
  // the single fault of FaultyFolder.
  long Call(const std::function<long()>& systemCall) override {
    if (!isFull) return systemCall();
    errno = ENOSPC;
    return -1;
  }
};

TEST(FolderFiles, AFailedSaveIsLoggedOnceForEachRunOfFailures) {
  for (const bool isLinkLookUp : {false, true}) {
    SCOPED_TRACE(isLinkLookUp ? "a link that cannot be looked up" : "a full disk");
    const TemporaryFolder folder;
    FullFolder files(folder.Path());
    Preferences preferences(files);
    const std::string saved = folder.Path() + "/preferences.json";
    // Gives both kinds of failure one switch. For the link, turning it off just removes the name,
    // so the next save starts with no file there.
    const auto setFailing = [&](bool isFailing) {
      if (!isLinkLookUp) {
        files.isFull = isFailing;
        return;
      }
      fs::remove(saved);
      // No name on a path may be this long, so what the link leads to cannot even be looked up.
      if (isFailing) fs::create_symlink(std::string(300, 'k') + "/kept.json", saved);
    };
    LogLines log;
    for (int run = 1; run <= 2; ++run) {
      setFailing(true);
      for (int attempt = 0; attempt < 3; ++attempt) {
        // A new value for each attempt, so that every flush has something to write.
        preferences.SetInt("stage", attempt);
        EXPECT_FALSE(preferences.Flush());
      }
      // Three failed attempts leave two lines, one with the cause and one saying that progress
      // could not be saved. That makes 2 after the first run and 4 after the second.
      EXPECT_EQ(log.size(), 2 * run) << testing::PrintToString(log);
      setFailing(false);
      // The successful save is what ends the run; without it the second run would log nothing.
      EXPECT_TRUE(preferences.Flush());
    }
    const std::string reason = isLinkLookUp ? "Cannot follow the link " + saved + ": File name too long"
                                            : "Cannot write " + saved + ": No space left";
    EXPECT_THAT(log, testing::ElementsAre(testing::StartsWith(reason), testing::HasSubstr("could not be saved"),
                                          testing::StartsWith(reason), testing::HasSubstr("could not be saved")));
    if (!isLinkLookUp) continue;

    // A damaged file set aside ends a run of failures to look its name up too.
    log.clear();
    // These calls bypass Preferences, so only the line with the cause is logged. The two failures
    // of a run share it, which leaves two lines after both runs.
    for (int run = 0; run < 2; ++run) {
      setFailing(true);
      EXPECT_EQ(files.SetAside("preferences.json").newName, std::nullopt);
      EXPECT_EQ(files.SetAside("preferences.json").newName, std::nullopt);
      setFailing(false);
      // Turning the failure off left no file at all, and SetAside needs one there to succeed and
      // so end the run.
      WriteText(saved, "{not json");
      EXPECT_NE(files.SetAside("preferences.json").newName, std::nullopt);
    }
    EXPECT_THAT(log, testing::ElementsAre(testing::StartsWith(reason), testing::StartsWith(reason)));
  }
}

}  // namespace
}  // namespace brakkon
