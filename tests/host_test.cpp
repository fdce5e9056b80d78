#include <SDL_hints.h>

#include "host/asset_folder.h"
#include "host/audio_device.h"
#include "host/local_admob.h"
#include "host/local_chartboost.h"
#include "host/local_facebook.h"
#include "host/painter.h"
#include "host/pointer.h"
#include "host/sdl_library.h"
#include "support/composer_fixture.h"
#include "support/temp_folder.h"

namespace zemblo {
namespace {

using ::testing::ThrowsMessage;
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

TEST_F(Composer, EveryBackingReachesTheEdgesOfTheWindowAtAnyShape) {
    struct Place {
        const char* name;
        std::function<void()> go;
    };
    const std::vector<Place> places{
        {"the grid", [&] { choose_instrument(drums); }},
        {"the instrument screen", [&] { tap("btn_inst"); }},
        {"the hint screen", [&] { tap("btn_inst"), tap("btn_hint"); }},
        {"the tutorial", [&] { file.bytes.clear(), restart(); }},
    };
    for (const rt::Size display : {rt::Size{2048, 1536}, rt::Size{1280, 800}, rt::Size{1024, 768}}) {
        for (const Place& place : places) {
            options.display = display;
            file.bytes = past_the_tutorial;
            restart();
            place.go();
            Painter painter{ZEMBLO_ASSETS_DIR, look::night};
            painter.paint(app->display_list());
            const Bitmap& image = painter.image();

            // The canvas's first and last rows are backing only. Beyond them, a gradient goes on a little.
            const rt::Letterbox letterbox(app->display_list().canvas(), display);
            const int top = static_cast<int>(letterbox.to_display({}).y) + 1;
            const int bottom = image.height() - top;
            for (int x = 0; x < image.width(); x += 8) {
                ASSERT_LE(distance(image.row(0)[x], image.row(top)[x]), 6)
                    << place.name << " at " << display.width << "x" << display.height << ", top, x " << x;
                ASSERT_LE(distance(image.row(image.height() - 1)[x], image.row(bottom - 1)[x]), 6)
                    << place.name << " at " << display.width << "x" << display.height << ", bottom, x " << x;
            }
        }
    }
}

TEST(Assets, AMissingOrDamagedFileIsNamed) {
    const TempFolder folder;
    const auto verify = [&] { verify_assets(folder.path()); };
    EXPECT_THAT(verify, ThrowsMessage<std::runtime_error>(HasSubstr("checksums")));

    write_file(folder / "pictures/a.png", "first");
    write_file(folder / "samples/b.wav", "second");
    seal_assets(folder.path());
    EXPECT_NO_THROW(verify());

    write_file(folder / "samples/b.wav", "sec0nd");
    EXPECT_THAT(verify, ThrowsMessage<std::runtime_error>(HasSubstr("samples/b.wav")));
    std::filesystem::remove(folder / "pictures/a.png");
    EXPECT_THAT(verify, ThrowsMessage<std::runtime_error>(HasSubstr("pictures/a.png")));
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
