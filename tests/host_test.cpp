#include <SDL_hints.h>

#include "composer/pictures.h"
#include "host/asset_folder.h"
#include "host/audio_device.h"
#include "host/local_admob.h"
#include "host/local_chartboost.h"
#include "host/local_facebook.h"
#include "host/painter.h"
#include "host/pointer.h"
#include "host/sdl_library.h"
#include "runtime/legibility.h"
#include "support/composer_fixture.h"
#include "support/temp_folder.h"

namespace zemblo {
namespace {

using Kind = rt::TouchEvent::Kind;

TEST(Pointer, GivesTheOneTouchToWhateverCameFirst) {
    const auto mouse = [](Uint32 type, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.button = {type, 0, 0, 0, button, 0, 1, 0, 10, 20};
        return event;
    };
    const auto finger = [](Uint32 type, SDL_FingerID id) {
        SDL_Event event{};
        event.tfinger = {type, 0, 1, id, 0.5F, 0.25F, 0, 0, 1, 0};
        return event;
    };
    SDL_Event focus_lost{};
    focus_lost.window.type = SDL_WINDOWEVENT;
    focus_lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;

    Pointer pointer;
    std::vector<rt::TouchEvent> touches;
    for (const SDL_Event& event :
         {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), finger(SDL_FINGERDOWN, 1), finger(SDL_FINGERDOWN, 2),
          mouse(SDL_MOUSEBUTTONDOWN), finger(SDL_FINGERUP, 2), mouse(SDL_MOUSEBUTTONUP),
          finger(SDL_FINGERUP, 1), mouse(SDL_MOUSEBUTTONDOWN), focus_lost, mouse(SDL_MOUSEBUTTONUP)}) {
        if (const auto touch = pointer.translate(event, {400, 200}, {800, 400})) touches.push_back(*touch);
    }
    EXPECT_EQ(touches,
              (std::vector<rt::TouchEvent>{
                  {Kind::down, {400, 100}}, {Kind::up, {400, 100}}, {Kind::down, {20, 40}}, {Kind::cancel}}));
}

TEST(AudioDevice, KeepsTimeByTheWallClockWhenThereIsNoneAndSaysSoOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    const SdlLibrary sdl;
    rt::Mixer mixer;
    int told = 0;
    AudioDevice device(mixer, [&] { ++told; });
    for (int look = 0; look < 100; ++look) device.sample_count(AudioDevice::Seconds{0.01});
    EXPECT_NEAR(static_cast<double>(mixer.rendered()), rt::sample_rate, 256);
    EXPECT_EQ(told, 1);
}

class Painting : public Composer {
protected:
    Painting() { app->frames().resize({701, 501}); }

    Painter painter{ZEMBLO_ASSETS_DIR, look::night};
};

TEST_F(Painting, OnlyWhatChangedGivesTheSameImageAsPaintingItAll) {
    tap_cell(0, 0);
    for (const char* button :
         {"btn_play_all", "note_ind_3", "btn_solo_new", "btn_inst", "btn_song_next", "btn_moreapps"}) {
        press(button);
        for (const int frames : {0, 3}) {
            run(frames);
            painter.paint(app->display_list());
            Painter fresh(ZEMBLO_ASSETS_DIR, look::night);
            fresh.paint(app->display_list());
            ASSERT_TRUE(painter.image() == fresh.image()) << button;
        }
    }
}

TEST_F(Painting, ATapRepaintsItsCellInItsNotesColour) {
    run();
    painter.paint(app->display_list());
    tap_cell(3, 4);
    const std::vector<PixelArea> changed = painter.paint(app->display_list());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_NEAR(changed[0].width(), 100 * 701 / 2732.0, 1);
    EXPECT_EQ(painter.image().row(changed[0].top + 12)[changed[0].left + 12], 0xFFFF0000);
}

/// How far apart two pixels are, in the channel where they differ most.
int distance(std::uint32_t one, std::uint32_t other) {
    int most = 0;
    for (const int shift : {0, 8, 16})
        most = std::max(most, std::abs(int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF)));
    return most;
}

/// The most that the outermost rows of pixels differ from the first and last rows of the canvas, which hold
/// nothing but backing. A gradient goes on a little beyond them; a backing that stopped short leaves a step.
int step_at_the_edges(const Bitmap& image, const rt::Letterbox& letterbox) {
    const int top = static_cast<int>(letterbox.to_display({}).y) + 1;
    int most = 0;
    for (int x = 0; x < image.width(); x += 8) {
        most = std::max({most, distance(image.row(0)[x], image.row(top)[x]),
                         distance(image.row(image.height() - 1)[x], image.row(image.height() - 1 - top)[x])});
    }
    return most;
}

