/*
 * Drives the whole app through the Composer fixture with recording clients and checks which
 * outside calls come, when, and what they do to the song. The usual pattern is to set options or
 * client state, restart so that the app takes them up, tap or run frames, and compare the calls
 * gathered. Advertisement tests measure time as the number of frames up to a show; log-in tests
 * change the reported status between frames and watch what the app asks next.
 */
#include "support/composer_fixture.h"

namespace zemblo {
namespace {

TEST_F(Composer, WithNoIdsNoServiceIsCalledAndTheMusicIsNeverStopped) {
    options = {.display = tall_display};
    clients.interstitial_ready = false;
    restart();
    tap("btn_play_all");
    // With services a show would come after about 100 frames and stop the music; 5000 frames leave
    // room for a full countdown as well.
    run(5000);
    EXPECT_TRUE(clock_running());

    tap("btn_inst");
    tap("btn_moreapps");
    EXPECT_THAT(dismiss_card(), HasSubstr("not set up"));
    tap("btn_hint");
    tap("dev");
    for (const char* button : {"social_control", "social_control", "fb_login", "fb_perm", "fb_post",
                               "btn_loadads_new", "btn_showads_new"}) {
        tap(button);
        EXPECT_THAT(dismiss_card(), HasSubstr("not set up")) << button;
    }
    EXPECT_THAT(take_calls(), IsEmpty());
}

TEST_F(Composer, ReportsViewsAndEvents) {
    // The steps are one session, each starting where the last left the app, so their order
    // matters: the step back from the first instrument wraps round to the 23rd, and the one from
    // song 1 to song 10. An empty list says that the button must report nothing.
    const std::vector<std::pair<const char*, std::vector<std::string>>> steps{
        {"btn_inst_prev", {"view GameRoom-ViewerGrid", "view Xylophone"}},
        {"btn_solo_new", {"ui_action 23Xylophone ZEMBLO-SOLO", "view GameRoom-Mastergrid", "view Xylophone"}},
        {"btn_copy", {}},
        {"btn_paste", {"view GameRoom-Mastergrid", "view Xylophone"}},
        {"btn_rule", {"ui_action 23Xylophone RULE CHANGE", "view GameRoom-ViewerGrid", "view Xylophone"}},
        {"btn_inst", {"view GameRoom-InstScreen"}},
        {"btn_song_prev", {"ui_action Song10Requested", "view GameRoom-InstScreen"}},
        {"btn_instscreen_clear", {"view GameRoom-ClearScreen"}},
        {"btn_clear_bar", {}},
        {"btn_clearconfirm_yes", {"view GameRoom-InstScreen"}},
        {"wwwemail", {"ui_action WWWemailClick", "open https://product/ _blank"}},
        {"facebook", {"ui_action FacebookClick", "open https://fb/zemblo/ _blank"}},
        {"twitter", {"ui_action TwitterClick", "open https://tw/us _blank"}},
        {"googleplus", {"ui_action GPlusClick", "open https://plus/u/1/42/posts _blank"}},
        {"btn_hint", {"view GameRoom-HintRequest", "view GameRoom-HintScreen"}},
        {"stamp", {"view IconClick", "ui_action IconClick", "open https://product/ _blank"}},
        {"logo", {"view LogoClick", "ui_action LogoClick", "open https://product/ _blank"}},
        {"techsupport",
         {"view TechSupClick", "ui_action TechSupClick", "open https://maker/zemblo/#support _blank"}},
        {"tw_tweet",
         {"open "
          "https://tweet/intent/"
          "tweet?text=I%20just%20made%20this%20with%20Zemblo%20Free%20on%20Google%20Play%20-url-"}},
        {"dev", {}},
    };
    options.display = tall_display;
    restart();
    take_calls();
    for (const auto& [button, expected] : steps) {
        tap(button);
        EXPECT_EQ(take_calls(), expected) << button;
    }
}

class WithServices : public Composer {
protected:
    WithServices() {
        // The base has already started the app without these settings, so it takes a restart to
        // bring them in.
        options.settings = all_services();
        restart();
    }

