#include <SDL_hints.h>

#include <unordered_map>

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

using ::testing::IsSupersetOf;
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

/// The list drawn again, with each of its items as `change` leaves it. An item that it empties is left out.
rt::DisplayList redrawn(const rt::DisplayList& list,
                        const std::function<void(std::size_t, rt::DisplayList::Item&)>& change) {
    rt::DisplayList copy;
    copy.begin(list.canvas(), list.display());
    for (std::size_t index = 0; index < list.items().size(); ++index) {
        rt::DisplayList::Item item = list.items()[index];
        change(index, item);
        if (auto* sprite = std::get_if<rt::Sprite>(&item.shape)) {
            if (item.layer == rt::Layer::backing) {
                copy.draw_backing(*sprite);
            } else {
                copy.draw(*sprite);
            }
        } else if (auto* box = std::get_if<rt::Box>(&item.shape)) {
            copy.draw(*box, item.layer);
        } else if (auto* text = std::get_if<rt::Text>(&item.shape); !text->text.empty()) {
            copy.draw(std::move(*text), item.layer);
        }
    }
    return copy;
}

/// Paints the list as a painter that had never painted would, but with the art that it has loaded: it first
/// paints the list with every item a shade different, so that nothing is left as it was.
void paint_it_all(Painter& painter, const rt::DisplayList& list) {
    painter.paint(redrawn(list, [](std::size_t, rt::DisplayList::Item& item) {
        if (auto* sprite = std::get_if<rt::Sprite>(&item.shape)) sprite->tint.red ^= 1;
        if (auto* box = std::get_if<rt::Box>(&item.shape)) box->colour.red ^= 1;
        if (auto* text = std::get_if<rt::Text>(&item.shape)) text->colour.red ^= 1;
    }));
    painter.paint(list);
}

class Painting : public Composer {
protected:
    Painting() { app->frames().resize({701, 501}); }

    Painter painter{ZEMBLO_ASSETS_DIR, look::night};
};

