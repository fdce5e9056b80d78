/*
 * Lays out a page of test buttons for the social network and the banners, under headings that are
 * drawn afresh and so follow the diagnostics switch. The social buttons call straight through,
 * except the first, which goes by way of a login object whose timers this screen has to run
 * itself.
 */
#include "composer/developer_screen.h"

#include "composer/look.h"

namespace zemblo {
namespace {

constexpr double social_y = 700;
constexpr double banners_y = 1080;

void write_headings(rt::DisplayList& list, bool showmsg) {
    // Text is placed at x 1366, half the canvas's width of 2732. The buttons stand 580 apart and
    // evenly about the same line: 496 and 2236 average to 1366, as do 1076 and 1656.
    const auto write = [&](const char* text, double y, double scale, rt::Colour colour) {
        list.draw(rt::Text{text, &look::font0, {1366, y}, scale, colour});
    };
    write("Developer", 140, 2, look::paper);
    write(showmsg ? "Diagnostics are on" : "Diagnostics are off", 290, 1.25,
          showmsg ? look::highlight : look::paper);
    write("The button at the top right switches them", 370, 0.8, look::muted);
    write("Social network", social_y - 150, 0.9, look::muted);
    write("Banners, on a tall window only", banners_y - 150, 0.9, look::muted);
}

}  // namespace

DeveloperScreen::DeveloperScreen(AppState& state, SongStore& store, Social& social, Banners& banners,
                                 const GoTo& go_to)
    : SideScreen(state, store, go_to),
      banners_(banners),
      login_(social),
      social_control_(
          add_plain_button(*this, pictures::social_control, {496, social_y}, [this] { login_.press(); })) {
    add_plain_button(*this, pictures::fb_login, {1076, social_y}, [&] { social.fb_login(); });
    add_plain_button(*this, pictures::fb_perm, {1656, social_y}, [&] { social.fb_perm(); });
    add_plain_button(*this, pictures::fb_post, {2236, social_y}, [&] { social.fb_post(); });
    add_banner_test(pictures::btn_showads_new, {1076, banners_y}, &Banners::test_left);
    add_banner_test(pictures::btn_loadads_new, {1656, banners_y}, &Banners::test_right);
    add({.name = "headings", .on_draw = [&](rt::DisplayList& list) { write_headings(list, state.showmsg); }});
}

// It stays pressed, which shows that the test has been run.
void DeveloperScreen::add_banner_test(const rt::Picture& picture, rt::Point position,
                                      void (Banners::*test)(BannerRoom)) {
    rt::Object& button = add({.picture = &picture, .position = position, .depth = layout::control_depth});
    // The banner room is asked for at the press, as the set-up holds only its default display
    // until set_up() has run. That default, 1366 by 768, has a ratio of about 1.779, which is not
    // under 1.77, so it gives no room.
    button.on_press = [this, &button, test](rt::Point) {
        button.pressed_scale = shrinks.scale;
        (banners_.*test)(setup().banner_room());
    };
}

// The login's timers are its own, and not its button's: they end with the screen instead of being settled.
void DeveloperScreen::run_timers() {
    SideScreen::run_timers();
    login_.run_timers();
    // Read after the login's timers have run, so that a login which finishes in this frame
    // switches its button off in the same frame.
    social_control_.active = !login_.finished();
}

}  // namespace zemblo
