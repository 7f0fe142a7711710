// The command-sequence run: a session per sequence, random files, random steps, checks between.
#include "command_fuzz.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "core/deleted_lines.h"
#include "core/overwrite_store.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/mouse.h"
#include "editor/process_key.h"
#include "editor/scroll_bars.h"
#include "editor/window_list.h"
#include "fuzz_files.h"
#include "line_store_invariants.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"
#include "platform/clipboard.h"
#include "platform/headless_dialogs.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fs = std::filesystem;

namespace {

// Drives the editing model with random commands, typed characters, mouse events, scrolls and
// window sizes, and aborts at the first step after which BrokenInvariant finds something wrong.
// RunCommandFuzz gives each sequence a fresh session, its own generator and a Sequence object,
// which opens a few files and then runs the steps. Steps are logged in the global progress before
// the editor acts on them, so Fail, the alarm handler and the sanitizer callback can print them up
// to the one that went wrong.
constexpr unsigned kStepSeconds = 10; // a step that takes longer is taken as a hang

// What the run is doing, for the report of a crash or a hang.
struct Progress {
  uint64_t Seed = 0;
  int64_t Sequence = 0;
  // File openings are logged here too, so a report can list more entries than the steps asked for.
  std::vector<std::string> Steps;
};
// Global because neither the signal handler nor the sanitizer's death callback can be handed a
// pointer to it.
Progress progress;

// The seed and the sequence number are enough to rebuild the generator. Other options are not
// printed; a replay needs at least as many --steps as it took to reach the failure.
void PrintProgress() {
  std::fprintf(
      stderr,
      "command fuzz: seed %llu, sequence %lld; replay with --seed %llu --first %lld "
      "--sequences 1\n",
      static_cast<unsigned long long>(progress.Seed), static_cast<long long>(progress.Sequence),
      static_cast<unsigned long long>(progress.Seed), static_cast<long long>(progress.Sequence));
  for (size_t i = 0; i < progress.Steps.size(); ++i)
    std::fprintf(stderr, "  %zu: %s\n", i + 1, progress.Steps[i].c_str());
}

// The first lines of every open window, as the failure left them.
void PrintWindows() {
  for (const EditWindow* window : OpenWindows()) {
    const FileRec& file = window->File;
    std::fprintf(stderr, "  window %d (%s): LineCount %d, CurLineNo %d, column %d\n",
                 window->Handle, file.FileName.c_str(), file.LineCount,
                 static_cast<int>(file.CurLineNo), file.CursorCol);
    const LineRec* line = file.TopLine;
    // TopLine can lie anywhere in the chain, so go back to the first line before numbering from 1.
    while (line && line->Prev)
      line = line->Prev;
    // The characters start at Text + 1. The printed length is held to Capacity because the length
    // may be the very thing that is broken.
    for (int n = 1; line && n <= 8; line = line->Next, ++n)
      std::fprintf(stderr, "    %d%s (length %d of %d): [%.*s]\n", n,
                   line == file.CurLine ? " cursor" : "", Length(line), line->Capacity,
                   std::min(Length(line), line->Capacity),
                   reinterpret_cast<const char*>(line->Text + 1));
  }
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "command fuzz: %s\n", what.c_str());
  PrintWindows();
  PrintProgress();
  std::abort();
}

// A hang ends the run from the alarm; the steps are printed there, which is what a hang leaves.
void OnAlarm(int) {
  static const char kText[] = "command fuzz: a step did not end\n";
  (void)!write(2, kText, sizeof kText - 1);
  PrintProgress();
  // _exit runs no exit handlers or static destructors, which could stumble over whatever the
  // interrupted step left half done. The status tells a hang from an abort.
  _exit(124);
}

// Replies a step may queue for the boxes it raises. The name one.txt is also that of a file shape,
// while new.txt is not.
constexpr std::string_view kAnswers[] = {"yes",    "no",     "cancel",       "ok",
                                         "text:3", "text:1", "text:0",       "text:300",
                                         "text:",  "text:q", "text:one.txt", "text:new.txt"};

// The space stands twice, so it is drawn 2 times in 26. The codes from 174 to 218 also occur in
// the tree.c shape; 0 and 255 are the ends of the byte range.
constexpr char kTyped[] = {'a',
                           'Z',
                           ' ',
                           ' ',
                           '#',
                           '(',
                           ')',
                           '{',
                           '}',
                           ';',
                           '/',
                           '*',
                           '<',
                           '>',
                           '"',
                           '\'',
                           '1',
                           '\t',
                           static_cast<char>(179),
                           static_cast<char>(192),
                           static_cast<char>(195),
                           static_cast<char>(196),
                           static_cast<char>(218),
                           static_cast<char>(174),
                           static_cast<char>(255),
                           static_cast<char>(0)};