TEST_F(Composer, EveryBackingReachesTheEdgesOfTheWindowAtAnyShape) {
    struct Place {
        const char* name;
        std::function<void()> go;
    };
    const std::vector<Place> places{
        {"the grid", [&] { choose_instrument(drums); }},
        {"the instrument screen", [&] { tap("btn_inst"); }},
        {"the hint screen",
         [&] {
             tap("btn_inst");
             tap("btn_hint");
         }},
        {"the tutorial",
         [&] {
             file.bytes.clear();
             restart();
         }},
    };
    for (const rt::Size display : {rt::Size{2048, 1536}, rt::Size{1280, 800}, rt::Size{1024, 768}}) {
        for (const Place& place : places) {
            options.display = display;
            file.bytes = past_the_tutorial;
            restart();
            place.go();
            Painter painter{ZEMBLO_ASSETS_DIR, look::night};
            painter.paint(app->display_list());
            const rt::Letterbox letterbox(app->display_list().canvas(), display);
            EXPECT_LE(step_at_the_edges(painter.image(), letterbox), 6)
                << place.name << " at " << display.width << "x" << display.height;
        }
    }
}

rt::Colour colour_of(std::uint32_t pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

/// What a caption must reach against what is behind it, or nothing for what is not one.
std::optional<double> needed_contrast(const rt::DisplayList::Item& item) {
    if (std::holds_alternative<rt::Text>(item.shape)) return rt::text_contrast;
    const std::string_view name = std::get_if<rt::Sprite>(&item.shape)->picture->name;
    if (name == "nav_chevron" || name == "up_label" || name == "down_label") return rt::symbol_contrast;
    if (name.ends_with("_label") || name == pictures::inst_icon_label_new.name) return rt::text_contrast;
    return std::nullopt;
}

rt::DisplayList leaving_out(const rt::DisplayList& list, std::size_t left_out) {
    rt::DisplayList rest;
    rest.begin(list.canvas(), list.display());
    for (std::size_t item = 0; item < list.items().size(); ++item)
        if (item != left_out) rest.draw(list.items()[item]);
    return rest;
}

std::string name_of(const rt::DisplayList::Item& item) {
    if (const auto* text = std::get_if<rt::Text>(&item.shape)) return text->text;
    return std::string(std::get<rt::Sprite>(item.shape).picture->name);
}

/// Where a caption is drawn, its ink is the pixel that differs most from what lies behind it. It reads as
/// well as it does against the least different of the pixels behind it.
double contrast_of_caption(const Bitmap& with, const Bitmap& behind, const std::vector<PixelArea>& areas) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> drawn;
    for (const PixelArea area : areas) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                if (with.row(y)[x] != behind.row(y)[x]) drawn.emplace_back(with.row(y)[x], behind.row(y)[x]);
        }
    }
    const auto ink =
        std::ranges::max(drawn, {}, [](auto pixels) { return distance(pixels.first, pixels.second); });
    double worst = 21;
    for (const auto& pixels : drawn)
        worst = std::min(worst, rt::contrast(colour_of(ink.first), colour_of(pixels.second)));
    return worst;
}

/// Paints the frame with and without each caption, and measures each on what is drawn behind it.
void expect_every_caption_reads(Painter& painter, const rt::DisplayList& list, const std::string& scene) {
    painter.paint(list);
    const Bitmap whole = painter.image();
    for (std::size_t caption = 0; caption < list.items().size(); ++caption) {
        const std::optional<double> needed = needed_contrast(list.items()[caption]);
        if (!needed) continue;
        const std::vector<PixelArea> areas = painter.paint(leaving_out(list, caption));
        EXPECT_GE(contrast_of_caption(whole, painter.image(), areas), *needed)
            << name_of(list.items()[caption]) << " on " << scene;
    }
}

