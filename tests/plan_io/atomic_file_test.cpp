#include "plan_io/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "file_call_watch.h"
#include "plan_io/write_failure_text.h"
#include "tiny_file_system.h"
#include "unprivileged_run.h"
#include "wording/document_text.h"

namespace plan {
namespace {

namespace fs = std::filesystem;
using plan::testing::FileCall;
using plan::testing::FileContent;
using plan::testing::WatchFileCalls;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "atomic_file_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // As the system names it, to compare with the names of watched calls.
    folder_ = fs::canonical(pattern).string();
    old_umask_ = umask(022);
  }
  void TearDown() override {
    umask(old_umask_);
    fs::remove_all(folder_);
  }

  std::string In(const std::string& name) const { return folder_ + "/" + name; }

  static void Write(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }

  // The names in a folder: a save leaves no temporary file behind.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The part files in a folder: a save that ends, well or not, leaves none.
  static std::vector<std::string> PartFiles(const std::string& folder) {
    std::vector<std::string> parts = Names(folder);
    std::erase_if(parts, [](const std::string& name) { return !name.ends_with(".part"); });
    return parts;
  }

  static mode_t Mode(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & 07777;
  }

  std::string folder_;
  mode_t old_umask_ = 022;
};

TEST_F(AtomicFile, WritesANewFileWithThePermissionsOfTheUmask) {
  for (const mode_t mask : {022, 077, 002}) {
    SCOPED_TRACE(mask);
    umask(mask);
    const std::string path = In("new" + std::to_string(mask) + ".pdf");
    EXPECT_EQ(WriteFileAtomically(path, "%PDF-1.4 new"), std::nullopt);
    EXPECT_EQ(FileContent(path), "%PDF-1.4 new");
    EXPECT_EQ(Mode(path), 0666 & ~mask);
  }
  EXPECT_EQ(Names(folder_), (std::vector<std::string>{"new18.pdf", "new2.pdf", "new63.pdf"}));
}

TEST_F(AtomicFile, ReplacesAFileKeepingItsPermissions) {
  const std::string path = In("plan.pdf");
  Write(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(WriteFileAtomically(path, std::string(100000, 'n')), std::nullopt);
  EXPECT_EQ(FileContent(path), std::string(100000, 'n'));
  EXPECT_EQ(Mode(path), 0640);
  EXPECT_EQ(WriteFileAtomically(path, ""), std::nullopt);
  EXPECT_EQ(FileContent(path), "");
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"plan.pdf"});
}

// Through a link, or a link to a link, the file at the end is replaced and
// keeps its permissions; the links stay as they were.
TEST_F(AtomicFile, ALinkToAFileReplacesTheFileAndStaysALink) {
  ASSERT_TRUE(fs::create_directory(In("real")));
  Write(In("real/plan.pdf"), "old");
  ASSERT_EQ(chmod(In("real/plan.pdf").c_str(), 0640), 0);
  fs::create_symlink("real/plan.pdf", In("link.pdf"));
  fs::create_symlink("link.pdf", In("link-to-link.pdf"));
  for (const std::string name : {"link.pdf", "link-to-link.pdf"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WriteFileAtomically(In(name), "new " + name), std::nullopt);
    EXPECT_EQ(FileContent(In("real/plan.pdf")), "new " + name);
    EXPECT_EQ(Mode(In("real/plan.pdf")), 0640);
    EXPECT_EQ(fs::read_symlink(In("link.pdf")), "real/plan.pdf");
    EXPECT_EQ(fs::read_symlink(In("link-to-link.pdf")), "link.pdf");
    EXPECT_EQ(Names(In("real")), std::vector<std::string>{"plan.pdf"});
  }
}