// Runs one sequence. It keeps references to the options, the generator and the outer dialogs, so
// all three must outlive it.
class Sequence {
public:
  // outer takes the boxes shown between the steps (opening a file).
  Sequence(const FuzzOptions& options, std::mt19937_64& rng, Dialogs& outer)
      : Options(options), Rng(rng), Outer(outer) {}

  void Run() {
    OpenFiles();
    for (int step = 0; step < Options.Steps; ++step) {
      // A step may close the last window; another file is opened then, so that the next step has
      // something to act on.
      if (OpenWindows().empty() || !Session.ActiveEdit) OpenFile(Pick(ShapeCount - 1));
      if (!Session.ActiveEdit) return;
      // Set after any opening above, so a slow load there does not count as a hang.
      alarm(kStepSeconds);
      Step();
      if (const std::string broken = BrokenInvariant(Options.LineNumbers); !broken.empty())
        Fail(broken);
      // Cleared only after the check, so that a check, or the printing in Fail, that loops on a
      // damaged chain is ended too.
      alarm(0);
    }
  }
  // Counts opened files as well: two files and 60 steps give 62. Read it before the next sequence
  // resets progress.
  int64_t StepsRun() const { return static_cast<int64_t>(progress.Steps.size()); }

private:
  size_t Pick(size_t below) { return below == 0 ? 0 : static_cast<size_t>(Rng() % below); }
  // Both ends are included, and high must not be below low. Between(-20, 100) takes a remainder by
  // 121, 0 to 120, and so gives -20 to 100.
  int Between(int low, int high) { return low + static_cast<int>(Rng() % (high - low + 1)); }

  void OpenFile(size_t shapeIndex) {
    const FileShape& shape = Shapes[shapeIndex];
    const std::string path = Options.Folder + "/" + std::string(shape.Name);
    // The contents come from the sequence's own generator, so a replay writes the same text.
    WriteBytes(path, shape.Bytes(Rng));
    Log("open " + std::string(shape.Name));
    MainWindow.FileNameBuffer = path;
    OpenEditWindow(true);
  }

  void OpenFiles() {
    // Must come before the first Pick(ShapeCount): it sets ShapeCount, which is 0 until then.
    Shapes = FileShapes(ShapeCount);
    const int files = Between(1, 3);
    for (int i = 0; i < files; ++i) {
      // The large file is slow to load and to walk: one sequence in twenty-five takes it.
      size_t shape = Pick(ShapeCount);
      if (shape == LargestShape() && Rng() % 25 != 0) shape = 1;
      OpenFile(shape);
    }
  }

  void Log(std::string step) {
    if (Options.Verbose) std::fprintf(stderr, "%s\n", step.c_str());
    progress.Steps.push_back(std::move(step));
  }