    /// Runs until an interstitial is asked for and returns the frames that took, or nothing if none is.
    std::optional<int> frames_to_ad(int limit = 4500) {
        // Clearing before each frame leaves only the show's own frame in the calls, which is what
        // take_calls() hands over afterwards. The default limit is well over a countdown of 3000
        // frames, so finding nothing means that no countdown was running out.
        for (int frames = 1; frames <= limit; ++frames) {
            clients.calls.clear();
            run();
            if (std::ranges::count(clients.calls, "show interstitial") > 0) return frames;
        }
        return std::nullopt;
    }
};

using Ads = WithServices;

TEST_F(Ads, StartInOrderAndTheSecondNetworkOnlyOnAPhone) {
    EXPECT_THAT(take_calls(), ElementsAre("analytics start UA-1 false", "admob start publisher",
                                          "admob start interstitial", "cache interstitial", "cache more apps",
                                          "cache rewarded video", "view GameRoom-ViewerGrid", "view Piano"));
    clients.kind = Device::System::android;
    restart();
    EXPECT_EQ(take_calls().at(3), "chartboost start app signature");
}

TEST_F(Ads, TheFirstComesSoonAndEachLaterOneAFullCountdownAfterATouch) {
    EXPECT_EQ(frames_to_ad(), 103);
    EXPECT_THAT(take_calls(), ElementsAre("show interstitial", "ui_action AdMob-AdShow_1-23"));
    EXPECT_EQ(frames_to_ad(), std::nullopt);

    tap_cell(0, 0);
    run(1000);
    // The second touch starts the count again: had the first one's gone on, only about 2000 frames
    // would be left.
    tap_cell(0, 0);
    EXPECT_NEAR(frames_to_ad().value_or(0), 2999, 1);
}

TEST_F(Ads, AShowGoesAheadWithNothingLoadedAndALongFailureToLoadBringsTheNextForward) {
    clients.interstitial_ready = false;
    restart();
    EXPECT_EQ(frames_to_ad(), 52);
    EXPECT_THAT(take_calls(), Contains("load interstitial"));
    run(2000);
    // After 2000 frames with nothing loaded, the touch is answered by a show in the next frame and
    // not after some 3000.
    tap_cell(0, 0);
    EXPECT_EQ(frames_to_ad(), 1);
}

TEST_F(Ads, AShowStopsTheMusicAndDropsATouchWithoutMovingAnyNote) {
    // Two steps on from bar 1 is bar 3, whose first step is 32; the note lands there in row 24,
    // the lowest of the octave in view.
    tap("btn_bar_next", 2);
    tap_cell(0, 0);
    tap("btn_play_all");
    // The finger is down when the show comes and lifts after it. A touch that survived would
    // appear as a second note at the end.
    app->touch_down(HeadlessApp::cell_centre(5, 5));
    ASSERT_TRUE(frames_to_ad());
    app->touch_up(HeadlessApp::cell_centre(5, 5));
    run();

    EXPECT_FALSE(clock_running() || shown("inst_btn_play_all_highlight"));
    // The playhead stands at the start of bar 3: 32 steps at 10 units each.
    EXPECT_EQ(state().timelineposition, 320);
    restart();
    EXPECT_THAT(notes(piano), ElementsAre(Note{32, 24}));
}

TEST_F(Ads, WaitForAClearToBeSettled) {
    tap_cell(0, 0);
    tap("btn_bar_next", 2);
    tap_cell(0, 0);
    ask_to_clear("btn_clear_bar");
    // The first show would be due after about 100 of these frames; the open question holds it
    // back, and the answer lets it go 3 frames later.
    EXPECT_EQ(frames_to_ad(300), std::nullopt);
    press("btn_clearconfirm_yes");
    EXPECT_EQ(frames_to_ad(), 3);
    EXPECT_THAT(notes(piano), ElementsAre(Note{0, 24}));
}

TEST_F(Ads, NeverBreakIntoTheTutorial) {
    tap("btn_inst");
    run(96);
    press("btn_tut_help");  // a show falls due during its delay
    EXPECT_EQ(frames_to_ad(), std::nullopt);
    press("btn_tut_skip");
    EXPECT_EQ(frames_to_ad(), 4);

    // With an empty file the app starts in the tutorial, which holds shows off just as the replay
    // did.
    file.bytes.clear();
    restart();
    EXPECT_EQ(frames_to_ad(), std::nullopt);
}

TEST_F(Ads, ABannerFollowsAShowOnATallCanvasOnly) {
    for (const bool tall : {false, true}) {
        options.display = tall ? tall_display : rt::Size{1366, 768};
        restart();
        frames_to_ad();
        take_calls();
        run(2);
        open_developer_screen();
        tap("dev");
        tap("btn_loadads_new");
        tap("btn_showads_new");
        std::vector<std::string> calls = take_calls();
        std::erase_if(calls,
                      [](const std::string& call) { return call.find("banner") == std::string::npos; });

        const std::vector<std::string> on_tall{"add banner banner 3",      "move banner 960 730",
                                               "add banner banner 3",      "move banner 960 730",
                                               "add banner test-banner 4", "move banner 0 770"};
        EXPECT_EQ(calls, tall ? on_tall : std::vector<std::string>{});
    }
}

TEST_F(Ads, ExplainThemselvesToADeveloper) {
    options.display = tall_display;
    restart();
    open_developer_screen();
    tap("btn_hint_back");
    frames_to_ad();
    run();
    // Cards queue up, so each dismissal uncovers the next in the order in which they were raised.
    for (const char* text : {"thisloadtimer < 3000, show ad alarm0", "Alarm0 AdMob 8+ ShowInterstitial",
                             "banner alarm2 right", "bannerId2 RIGHT AddAt"}) {
        EXPECT_THAT(dismiss_card(), HasSubstr(text));
    }

    clients.callbacks = {{{"type", "didCloseMoreApps"}}, {{"type", "didClickMoreApps"}}};
    run();
    EXPECT_THAT(dismiss_card(), HasSubstr("didClickMoreApps = True!"));
    EXPECT_FALSE(app->card_showing());
}

TEST_F(Ads, MoreAppsRewindsStopsTheCountdownAndReportsKnownCallbacks) {
    tap("btn_bar_next");
    tap("btn_inst");
    take_calls();
    tap("btn_moreapps");
    // Bars count from 1 and the tap had moved on to bar 2, so 1 here means a rewind.
    EXPECT_EQ(state().bar, 1);

    // A callback is reported if it has a "type" whose spelling matches to the letter; the second
    // differs in case and the third in its key, so both are passed over.
    clients.callbacks = {{{"type", "didCompleteRewardedVideo"}},
                         {{"type", "didclickmoreapps"}},
                         {{"other", "didClickMoreApps"}}};
    run();
    EXPECT_THAT(take_calls(), ElementsAre("view GameRoom-MoreAppsRequest", "show more apps",
                                          "ui_action Chartboost-didCompleteRewardedVideo"));
    EXPECT_EQ(frames_to_ad(500), std::nullopt);
}

class SocialLogin : public WithServices {
protected:
    SocialLogin() {
        open_developer_screen();
        take_calls();
    }