// A save killed while it writes (here by the file size limit, part-way
// through its bytes) leaves its part file readable by the user alone, and
// the next save of the same name removes it.
TEST_F(AtomicFile, ASaveKilledPartWayLeavesAPrivatePartThatTheNextSaveRemoves) {
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replaced file" : "new file");
    const std::string path = In(replace ? "old.pdf" : "new.pdf");
    if (replace) {
      Write(path, "old");
      ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit no_core{0, 0};
      const rlimit small{4096, 4096};
      if (setrlimit(RLIMIT_CORE, &no_core) != 0 || setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(3);
      signal(SIGXFSZ, SIG_DFL);
      WriteFileAtomically(path, std::string(100000, 'n'));
      _exit(4);  // the limit did not stop the save
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGXFSZ);

    const std::vector<std::string> left = Names(folder_);
    const auto part = std::find_if(left.begin(), left.end(),
                                   [](const std::string& name) { return name.ends_with(".part"); });
    ASSERT_NE(part, left.end());
    EXPECT_EQ(Mode(In(*part)), mode_t{0600});
    if (replace) {
      EXPECT_EQ(FileContent(path), "old");
    }

    EXPECT_EQ(WriteFileAtomically(path, "new"), std::nullopt);
    EXPECT_EQ(FileContent(path), "new");
    EXPECT_EQ(Mode(path), mode_t{0644});
    EXPECT_EQ(PartFiles(folder_), std::vector<std::string>{});
  }
}

// Only what this program names a part file of the target, the user's own
// regular file that no running save holds locked, is taken for a leftover.
TEST_F(AtomicFile, RemovesOnlyItsOwnLeftPartsOfTheTarget) {
  const std::string left = ".plan.pdf.0123abcd.part";
  const std::vector<std::string> kept_files = {
      ".plan.pdf.part",           ".plan.pdf.0123abc.part", ".plan.pdf.0123ABCD.part",
      ".plan.pdf.0123abcdx.part", "plan.pdf.0123abcd.part", ".other.pdf.0123abcd.part",
      ".plan.pdf.0123abcd.tmp",   ".plan.pdf.89abcdef.part"};  // the last one is held
  Write(In("plan.pdf"), "old");
  Write(In(left), "left");
  for (const std::string& name : kept_files) Write(In(name), "kept");
  Write(In("elsewhere"), "pointed");
  fs::create_symlink("elsewhere", In(".plan.pdf.fedcba98.part"));
  ASSERT_TRUE(fs::create_directory(In(".plan.pdf.76543210.part")));
  // A save running in another process holds its part file locked.
  const int held = open(In(".plan.pdf.89abcdef.part").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  // Another user's file of the pattern, where the test may make one.
  const std::string foreign = ".plan.pdf.00000000.part";
  Write(In(foreign), "theirs");
  const bool foreign_made = geteuid() == 0 && chown(In(foreign).c_str(), 65534, 65534) == 0;
  if (!foreign_made) fs::remove(In(foreign));

  EXPECT_EQ(WriteFileAtomically(In("plan.pdf"), "new"), std::nullopt);
  close(held);

  EXPECT_FALSE(fs::exists(In(left)));
  for (const std::string& name : kept_files) EXPECT_EQ(FileContent(In(name)), "kept") << name;
  EXPECT_TRUE(fs::is_symlink(In(".plan.pdf.fedcba98.part")));
  EXPECT_EQ(FileContent(In("elsewhere")), "pointed");
  EXPECT_TRUE(fs::is_directory(In(".plan.pdf.76543210.part")));
  if (foreign_made) {
    EXPECT_EQ(FileContent(In(foreign)), "theirs");
  }
  EXPECT_EQ(FileContent(In("plan.pdf")), "new");
}

// A name that is not a file is refused and the node stays what it was:
// a save must never put a regular file in the place of a device or a pipe.
TEST_F(AtomicFile, RefusesWhatIsNotARegularFile) {
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> make;  // false: cannot be made here
    RefusedTarget refused;
    fs::file_type type;
  };
  const auto device = [](const std::string& path) {
    return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;  // as /dev/null
  };
  const Case cases[] = {
      {"fifo", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; },
       RefusedTarget::kPipe, fs::file_type::fifo},
      {"device", device, RefusedTarget::kDevice, fs::file_type::character},
      {"link-to-device", [](const std::string& p) { return symlink("/dev/null", p.c_str()) == 0; },
       RefusedTarget::kDevice, fs::file_type::symlink},
      {"link-to-fifo",
       [this](const std::string& p) {
         return mkfifo(In("target-fifo").c_str(), 0600) == 0 &&
                symlink("target-fifo", p.c_str()) == 0;
       },
       RefusedTarget::kPipe, fs::file_type::symlink},
      {"folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; },
       RefusedTarget::kFolder, fs::file_type::directory},
      {"dangling-link", [](const std::string& p) { return symlink("nowhere", p.c_str()) == 0; },
       RefusedTarget::kBrokenLink, fs::file_type::symlink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = In(c.name);
    if (!c.make(path)) {
      std::cout << "[  NOTE    ] " << c.name << " not made here (" << std::strerror(errno)
                << "), case left out\n";
      continue;
    }
    const auto failure = WriteFileAtomically(path, "new");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->refused, c.refused);
    EXPECT_EQ(fs::symlink_status(path).type(), c.type);
  }
  EXPECT_FALSE(fs::exists(In("nowhere")));
  EXPECT_EQ(PartFiles(folder_), std::vector<std::string>{});
}