  void Step() {
    std::ostringstream sink;
    HeadlessDialogs dialogs(sink);
    InstallDialogs(&dialogs);
    std::string answers;
    for (int i = Between(0, 2); i > 0; --i) {
      const std::string_view answer = kAnswers[Pick(std::size(kAnswers))];
      dialogs.QueueAnswer(std::string(answer));
      answers += " " + std::string(answer);
    }
    EditWindow& window = *Session.ActiveEdit;
    FileRec& file = window.File;
    // The text area's size in mouse coordinates; the points drawn below reach past its edges on
    // purpose.
    const int width = file.ColsVisible * file.CharWidth;
    const int height = file.RowsVisible * file.LineHeight;
    // Out of 100 draws, 60 give a command, 20 a character, 8 the mouse, 6 a scroll, 4 a change of
    // window and 2 a new size.
    const int kind = Between(0, 99);
    if (kind < 60) {
      const CommandEntry& entry = kCommandTable[Pick(std::size(kCommandTable))];
      Log("code " + std::string(entry.Code) + answers);
      ProcessKey(window, entry.Code);
    } else if (kind < 80) {
      const char typed = kTyped[Pick(std::size(kTyped))];
      // Logged as a number since it may not be printable; the cast keeps 179 from showing as
      // negative where char is signed.
      Log("type " + std::to_string(static_cast<uint8_t>(typed)) + answers);
      // The length is given outright because typed can be 0, which would end a C string at once.
      ProcessKey(window, std::string_view(&typed, 1));
    } else if (kind < 88) {
      const int x = Between(-20, width + 20);
      const int y = Between(-20, height + 20);
      const int toX = Between(-20, width + 20);
      const int toY = Between(-40, height + 40);
      // 0 releases elsewhere without a drag, 1 drags, 2 also ticks the auto-scroll before the
      // release, 3 double-clicks in place.
      const int how = Between(0, 3);
      Log("mouse " + std::to_string(how) + " " + std::to_string(x) + "," + std::to_string(y) +
          " to " + std::to_string(toX) + "," + std::to_string(toY) + answers);
      // As the windowing system reports them: a double click comes between a press and its
      // release, after a first click.
      MouseDown(window, x, y);
      if (how == 1 || how == 2) MouseDrag(window, toX, toY);
      if (how == 2) AutoScrollTick(window);
      MouseUp(window, how == 3 ? x : toX, how == 3 ? y : toY);
      if (how == 3) {
        DoubleClick(window);
        MouseUp(window, x, y);
      }
    } else if (kind < 94) {
      const auto action = static_cast<ScrollAction>(Between(0, 4));
      // Reaches two past the last line. Horizontal scrolls take the remainder by 300, which can
      // still exceed the 255 columns of a line.
      const int position = Between(0, file.LineCount + 2);
      const bool shift = Rng() % 4 == 0;
      const bool vertical = Rng() % 3 != 0;
      Log(std::string(vertical ? "vscroll " : "hscroll ") +
          std::to_string(static_cast<int>(action)) + " " + std::to_string(position) +
          (shift ? " shift" : "") + answers);
      if (vertical)
        VerticalScroll(window, action, position, shift);
      else
        HorizontalScroll(window, action, position % 300, shift);
    } else if (kind < 98) {
      const std::vector<EditWindow*> windows = OpenWindows();
      EditWindow& next = *windows[Pick(windows.size())];
      Log("activate window " + std::to_string(next.Handle));
      ActivateEditWindow(next);
    } else {
      const int rows = Between(1, 40);
      const int cols = Between(1, 120);
      Log("window " + std::to_string(cols) + "x" + std::to_string(rows));
      // All windows take the new size, and their rows are rebuilt at once, since the check and
      // later mouse events read them.
      for (EditWindow* w : OpenWindows()) {
        w->File.RowsVisible = rows;
        w->File.ColsVisible = cols;
        BuildRows(*w);
      }
    }
    // The step's dialogs object dies on return, so every path through Step must get here.
    InstallDialogs(&Outer);
  }

  const FuzzOptions& Options;
  std::mt19937_64& Rng;
  Dialogs& Outer;
  const FileShape* Shapes = nullptr;
  size_t ShapeCount = 0;
};

void PrepareFolder(const FuzzOptions& options) {
  std::error_code ec;
  fs::create_directories(options.Folder, ec);
  if (options.DataFolder.empty()) return;
  // Errors land in ec and are not reported: an unreadable data folder gives an empty loop, and the
  // run goes on without its files.
  for (const auto& entry : fs::directory_iterator(options.DataFolder, ec))
    fs::copy(entry.path(), fs::path(options.Folder) / entry.path().filename(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
}

} // namespace

FuzzReport RunCommandFuzz(const FuzzOptions& options) {
  PrepareFolder(options);
  signal(SIGALRM, OnAlarm);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(PrintProgress);
#endif
  FuzzReport report;
  const auto start = std::chrono::steady_clock::now();
  for (int64_t n = options.First; n < options.First + options.Sequences; ++n) {
    // Looked at only between sequences, so a run can exceed the limit by the length of one.
    if (options.Seconds > 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >
            options.Seconds)
      break;
    progress = Progress{options.Seed, n, {}};
    // Sequence 57 draws the same numbers alone as after 56 others. seed_seq keeps only the low 32
    // bits of each value.
    std::seed_seq seeds{options.Seed, static_cast<uint64_t>(n)};
    std::mt19937_64 rng(seeds);
    std::ostringstream sink;
    HeadlessDialogs dialogs(sink);
    InstallDialogs(&dialogs);
    // Text left by the sequence before would make a replay on its own behave differently.
    TheClipboard().Clear();
    StartSession(options.Folder + "/quorvane");
    ActivateMainWindow();
    MainWindow.MenuStage = HiddenMenuStage::Ready;
    Sequence sequence(options, rng, dialogs);
    sequence.Run();
    report.Steps += sequence.StepsRun();
    ++report.Sequences;
    EndSession();
    // Comes after EndSession, which may still need the dialogs, and before they go out of scope.
    InstallDialogs(nullptr);
    FreeDeletedLines();
    ClearOverwriteStore();
  }
  return report;
}
