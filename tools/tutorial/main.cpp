// Makes the tutorial's pages by playing the lessons through on the app itself, so they cannot go stale.

#include <future>
#include <stdexcept>

#include "composer/pictures.h"
#include "composer/tutorial_screen.h"
#include "headless/memory_file.h"
#include "host/painter.h"
#include "pictures/raster.h"
#include "tool_main.h"
#include "tutorial/lessons.h"

namespace zemblo {
namespace {

/// Where on a page the app is shown. A page has one pixel to the unit.
constexpr rt::Rect shot{40, 40, 1920, 1080};

// Finds a focus on the app's screen as it is now, so the page's lead-up must have run already. A
// rectangle is used as it stands. A row of controls reaches from the top left of the first to the
// bottom right of the last, so they must be named in that order, and both have to be on screen.
rt::Rect area_of(const Lesson::Focus& focus, const HeadlessApp& app) {
    if (const auto* area = std::get_if<rt::Rect>(&focus)) return *area;
    const auto shown_area = [&](std::string_view name) {
        const rt::Object* object = app.find(name);
        if (!object || !object->active) throw std::runtime_error(fmt::format("{} is not on screen", name));
        return object->touch_area();
    };
    const auto& controls = std::get<Lesson::Controls>(focus);
    const rt::Rect first = shown_area(controls.first);
    const rt::Rect last = shown_area(controls.last);
    return {first.x, first.y, last.right() - first.x, last.bottom() - first.y};
}

/// A toolbar ring tells what the toolbar did last, so a page that shows one has to be about that button.
void expect_no_ring_unspoken_of(const Lesson& lesson, const HeadlessApp& app) {
    for (const rt::DisplayList::Item& item : app.display_list().items()) {
        const auto* sprite = std::get_if<rt::Sprite>(&item.shape);
        if (!sprite || sprite->picture != &pictures::toolbar_highlight) continue;
        // A ring is accounted for when its position falls inside one of the page's focus areas. A
        // page without any focus therefore fails as soon as a ring shows.
        if (std::ranges::none_of(lesson.focus, [&](const Lesson::Focus& focus) {
                return point_in(sprite->position, area_of(focus, app));
            })) {
            throw std::runtime_error(
                fmt::format("\"{}\" shows a ring that it does not speak of", lesson.title));
        }
    }
}

std::vector<rt::Rect> spots_on_page(const Lesson& lesson, const HeadlessApp& app) {
    const rt::Letterbox letterbox(app.display_list().canvas(), app.display_list().display());
    std::vector<rt::Rect> spots;
    for (const Lesson::Focus& focus : lesson.focus) {
        // The margin is added in the app's own units, before the letterbox scales the area to the
        // display and `shot` moves it to its place on the page.
        const rt::Rect area = area_of(focus, app).grown(16);
        const rt::Point corner = shot.corner() + letterbox.to_display(area.corner());
        spots.push_back(
            {corner.x, corner.y, area.width * letterbox.scale(), area.height * letterbox.scale()});
    }
    return spots;
}

// Pages count from 0. With 24 course pages and 28 frames, page 0 reads "1 of 24" and page 24 reads
// "Tip 1 of 4".
std::string page_number(int page) {
    const int course = TutorialScreen::course_pages;
    if (page < course) return fmt::format("{} of {}", page + 1, course);
    return fmt::format("Tip {} of {}", page - course + 1, pictures::tut_1.frames - course);
}

Drawing draw_page(const std::filesystem::path& sources, int page, const Lesson& lesson,
                  const std::vector<rt::Rect>& spots) {
    constexpr double radius = 26;
    Drawing drawing(sources, pictures::tut_1);

    // Copied while the drawing is still blank, so that its elements are the plates alone, which
    // the spotlight takes as its holes. Without spots the spotlight is left out and the whole
    // screen stays in view.
    Drawing holes = drawing;
    for (const rt::Rect spot : spots) holes.plate(spot, radius, rt::black);
    if (!spots.empty()) drawing.add("spotlight", shot, {{"holes", holes.elements()}});
    drawing.add("tutorial_frame", shot, {});
    for (const rt::Rect spot : spots) drawing.ring(spot, radius, 7, look::highlight);

    drawing.label(lesson.title, drawing.at(1185), 62, look::highlight);
    drawing.label(lesson.lines[0], drawing.at(1272), 48, look::paper);
    drawing.label(lesson.lines[1], drawing.at(1338), 48, look::paper);
    drawing.label(page_number(page), {1860, 1185}, 36, look::muted);
    return drawing;
}

// Sets the screenshot into an otherwise blank page, at the place that draw_page() frames.
Bitmap page_with(const Bitmap& screenshot) {
    Bitmap page = blank_for(pictures::tut_1, 1);
    const PixelArea area = PixelArea::nearest(shot);
    page.blend(screenshot, area.left, area.top, area, rt::white, 1);
    return page;
}

void bake_tutorial(const std::filesystem::path& sources, const std::filesystem::path& assets) {
    const std::vector<Lesson> all = lessons();
    if (std::ssize(all) != pictures::tut_1.frames)
        throw std::runtime_error("there must be one lesson for each page");

    MemoryFile song_file(past_the_tutorial);
    DiscardedSound sound;
    RecordingClients clients;
    // The display is as large as `shot`, so the screenshot fits its place on the page without
    // scaling.
    HeadlessApp app(song_file, sound, clients, {.display = {shot.width, shot.height}});
    Painter painter(assets, look::night);

    std::vector<std::future<void>> writers;
    // The pages must be played in order on this one app, since a lead-up carries on from the page
    // before. Only the writing of the files runs in parallel.
    for (int page = 0; page < std::ssize(all); ++page) {
        const Lesson& lesson = all[page];
        if (lesson.lead_up) lesson.lead_up(app);
        // Comes after the lead-up, which is what lights or puts out a ring.
        expect_no_ring_unspoken_of(lesson, app);
        painter.paint(app.display_list());
        // The drawing and the page are made on this thread before the writer starts, and the
        // writer gets its own copies. The next lead-up and paint can then go ahead while it is
        // still writing.
        writers.push_back(std::async(
            std::launch::async, write_png, draw_page(sources, page, lesson, spots_on_page(lesson, app)),
            page_with(painter.image()), assets / "pictures" / pictures::tut_1.file_name(page)));
    }
    // get() waits for each writer and rethrows its exception, so a failed write makes the tool
    // fail.
    for (std::future<void>& writer : writers) writer.get();
}

}  // namespace
}  // namespace zemblo

int main(int argc, char** argv) {
    using namespace zemblo;
    return tool_main(argc, argv, {"sources", "assets folder"},
                     [](const Paths& paths) { bake_tutorial(paths[0], paths[1]); });
}