TEST_F(Composer, EveryCaptionReadsOnWhatIsBehindItInEveryColour) {
    options.display = {2048, 1536};
    restart();
    Painter painter{ZEMBLO_ASSETS_DIR, look::night};
    const auto expect_readable = [&](const std::string& scene) {
        expect_every_caption_reads(painter, app->display_list(), scene);
    };
    for (const Instrument instrument : Instrument::all()) {
        choose_instrument(instrument);
        const std::string name(instruments[instrument].name);
        expect_readable(name + "'s grid");
        tap("btn_inst");
        expect_readable(name + "'s instrument screen");
        tap("btn_inst");
    }
    for (const PitchClass key : PitchClass::all()) {
        expect_readable(fmt::format("the key of {}", zemblo::notes[key].name));
        tap("btn_key");
    }
    // The light show tints an icon in the colour of the note that it plays.
    for (int row = 0; row < vgrid_height; ++row) {
        tap_cell(0, row);
        tap("btn_inst");
        tap("btn_play_all");
        expect_readable(fmt::format("an icon lit by {}", zemblo::notes[note_of_row(row)].name));
        tap("btn_stop");
        tap("btn_inst");
        tap_cell(0, row, 2);
    }
}

/// What the check of a folder's assets finds wrong, or "nothing".
std::string complaint_about(const std::filesystem::path& folder) {
    try {
        verify_assets(folder);
        return "nothing";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(Assets, AMissingOrDamagedFileIsNamed) {
    const TempFolder folder;
    EXPECT_THAT(complaint_about(folder.path()), HasSubstr("checksums"));

    write_file(folder / "pictures/a.png", "first");
    write_file(folder / "samples/b.wav", "second");
    seal_assets(folder.path());
    EXPECT_EQ(complaint_about(folder.path()), "nothing");

    write_file(folder / "samples/b.wav", "sec0nd");
    EXPECT_THAT(complaint_about(folder.path()), HasSubstr("samples/b.wav"));
    std::filesystem::remove(folder / "pictures/a.png");
    EXPECT_THAT(complaint_about(folder.path()), HasSubstr("pictures/a.png"));
}

class StandIns : public ::testing::Test {
protected:
    /// Taps a choice of the card that is showing, which must own up to being a stand-in.
    void choose(std::string_view label) {
        constexpr rt::Size canvas{2732, 1536};
        rt::DisplayList list;
        list.begin(canvas, canvas);
        cards.draw(list);
        std::string said;
        for (const auto& item : list.items()) {
            const auto* text = std::get_if<rt::Text>(&item.shape);
            if (text) said += text->text;
            if (text && text->text == label) cards.handle({text->centre, text->centre}, canvas);
        }
        EXPECT_THAT(said, HasSubstr("local stand-in"));
    }

    rt::Cards cards{look::card_style};
};

TEST_F(StandIns, AnInterstitialTakesHalfASecondToLoadAndShowsOnce) {
    LocalAdMob admob(cards, look::card_style);
    int frames = 0;
    for (; admob.interstitial_status() != "Ready" && frames < 100; ++frames) {
        admob.show_interstitial();
        admob.load_interstitial();
        admob.deliver_events();
    }
    EXPECT_EQ(frames, 30);
    admob.show_interstitial();
    admob.show_interstitial();
    choose("Close");
    EXPECT_FALSE(cards.showing());
}

TEST_F(StandIns, TheMoreAppsPageDeliversItsCallbacks) {
    LocalChartboost chartboost(cards);
    chartboost.show_more_apps();
    choose("Pick an app");
    EXPECT_EQ(chartboost.next_callback(), (Fields{{"type", "didClickMoreApps"}}));
    EXPECT_EQ(chartboost.next_callback(), (Fields{{"type", "didDismissMoreApps"}}));
    EXPECT_EQ(chartboost.next_callback(), std::nullopt);
}

TEST_F(StandIns, TheLoginAsksAndThenAnswersWhoeverIsStillThere) {
    LocalFacebook facebook(cards);
    facebook.log_in({"public_profile"}, 1);
    choose("Deny");
    EXPECT_EQ(facebook.status(), "DENIED");
    facebook.log_in({"public_profile"}, 1);
    choose("Allow");
    EXPECT_EQ(facebook.status(), "AUTHORISED");
    EXPECT_FALSE(facebook.has_permission("publish_actions"));

    const auto answer = std::make_shared<Fields>();
    facebook.graph_request("me", "GET", {}, std::make_shared<Fields>());
    facebook.graph_request("me", "GET", {}, answer);
    facebook.deliver_events();
    EXPECT_TRUE(find_field(*answer, "name"));
}

}  // namespace
}  // namespace zemblo