    const std::string log_in = "log in public_profile,user_friends,user_games_activity 1";
};

TEST_F(SocialLogin, FetchesTheNamePostsTheScoreAndGoes) {
    // Before any log-in this posts nothing: no dialog is among the calls below.
    tap("fb_post");
    clients.login_status = "AUTHORISED";
    press("social_control");
    run();
    EXPECT_THAT(
        take_calls(),
        ElementsAre("facebook start", log_in,
                    "request public_profile,user_friends,user_games_activity,publish_actions", "GET me"));

    // An answer without a name makes the app ask again; one with a name lets it post the score.
    // Publishing is allowed from here on, so the permission isn't requested a second time.
    clients.may_publish = true;
    *clients.awaited_answer.lock() = {{"error", "try later"}};
    run(90);
    EXPECT_THAT(take_calls(), ElementsAre("GET me"));

    *clients.awaited_answer.lock() = {{"name", "Ann"}};
    run(200);
    EXPECT_THAT(take_calls(), ElementsAre("POST me/scores|score=99|access_token=TOKEN"));
    EXPECT_FALSE(shown("social_control"));
    EXPECT_THAT(clients.log, ElementsAre("Facebook status: AUTHORISED", "Facebook status: AUTHORISED"));

    tap("fb_post");
    EXPECT_THAT(
        take_calls(),
        ElementsAre(
            "dialog feed|message=I just made my first Zemblo song! You can too!|picture=https://picture/"
            "|link=https://link/|name=Zemblo Music Creator|caption=Free music maker and song editor"
            "|description=Play now via Google Play!"));

    // On a fresh screen the button is back, and the name is known.
    tap("dev");
    tap("social_control");
    run(200);
    EXPECT_THAT(take_calls(), ElementsAre("facebook start", "facebook start", log_in));
}

TEST_F(SocialLogin, AsksAgainOrGivesUpByTheStatus) {
    struct Case {
        std::array<const char*, 3> statuses;
        int logins;
        bool stays;
    };
    // The press logs in once. IDLE and FAILED each lead to another try, BUSY only waits, and
    // DENIED gets one more try after the first log-in but ends matters after a second. So IDLE,
    // FAILED, IDLE makes 1 + 3 = 4 and keeps the button, while DENIED, DENIED makes 2 and removes
    // it, leaving the last status unanswered.
    for (const Case& c : {Case{{"DENIED", "DENIED", "IDLE"}, 2, false},
                          {{"FAILED", "DENIED", "IDLE"}, 2, false},
                          {{"IDLE", "FAILED", "IDLE"}, 4, true},
                          {{"BUSY", "BUSY", "DENIED"}, 2, true}}) {
        // A fresh screen brings the button back and forgets the tries of the case before.
        tap("dev");
        take_calls();
        press("social_control");
        for (const char* status : c.statuses) {
            clients.login_status = status;
            run(30);
        }
        EXPECT_EQ(std::ranges::count(take_calls(), log_in), c.logins) << c.statuses[0];
        EXPECT_EQ(shown("social_control"), c.stays) << c.statuses[0];
    }
}

TEST_F(SocialLogin, IsLockedForTenSecondsEvenByAPressWithNoNetwork) {
    clients.online = false;
    press("social_control");
    clients.online = true;
    // Ten seconds are 600 frames. The press made offline starts the lock; after 598 more frames
    // the second press still falls inside it and the third is just past.
    run(598);
    press("social_control");
    EXPECT_THAT(take_calls(), IsEmpty());
    press("social_control");
    EXPECT_THAT(take_calls(), Contains(log_in));
}

TEST_F(SocialLogin, HasNowhereForAnAnswerOnceItsButtonHasGone) {
    clients.login_status = "AUTHORISED";
    tap("social_control");
    // The client holds the answer weakly and the screen's side owns it, so leaving the screen
    // frees it and a late reply finds no place to write.
    EXPECT_FALSE(clients.awaited_answer.expired());
    tap("btn_hint_back");
    EXPECT_TRUE(clients.awaited_answer.expired());
}

TEST_F(SocialLogin, TheSimpleButtonsDoOneThingEach) {
    tap("fb_login");
    tap("fb_perm");
    clients.may_publish = true;
    tap("fb_perm");
    EXPECT_THAT(take_calls(), ElementsAre("log in public_profile,user_friends 1", "request publish_actions"));
}

}  // namespace
}  // namespace zemblo