TEST_F(Painting, OnlyWhatChangedGivesTheSameImageAsPaintingItAll) {
    Painter whole{ZEMBLO_ASSETS_DIR, look::night};
    tap_cell(0, 0);
    for (const char* button :
         {"btn_play_all", "note_ind_3", "btn_solo_new", "btn_inst", "btn_song_next", "btn_moreapps"}) {
        press(button);
        for (const int frames : {0, 3}) {
            run(frames);
            painter.paint(app->display_list());
            paint_it_all(whole, app->display_list());
            ASSERT_TRUE(painter.image() == whole.image()) << button;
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

TEST_F(Composer, ThePanesFaceIsTheDiscThatGoesOnToTheNextBarAndItsRimIsPlainlyAnother) {
    options.display = {2732, 1536};  // a pixel to the unit
    restart();
    Painter painter{ZEMBLO_ASSETS_DIR, look::night};
    painter.paint(app->display_list());
    const rt::Letterbox letterbox(app->display_list().canvas(), options.display);
    const std::uint32_t paper =
        0xFF000000 | look::paper.red << 16 | look::paper.green << 8 | look::paper.blue;

    // The disc that a touch has to land on, and the pane's touch area, from the navigation tests.
    constexpr rt::Point centre{177.5, 1120.5};
    constexpr double radius = 52.5;
    constexpr rt::Rect pane{125, 1068, 140, 140};
    int face_edge_not_paper = 0;
    int rim_paper = 0;
    for (int row = 0; row < pane.height; ++row) {
        for (int column = 0; column < pane.width; ++column) {
            const rt::Point at = pane.corner() + rt::Point{column + 0.5, row + 0.5};
            const rt::Point pixel = letterbox.to_display(at);
            const bool pale =
                distance(painter.image().row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)], paper) <
                8;
            const double from_centre = std::hypot(at.x - centre.x, at.y - centre.y);
            // The words lie well within the face, so its edge is bare paper.
            face_edge_not_paper += from_centre > radius - 4 && from_centre < radius - 1 && !pale ? 1 : 0;
            rim_paper += from_centre > radius + 1 && pale ? 1 : 0;
        }
    }
    EXPECT_EQ(face_edge_not_paper, 0);
    EXPECT_EQ(rim_paper, 0);
}

rt::Colour colour_of(std::uint32_t pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

/// What a caption must reach against what is behind it, or nothing for what is not one.
std::optional<double> needed_contrast(const rt::DisplayList::Item& item) {
    if (std::holds_alternative<rt::Text>(item.shape)) return rt::text_contrast;
    const auto* sprite = std::get_if<rt::Sprite>(&item.shape);
    if (!sprite) return std::nullopt;
    const std::string_view name = sprite->picture->name;
    for (const rt::Picture* sign : {&pictures::nav_chevron, &pictures::up_label, &pictures::down_label,
                                    &pictures::instvol_up_label, &pictures::instvol_down_label}) {
        if (name == sign->name) return rt::symbol_contrast;
    }
    if (name.ends_with("_label") || name == pictures::inst_icon_label_new.name) return rt::text_contrast;
    return std::nullopt;
}

std::string name_of(const rt::DisplayList::Item& item) {
    if (const auto* text = std::get_if<rt::Text>(&item.shape)) return text->text;
    return std::string(std::get<rt::Sprite>(item.shape).picture->name);
}

/// The list as drawn, but with the captions of one group not to be seen. A hidden picture keeps its art in
/// the painter, which would otherwise load it again for the next group.
rt::DisplayList hiding(const rt::DisplayList& list, const std::vector<std::size_t>& hidden) {
    return redrawn(list, [&](std::size_t index, rt::DisplayList::Item& item) {
        if (std::ranges::find(hidden, index) == hidden.end()) return;
        if (auto* sprite = std::get_if<rt::Sprite>(&item.shape)) sprite->opacity = 0;
        if (auto* text = std::get_if<rt::Text>(&item.shape)) text->text.clear();
    });
}

/// The pixels that a caption's picture may cover. A line of text has no picture to say how far it reaches.
std::optional<PixelArea> reach_of(const rt::DisplayList& list, const rt::DisplayList::Item& item) {
    const auto* sprite = std::get_if<rt::Sprite>(&item.shape);
    if (!sprite) return std::nullopt;
    const rt::Letterbox letterbox(list.canvas(), list.display());
    const rt::Rect area = sprite->picture->inked_bounds(sprite->position, sprite->scale);
    const rt::Point corner = letterbox.to_display(area.corner());
    return PixelArea::nearest(
        {corner.x, corner.y, area.width * letterbox.scale(), area.height * letterbox.scale()});
}

/// How well a caption reads, from the image with it and the image without it. Its ink is the pixel that
/// stands out most from what lies behind it, be that the fill or the outline; it reads as well as that ink
/// does against the least different of the pixels behind its strokes. Nothing, if it changed no pixel.
std::optional<double> contrast_of_caption(const Bitmap& with, const Bitmap& behind,
                                          const std::vector<PixelArea>& areas) {
    std::unordered_map<std::uint32_t, double> luminance;
    const auto luminance_of = [&](std::uint32_t pixel) {
        const auto [place, added] = luminance.try_emplace(pixel);
        if (added) place->second = rt::relative_luminance(colour_of(pixel));
        return place->second;
    };
    const auto contrast = [](double one, double other) {
        return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
    };
    std::optional<double> ink;
    double best = 0;
    std::vector<double> backing;
    for (const PixelArea area : areas) {
        const PixelArea inside = area & with.area();
        for (int y = inside.top; y < inside.bottom; ++y) {
            for (int x = inside.left; x < inside.right; ++x) {
                if (with.row(y)[x] == behind.row(y)[x]) continue;
                const double drawn = luminance_of(with.row(y)[x]);
                backing.push_back(luminance_of(behind.row(y)[x]));
                if (contrast(drawn, backing.back()) > best) {
                    best = contrast(drawn, backing.back());
                    ink = drawn;
                }
            }
        }
    }
    if (!ink) return std::nullopt;
    double worst = 21;
    for (const double behind_stroke : backing) worst = std::min(worst, contrast(*ink, behind_stroke));
    return worst;
}

/// Captions whose pictures lie apart, which can be hidden together. A line of text has no picture to say how
/// far it reaches, and goes alone.
struct CaptionGroup {
    std::vector<std::size_t> captions;
    std::vector<PixelArea> reaches;
};

std::vector<CaptionGroup> captions_apart(const rt::DisplayList& list) {
    std::vector<CaptionGroup> groups;
    for (std::size_t index = 0; index < list.items().size(); ++index) {
        const rt::DisplayList::Item& item = list.items()[index];
        if (!needed_contrast(item)) continue;
        const std::optional<PixelArea> reach = reach_of(list, item);
        const auto apart = [&](const CaptionGroup& group) {
            return reach && !group.reaches.empty() &&
                   std::ranges::none_of(group.reaches,
                                        [&](PixelArea other) { return !(other & *reach).empty(); });
        };
        auto group = std::ranges::find_if(groups, apart);
        if (group == groups.end()) group = groups.insert(groups.end(), CaptionGroup{});
        group->captions.push_back(index);
        if (reach) group->reaches.push_back(*reach);
    }
    return groups;
}

class Captions : public Composer {
protected:
    Captions() {
        options.display = {2048, 1536};
        restart();
    }

    /// Paints the view, and measures each caption on it against what is drawn behind it: a group of them is
    /// hidden in one painting, and a line of text is looked for wherever that painting changed. Returns the
    /// names of those measured.
    std::vector<std::string> expect_every_caption_reads(const std::string& scene) {
        const rt::DisplayList& list = app->display_list();
        painter.paint(list);
        const Bitmap whole = painter.image();
        std::vector<std::string> measured;
        for (const CaptionGroup& group : captions_apart(list)) {
            const std::vector<PixelArea> changed = painter.paint(hiding(list, group.captions));
            for (std::size_t member = 0; member < group.captions.size(); ++member) {
                const rt::DisplayList::Item& item = list.items()[group.captions[member]];
                measured.push_back(name_of(item));
                expect_readable(
                    item,
                    contrast_of_caption(whole, painter.image(),
                                        group.reaches.empty() ? changed : std::vector{group.reaches[member]}),
                    scene);
            }
        }
        return measured;
    }

    static void expect_readable(const rt::DisplayList::Item& caption, std::optional<double> contrast,
                                const std::string& scene) {
        if (!contrast) {
            ADD_FAILURE() << name_of(caption) << " on " << scene
                          << " shows nothing: it is covered, or it is the colour of what is behind it";
        } else {
            EXPECT_GE(*contrast, *needed_contrast(caption)) << name_of(caption) << " on " << scene;
        }
    }

    Painter painter{ZEMBLO_ASSETS_DIR, look::night};
};

TEST_F(Captions, EveryCaptionReadsInEveryInstrumentsColourAndInEveryKey) {
    // What wears the instrument's colour, and the name over the instrument button.
    const std::vector<std::string> on_the_grid{
        "mute_label",  "playinstloop_label", "playinst_label", "instvol_down_label", "instvol_up_label",
        "nav_chevron", "nav_chevron",        "nav_chevron",    "nav_chevron",        "inst_icon_label_new"};
    for (const Instrument instrument : Instrument::all()) {
        EXPECT_THAT(expect_every_caption_reads(fmt::format("{}'s grid", instruments[instrument].name)),
                    IsSupersetOf(on_the_grid));
        tap("btn_inst_next");
    }
    for (const PitchClass key : PitchClass::all()) {
        EXPECT_THAT(expect_every_caption_reads(fmt::format("the key of {}", zemblo::notes[key].name)),
                    Contains("rule_label"));
        tap("btn_key");
    }
}

// The instrument screen's captions that wear a colour are those of the grid, on the same keys. Drums wears
// the palest of the instruments' colours.
TEST_F(Captions, EveryCaptionReadsOnTheInstrumentScreenWithIconsLitByEveryNote) {
    // Twelve instruments play one note each, one of each name, so that the light show tints their icons.
    for (int row = 0; row < vgrid_height; ++row) {
        tap_cell(0, row);
        tap("btn_inst_next");
    }
    choose_instrument(drums);
    tap("btn_inst");
    tap("btn_play_all");
    tap("btn_stop");
    for (int row = 0; row < vgrid_height; ++row) {
        ASSERT_EQ(object(fmt::format("instscreen_icon_{}", row + 1)).tint,
                  zemblo::notes[note_of_row(row)].colour);
    }

    std::vector<std::string> expected{"mute_label",         "playinstloop_label", "playinst_label",
                                      "instvol_down_label", "instvol_up_label",   "up_label",
                                      "down_label",         "clear_label"};
    // The icons' names, and the button's.
    expected.insert(expected.end(), Instrument::count + 1, "inst_icon_label_new");
    EXPECT_THAT(expect_every_caption_reads("the instrument screen"), IsSupersetOf(expected));
}

/// Where one item of a list puts ink on the canvas: what changes when it is left out.
rt::Rect ink_of(const rt::DisplayList& list, std::size_t item) {
    Painter painter{ZEMBLO_ASSETS_DIR, look::night};
    painter.paint(list);
    const Bitmap with = painter.image();
    PixelArea ink{with.width(), with.height(), 0, 0};
    for (const PixelArea area : painter.paint(hiding(list, {item}))) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                if (with.row(y)[x] != painter.image().row(y)[x]) ink = ink | PixelArea{x, y, x + 1, y + 1};
        }
    }
    const rt::Letterbox letterbox(list.canvas(), list.display());
    const rt::Point corner = letterbox.to_canvas({double(ink.left), double(ink.top)});
    const rt::Point far_corner = letterbox.to_canvas({double(ink.right), double(ink.bottom)});
    return {corner.x, corner.y, far_corner.x - corner.x, far_corner.y - corner.y};
}

