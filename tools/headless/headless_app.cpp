/*
 * Steps the app frame by frame on a clock of its own and feeds it touches. A control's name
 * becomes a canvas point, that point becomes a display position, and the queued touch reaches the
 * app when the next frame runs. What is read back therefore describes the last frame run.
 */
#include "headless/headless_app.h"

#include <algorithm>
#include <stdexcept>

namespace zemblo {

const SampleSet& click_samples() {
    // Built on first use and kept until the program ends, so the pointer that Options holds by
    // default stays valid.
    static const SampleSet clicks([](const std::string&) { return std::vector<std::int16_t>{16384}; });
    return clicks;
}

HeadlessApp::HeadlessApp(rt::Storage& song_file, rt::AudioSink& sound, RecordingClients& clients,
                         const Options& options)
    : settings_(options.settings),
      random_(options.seed),
      app_(std::make_unique<App>(options.display, song_file, sound, *options.samples, random_, cards_,
                                 settings_, clients.all())) {
    run();
}

void HeadlessApp::run(int frames) {
    for (int frame = 0; frame < frames; ++frame, now_ += rt::samples_per_frame)
        app_->frames().run_frame(now_);
}

void HeadlessApp::push(rt::TouchEvent::Kind kind, rt::Point position) {
    // Worked out for each touch, since a resize can change the canvas and the display between two
    // of them.
    const rt::Letterbox letterbox(display_list().canvas(), display_list().display());
    frames().touches().push({kind, letterbox.to_display(position)});
}

void HeadlessApp::press(rt::Point position) {
    touch_down(position);
    touch_up(position);
    run();
}

void HeadlessApp::tap(rt::Point position) {
    press(position);
    // The press has already run one frame; these let its deferred effect happen before tap
    // returns.
    run(static_cast<int>(press_delay));
}

void HeadlessApp::tap(std::string_view name, int times) {
    // The name is looked up before each tap, because the one before may have moved the control or
    // removed it, and then place_of throws.
    for (int i = 0; i < times; ++i) tap(place_of(name));
}

void HeadlessApp::tap_cell(int column, int row, int times) {
    for (int i = 0; i < times; ++i) press(cell_centre(column, row));
}

rt::Point HeadlessApp::cell_centre(int column, int row) {
    return layout::cell_corner({column, row}, layout::viewer_cell) +
           rt::Point{0.5, 0.5} * layout::viewer_cell;
}

rt::Point HeadlessApp::place_of(std::string_view name) const {
    const rt::Object* object = find(name);
    if (!object || !object->takes_touches())
        throw std::runtime_error(fmt::format("{} is not there to tap", name));
    return object->touch_area().centre();
}

const rt::Object* HeadlessApp::find(std::string_view name) const {
    const auto& objects = screen().objects();
    const auto found = std::ranges::find(objects, name, &rt::Object::name);
    return found == objects.end() ? nullptr : &*found;
}

std::vector<rt::Text> HeadlessApp::texts() const {
    std::vector<rt::Text> all;
    for (const auto& item : display_list().items()) {
        if (const auto* text = std::get_if<rt::Text>(&item.shape)) all.push_back(*text);
    }
    return all;
}

}  // namespace zemblo
