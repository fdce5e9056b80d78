/*
 * Runs the real program as a child process and drives it as a user would, on an X server of its
 * own. `Program::start` spawns a `Process` in a scratch folder, where its output, frames and sound
 * land as files to be read back. `VirtualDisplay` keeps Xvfb as another `Process` and hands out
 * the settings that point a program at it. Places are given in canvas coordinates and go through a
 * letterbox to reach screen pixels, both for clicks and for comparing the screen with a painted
 * image. Waits mostly poll through `eventually`, which gives up after 30 seconds.
 */
#include "support/program.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <ctime>
#include <memory>
#include <span>
#include <sstream>
#include <thread>

#include "composer/app_screen.h"
#include "composer/look.h"
#include "headless/headless_app.h"
#include "headless/memory_file.h"
#include "host/painter.h"
#include "runtime/display_list.h"
#include "support/sample_settings.h"

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zemblo {
namespace {

// The pointers lead into the words' own storage, so `words` must outlive the call that uses them
// and stay unchanged until then. The null marks the end of the list for the spawn.
std::vector<char*> as_argv(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// What waitpid(2) says of an end, as Process::wait gives it.
int ending_of(int status) {
    // An exit with 3 gives 3 and a death by SIGKILL gives -9, so the sign tells the two apart. The
    // status must be that of an end, not of a stop.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

Words joined(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// Each name is looked up on the screen that the taps before it have led to, so the names must come
// in the order in which they will be clicked.
std::vector<rt::Point> places_of(std::initializer_list<std::string_view> names) {
    MemoryFile file(past_the_tutorial);
    DiscardedSound sound;
    RecordingClients clients;
    HeadlessApp app(file, sound, clients, {.settings = quiet_settings()});
    std::vector<rt::Point> places;
    places.reserve(names.size());
    for (const std::string_view name : names) {
        places.push_back(app.place_of(name));
        app.tap(name);
    }
    return places;
}

// The condition is tried before the clock is looked at, so it is tried at least once, even if the
// machine stalls past the limit.
bool eventually(const std::function<bool()>& holds) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

Process::Process(const std::filesystem::path& folder, const Words& command, const Words& settings) {
    // `mkostemp` writes the real name over the six X's, so the string is kept only after the call.
    std::string name = folder / "output-XXXXXX";
    const int output = mkostemp(name.data(), O_CLOEXEC);
    output_file_ = name;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // Both streams share one open file and so one offset: what they write follows on instead of
    // overwriting. The copies stay open in the child, while `output` itself closes there by its
    // flag.
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);

    // In a process group of its own, which whatever it starts shares.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Zero makes the group's id the child's own, which is why the destructor can signal `-id_` and
    // `all_gone` can look for `id_` among the groups.
    posix_spawnattr_setpgroup(&attributes, 0);

    // By way of env(1), so that a later setting wins and no signal is inherited as ignored.
    Words words = joined(
        joined({"env", "-i", "--default-signal", fmt::format("PATH={}", std::getenv("PATH"))}, settings),
        command);
    // With `-i` the child sees no variables but PATH and the settings. The error returned here
    // concerns starting `env`; a command that `env` cannot find shows up later, as exit status
    // 127.
    const int error = posix_spawnp(&id_, "env", &actions, &attributes, as_argv(words).data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(output);
    // Thrown only after the clean-up, since the destructor does not run for an object whose
    // constructor throws.
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    // Until the child is reaped, if only as a zombie, its group keeps its id. Once it has been, the id may
    // have passed to a group of someone else's.
    if (!status_) kill(-id_, SIGKILL);
    wait();
}

// Asking also reaps: `waitpid` tells of an end only once, so it is kept in `status_` and the id is
// not waited for again.
bool Process::running() {
    int status = 0;
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = ending_of(status);
    return !status_;
}

void Process::while_held(const std::function<void()>& act) {
    if (!running()) return act();
    kill(id_, SIGSTOP);
    // Told once the last of its threads has stopped, or of its end.
    int status = 0;
    waitpid(id_, &status, WUNTRACED);
    // The child may end before the stop reaches it. This `waitpid` has then reaped it, and unless
    // the ending is kept here, `running` would never learn of it.
    if (!WIFSTOPPED(status)) status_ = ending_of(status);
    act();
    if (!status_) kill(id_, SIGCONT);
}

// The child has 30 seconds to end by itself before it is killed, and -9 is then the result.
int Process::wait() {
    while (!eventually([this] { return !running(); })) kill(id_, SIGKILL);
    return *status_;
}

void Process::send(int signal) {
    // `running` comes first so that no signal goes to an id that has been reaped and may belong to
    // another process.
    if (running()) kill(id_, signal);
}

int Process::stop(int signal) {
    send(signal);
    return wait();
}

bool Process::all_gone() {
    if (running()) return false;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        if (!std::isdigit(static_cast<unsigned char>(entry.path().filename().string().front()))) continue;
        // "pid (name) state parent group ...", where the name may hold anything.
        const std::string stat = read_file(entry.path() / "stat");
        // Cutting at the last parenthesis copes with a name that has its own: "41 (a) b) S 1 40"
        // leaves " S 1 40", which is state S, parent 1, group 40.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        pid_t group = 0;
        fields >> state >> parent >> group;
        if (group == id_ && state != 'Z')
            return false;  // a zombie has gone, though nobody has asked after it
    }
    return true;
}

double Process::cpu_seconds() const {
    clockid_t clock = 0;
    timespec time{};
    clock_getcpuclockid(id_, &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Process::peak_megabytes() const {
    const std::string status = read_file(fmt::format("/proc/{}/status", id_));
    // The kernel's kB are 1024 bytes, so 51200 kB comes to 52.4288 megabytes. `stod` skips the
    // blanks before the number and stops at the unit.
    return std::stod(status.substr(status.find("VmHWM:") + 6)) * 1024 / 1e6;
}

Process& Program::start(const Words& settings, const Words& options) {
    // The earlier process must be gone before its files are removed, or it could go on writing
    // them.
    process.reset();
    const Words usual{"XDG_DATA_HOME=" + folder.path().string(),
                      "SDL_VIDEODRIVER=dummy",
                      "SDL_VIDEO_DUMMY_SAVE_FRAMES=1",
                      "SDL_AUDIODRIVER=disk",
                      "SDL_DISKAUDIOFILE=audio.raw",
                      "LSAN_OPTIONS=suppressions=" ZEMBLO_KNOWN_LEAKS};
    // Frames and sound left from an earlier run would satisfy `drew_a_frame` and `captured_audio`
    // at once. Everything else stays for the next run to find.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().extension() == ".bmp" || entry.path().extension() == ".raw")
            std::filesystem::remove(entry);
    }
    // The caller's settings come last and so win: `SDL_VIDEODRIVER=x11` from a display replaces
    // the usual `dummy`.
    return process.emplace(folder.path(), joined({executable}, options), joined(usual, settings));
}

bool Program::drew_a_frame() const {
    return eventually([this] { return std::filesystem::exists(folder / "SDL_window1-00000001.bmp"); });
}

std::vector<float> Program::captured_audio() const {
    const std::string bytes = read_file(folder / "audio.raw");
    // The program may be in the middle of writing, so a sample that is not whole yet is dropped:
    // 10 bytes give 2 samples.
    std::vector<float> audio(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), audio.size() * sizeof(float), reinterpret_cast<char*>(audio.data()));
    return audio;
}

// Xvfb picks a free display and writes its number to standard output; its messages go to `log`, so
// that the number stands alone. The `exec` puts Xvfb in the shell's place, so that the signal from
// the destructor reaches it.
VirtualDisplay::VirtualDisplay(rt::Size screen)
    : screen_(screen),
      server_(folder_.path(), {"sh", "-c",
                               fmt::format("exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 2>log",
                                           screen.width, screen.height)}) {
    // The newline shows that the number is complete; without it, "12" might be read as "1".
    if (!eventually([this] { return server_.output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
    name_ = fmt::format(":{}", std::stoi(server_.output()));
    setting_ = "DISPLAY=" + name_;
}

VirtualDisplay::~VirtualDisplay() {
    server_.stop(SIGTERM);  // lets it clear its socket away
}

Words VirtualDisplay::settings() const {
    return {setting_, "SDL_VIDEODRIVER=x11"};
}

bool VirtualDisplay::shows(std::string_view window) const {
    // The anchors ask for the whole title. It is read as a regular expression, so special
    // characters in it count as such.
    Process search(folder_.path(), {"xdotool", "search", "--name", fmt::format("^{}$", window)}, {setting_});
    return search.wait() == 0;
}

bool VirtualDisplay::shows(const Bitmap& image, rt::Rect place) const {
    const rt::Letterbox letterbox(DisplaySetup(screen_).canvas, screen_);
    const rt::Point corner = letterbox.to_display(place.corner());
    // The image is in display pixels, not canvas units, and the area is cut to what it covers.
    // What `XGetImage` returns starts at the area's corner, so only the image's side adds `left`
    // and `top` below.
    const PixelArea area = PixelArea::nearest({corner.x, corner.y, place.width * letterbox.scale(),
                                               place.height * letterbox.scale()}) &
                           image.area();

    const std::unique_ptr<Display, decltype(&XCloseDisplay)> server(XOpenDisplay(name_.c_str()),
                                                                    XCloseDisplay);
    if (!server) throw std::runtime_error("cannot reach the display");
    const std::unique_ptr<XImage, int (*)(XImage*)> shown(
        XGetImage(server.get(), XDefaultRootWindow(server.get()), area.left, area.top,
                  static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), AllPlanes,
                  ZPixmap),
        [](XImage* pixels) { return pixels->f.destroy_image(pixels); });
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // Only the low 24 bits are compared: 0xff102030 and 0x00102030 match.
            constexpr unsigned long colour = 0xffffff;
            if ((XGetPixel(shown.get(), x, y) & colour) != (image.row(area.top + y)[area.left + x] & colour))
                return false;
        }
    }
    return true;
}

Process& VirtualDisplay::show(Program& program, const Words& extra, const Words& options) const {
    Process& process = program.start(joined(settings(), extra), options);
    // The sound device is the last thing that the program opens.
    if (!eventually([&] { return !program.captured_audio().empty(); }))
        throw std::runtime_error(process.output());
    return process;
}

// All the clicks go into one xdotool command, with a second between them if `slowly`: three places
// get two sleeps. `wait` kills it after 30 seconds, so a slow list must stay shorter than that.
void VirtualDisplay::click(const std::vector<rt::Point>& places, bool slowly) const {
    const rt::Letterbox letterbox(DisplaySetup(screen_).canvas, screen_);
    Words command{"xdotool"};
    for (const rt::Point place : places) {
        const rt::Point pixel = letterbox.to_display(place);
        const auto whole = [](double pixels) { return std::to_string(static_cast<int>(pixels)); };
        if (slowly && command.size() > 1) command = joined(command, {"sleep", "1"});
        command =
            joined(command, {"mousemove", whole(pixel.x), whole(pixel.y), "click", "--delay", "0", "1"});
    }
    Process xdotool(folder_.path(), command, {setting_});
    if (xdotool.wait() != 0) throw std::runtime_error(xdotool.output());
}

// Taps six notes into the first added instrument, copies them, and pastes them into each of the
// others. The headless app follows only the changes of instrument, not the notes, so the screen is
// compared just where the instrument's button is.
std::vector<Note> add_instruments_over_a_loop(const VirtualDisplay& display) {
    using namespace std::chrono_literals;
    // A headless app makes the same changes, to show what the display is to show after each.
    MemoryFile file(past_the_tutorial);
    DiscardedSound sound;
    RecordingClients clients;
    HeadlessApp same(file, sound, clients, {.settings = quiet_settings()});
    Painter painter(ZEMBLO_ASSETS_DIR, look::night);
    const rt::Rect instrument_shown = same.find("btn_inst")->touch_area();
    const std::vector<rt::Point> copy{same.place_of("btn_copy")};
    const std::vector<rt::Point> paste{same.place_of("btn_paste")};

    // Each change loads its instrument a frame after its press, which a busy machine may run late: the taps
    // that follow wait until it shows, looking now and then.
    const auto go_on_to = [&](Instrument instrument) {
        std::vector<rt::Point> clicks;
        // Each place is taken before the headless app makes the same tap, so both go through the
        // same instruments.
        for (; same.state().instrument != instrument; same.tap("btn_inst_next"))
            clicks.push_back(same.place_of("btn_inst_next"));
        display.click(clicks, true);
        painter.paint(same.display_list());
        for (int look = 0; !display.shows(painter.image(), instrument_shown); ++look) {
            if (look == 300) throw std::runtime_error("the instrument did not change");
            std::this_thread::sleep_for(100ms);
        }
    };

    go_on_to(instruments_added[0]);
    std::vector<Note> tapped;
    for (int step = 0; step < 12; step += 2) {  // quicker and slower than a sync
        // Steps 0, 4 and 8 come after 430 ms, steps 2, 6 and 10 after 90 ms.
        std::this_thread::sleep_for(step % 4 == 0 ? 430ms : 90ms);
        display.click({HeadlessApp::cell_centre(step, 3)});
        // Row 3 as displayed is row 27 of the grid.
        tapped.push_back({step, 27});
    }
    display.click(copy);
    for (const Instrument pasted_into : std::span(instruments_added).subspan(1)) {
        go_on_to(pasted_into);
        display.click(paste);
    }
    return tapped;
}

void VirtualDisplay::press_return(std::string_view window) const {
    // The first `--sync` waits for the window to appear and the second for it to have the focus,
    // without which the key would go elsewhere.
    Process xdotool(folder_.path(),
                    {"xdotool", "search", "--sync", "--onlyvisible", "--name", fmt::format("^{}$", window),
                     "windowfocus", "--sync", "key", "Return"},
                    {setting_});
    if (xdotool.wait() != 0) throw std::runtime_error(xdotool.output());
}

}  // namespace zemblo