/// A clear confirmation, on a window of some width. The choice is a view of a string, not a pointer, so that
/// a case's name spells it out rather than an address that differs from build to build.
class ClearQuestion : public Composer,
                      public ::testing::WithParamInterface<std::tuple<double, std::string_view>> {
protected:
    ClearQuestion() {
        options.display = {std::get<0>(GetParam()), 768};
        restart();
        ask_to_clear(choice);
    }

    std::size_t question() const {
        const auto& items = app->display_list().items();
        return static_cast<std::size_t>(
            std::ranges::find_if(items,
                                 [](const rt::DisplayList::Item& item) {
                                     const auto* text = std::get_if<rt::Text>(&item.shape);
                                     return text && text->text.starts_with("Clear");
                                 }) -
            items.begin());
    }

    std::string_view choice = std::get<1>(GetParam());
};

TEST_P(ClearQuestion, StandsUnderItsChoiceAsLargeAsTheCaptionsWithRoomAroundIt) {
    const rt::Rect frame = object("deleteconfirm_bg").drawn_area();
    const rt::Rect button = object(choice).touch_area();
    EXPECT_EQ(frame.centre().x, button.centre().x);
    EXPECT_GT(frame.y, button.bottom());

    const std::size_t item = question();
    ASSERT_LT(item, app->display_list().items().size());
    // The largest captions on the dialog's buttons, Yes and No, are drawn at 48 units.
    const auto& text = std::get<rt::Text>(app->display_list().items()[item].shape);
    EXPECT_GE(text.font->size * text.scale, 48);

    const rt::Rect ink = ink_of(app->display_list(), item);
    constexpr double room = 24;  // twelve pixels on a window 1366 wide
    EXPECT_GE(ink.y - frame.y, room);
    EXPECT_GE(object("btn_clearconfirm_yes").drawn_area().y - ink.bottom(), room);
    EXPECT_GE(ink.x - frame.x, room);
    EXPECT_GE(frame.right() - ink.right(), room);
}

INSTANTIATE_TEST_SUITE_P(OnWideAndSquareWindows, ClearQuestion,
                         ::testing::Combine(::testing::Values(1366, 1024),
                                            ::testing::Values("btn_clear_bar", "btn_clear_inst",
                                                              "btn_clear_song")));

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
