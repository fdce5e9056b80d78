#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/bitmap.h"
#include "runtime/geometry.h"
#include "support/notes.h"
#include "support/temp_folder.h"

namespace zemblo {

using Words = std::vector<std::string>;

/// Where the controls are drawn that the user taps one after another, found by tapping them on a headless
/// app that is past the tutorial.
std::vector<rt::Point> places_of(std::initializer_list<std::string_view> names);

/// Polls until something holds. False if it has not come about in half a minute.
bool eventually(const std::function<bool()>& holds);

/// A child process, killed with its scope. It runs in `folder`, and its output goes to a file there.
class Process {
public:
    /// `settings` are "NAME=value". The child's environment is these and PATH.
    Process(const std::filesystem::path& folder, const Words& command, const Words& settings = {});
    Process(const Process&) = delete;
    ~Process();

    /// The exit status, or minus the signal that ended it.
    int wait();
    void send(int signal);
    /// Sends the signal and waits for the end.
    int stop(int signal);
    /// Runs `act` while the child stands still, every thread of it, so that what `act` finds of it stays
    /// true until `act` is done. A signal sent meanwhile waits.
    void while_held(const std::function<void()>& act);
    bool running();
    /// Whether it and every process that it started have ended.
    bool all_gone();

    std::string output() const { return read_file(output_file_); }
    double cpu_seconds() const;
    double peak_megabytes() const;

private:
    std::filesystem::path output_file_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// The real program with a data folder of its own, and its sound captured.
class Program {
public:
    /// Starts it on SDL's invisible video driver, unless the settings say otherwise.
    Process& start(const Words& settings = {}, const Words& options = {});
    /// Waits until the invisible driver has been given a frame.
    bool drew_a_frame() const;

    std::filesystem::path song_file() const { return folder / "zemblo/song_db.ini"; }
    std::vector<float> captured_audio() const;

    TempFolder folder;
    std::filesystem::path executable = ZEMBLO_PROGRAM;
    std::optional<Process> process;
};

/// An X server with no window manager, whose screen a Program's window fills. By default the screen is the
/// size of the program's window.
class VirtualDisplay {
public:
    explicit VirtualDisplay(rt::Size screen = {1366, 768});
    ~VirtualDisplay();

    /// What puts a program's window here.
    Words settings() const;
    /// Whether a window of that name is on the screen.
    bool shows(std::string_view window) const;
    /// Whether the screen shows what `image`, a painting of the whole display, shows at a place on the
    /// canvas.
    bool shows(const Bitmap& image, rt::Rect place) const;
    /// Starts the program here, and waits for its window.
    Process& show(Program& program, const Words& extra = {}, const Words& options = {}) const;
    /// Real pointer events, at places on the canvas as a window that fills the screen shows it. Slowly
    /// enough, if asked, for each control to have done all it defers before the next is clicked.
    void click(const std::vector<rt::Point>& places, bool slowly = false) const;
    /// Presses Return in the window of that name, once it is on the screen, as a user answers a box.
    void press_return(std::string_view window) const;

private:
    rt::Size screen_;
    TempFolder folder_;
    Process server_;
    std::string name_;
    std::string setting_;
};

/// The guitar, the bass and the keys, which `add_instruments_over_a_loop` adds.
inline constexpr std::array<Instrument, 3> instruments_added{2, 4, 6};

/// What a user does on a display over a loop of the drums alone, as each instrument's first notes come: the
/// guitar's notes, on steps that the loop plays, then a bar of them pasted into the bass and the keys.
/// Returns the notes that each of the three then holds.
std::vector<Note> add_instruments_over_a_loop(const VirtualDisplay& display);

}  // namespace zemblo