// A file no one may write stays as it is, as it would for any editor that
// writes in place, though its folder would let it be replaced; so does the
// file a link, or a link to a link, points to. Root may write any file, yet
// its permissions refuse it to root too; someone else's file is refused to
// a user who may not write it. Each case saves as the test's own user (root
// where the tests run in CI) and as one without privileges.
TEST_F(AtomicFile, LeavesAFileTheUserMayNotWrite) {
  constexpr std::string_view kReadOnly = "このファイルは読み取り専用です";
  constexpr std::string_view kNotPermitted = "このファイルに書き込む権限がありません";
  const bool root = geteuid() == 0;
  struct Case {
    std::string name;
    mode_t mode;
    std::string saved_name;  // the file itself, or a link leading to it
    bool unprivileged;
    std::string_view refusal;  // empty: saved
  };
  std::vector<Case> cases;
  for (const mode_t mode : {0444, 0400, 0555}) {
    for (const std::string name : {"real/plan.pdf", "link.pdf", "link-to-link.pdf"}) {
      for (const bool unprivileged : {false, true}) {
        cases.push_back({std::to_string(mode) + " " + name + (unprivileged ? " unprivileged" : ""),
                         mode, name, unprivileged, kReadOnly});
      }
    }
  }
  // Root's own file that only its group may write: root writes it, and
  // someone else may not.
  cases.push_back({"others' file as root", 0464, "link-to-link.pdf", false,
                   root ? std::string_view() : kNotPermitted});
  if (root) cases.push_back({"others' file", 0644, "link.pdf", true, kNotPermitted});

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string folder = In("case" + std::to_string(i));
    ASSERT_TRUE(fs::create_directories(folder + "/real"));
    const std::string file = folder + "/real/plan.pdf";
    Write(file, "old");
    fs::create_symlink("real/plan.pdf", folder + "/link.pdf");
    fs::create_symlink("link.pdf", folder + "/link-to-link.pdf");
    ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
    for (const std::string& open_folder : {folder_, folder, folder + "/real"}) {
      ASSERT_EQ(chmod(open_folder.c_str(), 0777), 0);
    }
    const std::string path = folder + "/" + c.saved_name;
    const auto save = [&] {
      const auto failure = WriteFileAtomically(path, "new");
      return failure ? WriteFailureDetails(path, *failure) : "saved";
    };
    if (c.unprivileged) {
      const auto run = testing::RunUnprivileged(save);
      if (!run.why_not.empty()) GTEST_SKIP() << run.why_not;
      ASSERT_EQ(run.error, "");
      if (c.refusal.empty()) {
        EXPECT_EQ(run.output, "saved");
      } else {
        EXPECT_EQ(run.output, "「" + path + "」\n" + std::string(c.refusal) +
                                  "。元のファイルがあれば、そのまま残っています。");
      }
    } else {
      const std::string output = save();
      if (c.refusal.empty()) {
        EXPECT_EQ(output, "saved");
      } else {
        EXPECT_TRUE(output.ends_with("」\n" + std::string(c.refusal) +
                                     "。元のファイルがあれば、そのまま残っています。"))
            << output;
      }
    }
    EXPECT_EQ(FileContent(file), c.refusal.empty() ? "new" : "old");
    EXPECT_EQ(Mode(file), c.mode);
    EXPECT_TRUE(fs::is_symlink(folder + "/link.pdf"));
    EXPECT_TRUE(fs::is_symlink(folder + "/link-to-link.pdf"));
    EXPECT_EQ(Names(folder + "/real"), std::vector<std::string>{"plan.pdf"});
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"link-to-link.pdf", "link.pdf", "real"}));
  }
}

// What the dialog names before a save through a link replaces a file: the
// file at the end of the links, by its full path.
TEST_F(AtomicFile, NamesTheFileBehindALink) {
  ASSERT_TRUE(fs::create_directory(In("real")));
  Write(In("real/plan.pdf"), "old");
  fs::create_symlink("real/plan.pdf", In("link.pdf"));
  fs::create_symlink(In("link.pdf"), In("link-to-link.pdf"));
  fs::create_symlink("real", In("folder-link"));
  fs::create_symlink("nowhere.pdf", In("dangling.pdf"));
  EXPECT_EQ(FileBehindLink(In("link.pdf")), In("real/plan.pdf"));
  EXPECT_EQ(FileBehindLink(In("link-to-link.pdf")), In("real/plan.pdf"));
  EXPECT_EQ(FileBehindLink(In("folder-link/plan.pdf")), std::nullopt);  // no link itself
  EXPECT_EQ(FileBehindLink(In("real/plan.pdf")), std::nullopt);
  EXPECT_EQ(FileBehindLink(In("dangling.pdf")), std::nullopt);
  EXPECT_EQ(FileBehindLink(In("missing.pdf")), std::nullopt);
}

TEST_F(AtomicFile, SaysWhyItCouldNotWrite) {
  const auto missing = WriteFileAtomically(In("missing/plan.pdf"), "new");
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->error, ENOENT);
  EXPECT_FALSE(missing->refused.has_value());
  EXPECT_TRUE(WriteFileAtomically("", "new").has_value());
  Write(In("file"), "x");
  const auto not_folder = WriteFileAtomically(In("file/plan.pdf"), "new");
  ASSERT_TRUE(not_folder.has_value());
  EXPECT_EQ(not_folder->error, ENOTDIR);
}

// On a disk that fills up part-way, the write that fails (the first, on a
// full disk, or a later one after a short write) fails the save: the old
// file keeps its content and no part of the new one is left.
TEST_F(AtomicFile, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
  struct Case {
    const char* name;
    bool fill_first;  // the disk is full before the save: its first write fails
    bool replace;     // an old file is there
  };
  constexpr std::size_t kDisk = 20 * 1024;
  const std::string payload(3 * kDisk, 'n');  // more than the disk holds: a later write fails
  for (const Case c : {Case{"a later write, new file", false, false},
                       Case{"a later write, replaced file", false, true},
                       Case{"the first write, new file", true, false},
                       Case{"the first write, replaced file", true, true}}) {
    SCOPED_TRACE(c.name);
    const testing::TinyFileSystem disk(folder_, kDisk);
    if (!disk.Mounted()) {
      GTEST_SKIP() << disk.WhyNot();
    }
    const std::string path = disk.Path() + "/plan.pdf";
    if (c.replace) Write(path, "old\n");
    if (c.fill_first) {
      ASSERT_TRUE(testing::FillUp(disk.Path()));
    }
    const auto before = Names(disk.Path());

    const auto failure = WriteFileAtomically(path, payload);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->error, ENOSPC);
    EXPECT_FALSE(failure->replaced);
    EXPECT_EQ(Names(disk.Path()), before);
    if (c.replace) {
      EXPECT_EQ(FileContent(path), "old\n");
    }
  }
}

// What a save does before it says the file is saved: the new bytes are
// synced to the disk before the new file takes the name, and the folder
// after it, so that after a crash the name holds the old file or the whole
// new one, and a save reported done stays done. Through a link the file and
// the folder synced are those of the file it points to.
TEST_F(AtomicFile, SyncsTheBytesBeforeTheRenameAndTheFolderAfterIt) {
  ASSERT_TRUE(fs::create_directory(In("real")));
  Write(In("old.pdf"), "old");
  Write(In("real/pointed.pdf"), "old");
  fs::create_symlink("real/pointed.pdf", In("link.pdf"));
  struct Case {
    const char* name;
    std::string path;     // the name saved to
    std::string written;  // the file that gets the bytes
  };
  for (const Case& c : {Case{"new file", In("new.pdf"), In("new.pdf")},
                        Case{"replaced file", In("old.pdf"), In("old.pdf")},
                        Case{"through a link", In("link.pdf"), In("real/pointed.pdf")}}) {
    SCOPED_TRACE(c.name);
    std::optional<WriteFailure> failure = WriteFailure{};
    const auto watched = WatchFileCalls([&] { failure = WriteFileAtomically(c.path, "new"); });
    if (!watched.why_not.empty()) GTEST_SKIP() << watched.why_not;
    ASSERT_EQ(watched.error, "");
    EXPECT_EQ(failure, std::nullopt);
    ASSERT_FALSE(watched.calls.empty());
    const std::string part = watched.calls.front().path;
    const std::string folder = fs::path(c.written).parent_path().string();
    EXPECT_TRUE(part.starts_with(folder + "/.") && part.ends_with(".part")) << part;
    EXPECT_EQ(watched.calls, (std::vector<FileCall>{{FileCall::Kind::kSync, part, ""},
                                                    {FileCall::Kind::kRename, part, c.written},
                                                    {FileCall::Kind::kSync, folder, ""}}));
    EXPECT_EQ(FileContent(c.written), "new");
  }
}

// Another program may put something in the name's place while the bytes
// are written. The name is examined again just before it is replaced, so
// that what may not be replaced is refused then as it would have been at the
// start, and left as it is; another regular file is replaced.
TEST_F(AtomicFile, ExaminesTheNameAgainJustBeforeReplacingIt) {
  const auto folder = [](const std::string& path) { return mkdir(path.c_str(), 0700) == 0; };
  const auto device = [](const std::string& path) {
    return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;  // as /dev/null
  };
  const auto pipe = [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; };
  const auto file = [](const std::string& path) {
    Write(path, "other");
    return true;
  };
  struct Case {
    const char* name;
    bool existing;  // a file was there at the start
    std::function<bool(const std::string&)> put;
    std::optional<RefusedTarget> refused;  // none: saved
    fs::file_type type;
  };
  const Case cases[] = {
      {"folder-for-file", true, folder, RefusedTarget::kFolder, fs::file_type::directory},
      {"folder-at-new-name", false, folder, RefusedTarget::kFolder, fs::file_type::directory},
      {"device-for-file", true, device, RefusedTarget::kDevice, fs::file_type::character},
      {"pipe-at-new-name", false, pipe, RefusedTarget::kPipe, fs::file_type::fifo},
      {"file-for-file", true, file, std::nullopt, fs::file_type::regular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = In(c.name);
    if (c.existing) Write(path, "old");
    bool made = false;
    int not_made = 0;
    std::optional<WriteFailure> failure;
    const auto watched =
        WatchFileCalls([&] { failure = WriteFileAtomically(path, "new"); },
                       [&](const FileCall& call) {
                         if (call.kind == FileCall::Kind::kSync && call.path.ends_with(".part")) {
                           fs::remove(path);
                           made = c.put(path);
                         }
                         return 0;
                       });
    if (!watched.why_not.empty()) GTEST_SKIP() << watched.why_not;
    ASSERT_EQ(watched.error, "");
    if (!made) {
      std::cout << "[  NOTE    ] " << c.name << " not made here (" << std::strerror(not_made)
                << "), case left out\n";
      continue;
    }
    EXPECT_EQ(failure.has_value(), c.refused.has_value());
    if (failure) {
      EXPECT_EQ(failure->refused, c.refused);
    } else {
      EXPECT_EQ(FileContent(path), "new");
    }
    EXPECT_EQ(fs::symlink_status(path).type(), c.type);
  }
  EXPECT_EQ(PartFiles(folder_), std::vector<std::string>{});
}

// A failure before the new file takes the name leaves the old file, and the
// message says it is kept; a failure after it, when only the folder's sync
// failed, says the file was written but may not survive a crash.
TEST_F(AtomicFile, SaysWhetherTheOldFileIsKeptOrReplaced) {
  constexpr std::string_view kKept =
      "ディスクの読み書きでエラーが起きました。元のファイルがあれば、そのまま残っています。";
  constexpr std::string_view kReplaced =
      "ファイルは書き込みましたが、ディスクへの記録を確かめられませんでした"
      "（ディスクの読み書きでエラーが起きました）。";
  struct Case {
    const char* name;
    std::function<bool(const FileCall&)> fails;
    bool replaced;
    std::string_view content;  // what the name holds afterwards
    std::string_view says;     // how the message ends
  };
  const Case cases[] = {
      {"the part file's sync",
       [](const FileCall& call) {
         return call.kind == FileCall::Kind::kSync && call.path.ends_with(".part");
       },
       false, "old", kKept},
      {"the rename", [](const FileCall& call) { return call.kind == FileCall::Kind::kRename; },
       false, "old", kKept},
      {"the folder's sync",
       [](const FileCall& call) {
         return call.kind == FileCall::Kind::kSync && !call.path.ends_with(".part");
       },
       true, "new", kReplaced},
  };
  const std::string path = In("plan.pdf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(path, "old");
    std::optional<WriteFailure> failure;
    const auto watched =
        WatchFileCalls([&] { failure = WriteFileAtomically(path, "new"); },
                       [&](const FileCall& call) { return c.fails(call) ? EIO : 0; });
    if (!watched.why_not.empty()) GTEST_SKIP() << watched.why_not;
    ASSERT_EQ(watched.error, "");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, (WriteFailure{std::nullopt, EIO, c.replaced}));
    const std::string details = WriteFailureDetails(path, *failure);
    EXPECT_TRUE(details.ends_with(c.says)) << details;
    EXPECT_EQ(FileContent(path), c.content);
    EXPECT_EQ(PartFiles(folder_), std::vector<std::string>{});
  }
}

// The part file is named after the target, cut at a character's edge: a
// name near the most bytes a file name may have, such as a plan's long
// Japanese name typed whole as its file's name, still leaves room for the
// rest of the part file's name, and the cut never leaves half a character.
// A name longer than a file name may be fails with words for it.
TEST_F(AtomicFile, NamesThePartFileWithinTheLimitsOfAFileName) {
  std::string long_plan_name;
  for (int i = 0; i < 80; ++i) long_plan_name += "駅";
  const std::string offered = SuggestedFileStem(long_plan_name, 2026, 1, 5);
  const std::string names[] = {
      "plan.pdf",
      offered + ".aplan",
      long_plan_name + ".aplan",          // 246 bytes
      std::string(63, 'a') + "駅前.pdf",  // a three-byte character across the 64th byte
      std::string(62, 'a') + "😀😀.pdf",    // a four-byte one
      std::string(NAME_MAX - 4, 'a') + ".pdf",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::optional<WriteFailure> failure = WriteFailure{};
    const auto watched = WatchFileCalls([&] { failure = WriteFileAtomically(In(name), "new"); });
    if (!watched.why_not.empty()) GTEST_SKIP() << watched.why_not;
    ASSERT_EQ(watched.error, "");
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(FileContent(In(name)), "new");
    ASSERT_FALSE(watched.calls.empty());
    // ".NAME.0123abcd.part" with NAME cut
    const std::string part = fs::path(watched.calls.front().path).filename().string();
    EXPECT_LE(part.size(), std::size_t{NAME_MAX});
    constexpr std::size_t kTagAndSuffix = std::string_view(".0123abcd.part").size();
    ASSERT_GT(part.size(), 1 + kTagAndSuffix);
    const std::string cut = part.substr(1, part.size() - 1 - kTagAndSuffix);
    EXPECT_TRUE(part.starts_with('.') && name.starts_with(cut) && !cut.empty()) << part;
    const bool at_character_edge =
        cut.size() == name.size() || (static_cast<unsigned char>(name[cut.size()]) & 0xC0) != 0x80;
    EXPECT_TRUE(at_character_edge) << part;
  }
  EXPECT_EQ(PartFiles(folder_), std::vector<std::string>{});

  const std::string too_long = In(long_plan_name + "駅駅駅駅駅.aplan");
  const auto failure = WriteFileAtomically(too_long, "new");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(WriteFailureReason(*failure), "ファイル名が長すぎます");
  EXPECT_FALSE(failure->replaced);
}

}  // namespace
}  // namespace plan
