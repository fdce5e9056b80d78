/*
 * Ties the song model, its store, the services and the screens into one program, and sees that
 * unsaved changes are written or at least named when it ends. Screens change through navigator(),
 * which has make_screen() supply the next one. An ending passes through finish_by(), reached from
 * ask_to_close() while the program runs and from end() after the loop. A watcher thread started by
 * begin_end() covers an ending that hangs; it shares only last_word_ with the main path, under
 * that struct's mutex.
 */
#include "composer/app.h"

#include <fmt/core.h>

#include <condition_variable>
#include <utility>

#include "composer/developer_screen.h"
#include "composer/hint_screen.h"
#include "composer/tutorial_screen.h"

namespace zemblo {
namespace {

rt::Card store_failure_card(const rt::IniStore::Failure& failure) {
    const bool reading = failure.kind == rt::IniStore::Failure::Kind::read;
    const char* outlook =
        reading ? "Zemblo will leave the file as it is. What you compose now will not be saved."
                : "Your changes are safe while Zemblo stays open, and it will try again at the next one.";
    return {reading ? "Your songs could not be read" : "Your song could not be saved",
            fmt::format("{}#{}##{}", failure.file, failure.reason, outlook)};
}

rt::Card saved_again_card(const std::string& file) {
    return {"Your song is safe now", fmt::format("Zemblo could save it again, in#{}", file)};
}

}  // namespace

App::App(rt::Size display, rt::Storage& song_file, rt::AudioSink& sound, const SampleSet& samples,
         rt::Random& random, rt::Cards& cards, const ServiceSettings& settings, const ServiceClients& clients)
    : cards_(cards),
      log_(clients.log),
      ini_(
          song_file,
          [this](const rt::IniStore::Failure& failure) {
              // While closing_ is set this card is held back, because ask_to_close() names the
              // failure on its own card.
              if (!closing_) cards_.show(store_failure_card(failure));
          },
          [this, &song_file] {
              if (!closing_) cards_.show(saved_again_card(song_file.name()));
          },
          [this] { keep_last_word(); }),
      model_(ini_),
      services_(settings, clients, model_.state, cards),
      hints_(model_.state, settings),
      audio_(sound),
      frames_(audio_, cards, display),
      composer_(
          std::make_shared<ComposerScreen>(model_, services_, hints_, audio_, samples, random, navigator())) {
    frames_.add_service(sync_watch_);
    frames_.add_service(services_.more_apps);
    navigator()(ScreenId::composer);
}

// Returns true if nothing was left unsaved. When the loop throws, that answer is dropped and the
// exception goes on to the caller.
bool App::run(const std::function<void()>& loop) {
    try {
        loop();
    } catch (...) {
        end();  // what was done is saved all the same
        throw;
    }
    return end();
}

// The patience counts from this call, and end() later keeps to the same deadline. Destroying the
// jthread requests a stop, which wakes the wait early, so give_up runs only if the App is still
// there at the deadline.
void App::begin_end(std::function<void(bool saved)> give_up) {
    end_deadline_ = rt::IniStore::Clock::now() + patience;
    watch_ = std::jthread(
        [this, deadline = *end_deadline_, give_up = std::move(give_up)](const std::stop_token& app_gone) {
            std::condition_variable_any woken_when_gone;
            std::unique_lock lock(last_word_.mutex);
            // The predicate is constantly false, so a spurious wake does not end the wait; only
            // the stop request or the deadline does.
            woken_when_gone.wait_until(lock, app_gone, deadline, [] { return false; });
            if (app_gone.stop_requested()) return;
            say(lock);
            // Runs on the watcher thread with the mutex still held, so give_up must not come back
            // into anything that takes that lock, such as keep_last_word().
            give_up(last_word_.line.empty());
        });
}

bool App::finish() {
    return finish_by(rt::IniStore::Clock::now() + patience);
}

bool App::finish_by(rt::IniStore::Clock::time_point deadline) {
    frames_.finish_timers();
    // Whoever has agreed to lose what is not saved is not kept waiting for it again.
    if (losing_agreed_) deadline = rt::IniStore::Clock::now();
    // A sync that has failed gets the last try that a failed write gets. A device that has not answered is
    // given nothing more to wait for.
    device_silent_ = !ini_.wait_for_syncs(deadline);
    // Both waits share one deadline, so the retry gets only the time that the first wait left
    // over.
    if (!device_silent_) {
        ini_.save();
        device_silent_ = !ini_.wait_for_syncs(deadline);
    }
    return !model_.store.has_unsaved();
}

// A recorded failure gives its own reason. Without one, what is unsaved is put down to a sync that
// the device has not confirmed.
App::Unsaved App::why_unsaved() const {
    if (const auto& failure = ini_.failure()) return {failure->file, failure->reason};
    return {ini_.file(), fmt::format("The device has not confirmed them in {} s", patience.count())};
}

// An empty string means that everything is saved; say() and the watcher both rely on that.
std::string App::describe_unsaved() const {
    if (!model_.store.has_unsaved()) return {};
    const Unsaved unsaved = why_unsaved();
    return fmt::format("not saved: {}, in {}: {}", model_.store.describe_unsaved(), unsaved.file,
                       unsaved.reason);
}

bool App::end() {
    const bool saved = finish_by(end_deadline_.value_or(rt::IniStore::Clock::now() + patience));
    say(keep_last_word());
    return saved;
}

// The text is composed before locking, so the watcher is kept waiting only for a move. The lock is
// returned so that end() can go on to say() under the same hold; the store's callback drops it at
// once.
std::unique_lock<std::mutex> App::keep_last_word() {
    std::string unsaved = describe_unsaved();
    std::unique_lock lock(last_word_.mutex);
    last_word_.line = std::move(unsaved);
    return lock;
}

// Whichever of end() and the watcher comes first uses up the single chance to log, even if the
// line is empty.
void App::say(const std::unique_lock<std::mutex>& /*holding_last_word*/) {
    if (!std::exchange(last_word_.said, true) && !last_word_.line.empty()) log_(last_word_.line);
}

void App::ask_to_close(std::function<void()> close) {
    // Set before finish(), so that failures during the last save raise no cards of their own.
    // "Keep open" clears it again.
    if (std::exchange(closing_, true)) return;  // the card is up already
    if (finish()) return close();

    const auto& failure = ini_.failure();
    const char* outlook =
        failure && failure->kind == rt::IniStore::Failure::Kind::read
            ? "Zemblo could not read the file when it started, and will not write over it."
            : "Keep Zemblo open to set this right, then close it again; or close it now and "
              "lose them.";
    const Unsaved unsaved = why_unsaved();
    auto lose = [this, close = std::move(close)] {
        // Set before close(), so that a later finish_by() does not wait out the patience a second
        // time.
        losing_agreed_ = true;
        close();
    };
    cards_.show({"Close and lose your changes?",
                 fmt::format("{}#{}##Not saved: {}.##{}", unsaved.file, unsaved.reason,
                             model_.store.describe_unsaved(), outlook),
                 {{"Keep open", [this] { closing_ = false; }}, {"Close", std::move(lose)}}});
}

// The returned function holds this App by pointer, so no copy of it may be called after the App is
// gone.
GoTo App::navigator() {
    return [this](ScreenId id) { frames_.go_to([this, id] { return make_screen(id); }); };
}

// The composer screen is one shared object that keeps its state between visits; the other screens
// are built anew each time.
std::shared_ptr<rt::Screen> App::make_screen(ScreenId id) {
    AppState& state = model_.state;
    SongStore& store = model_.store;
    switch (id) {
        case ScreenId::tutorial:
            return std::make_shared<TutorialScreen>(state, store, services_.analytics, navigator());
        case ScreenId::hint:
            return std::make_shared<HintScreen>(state, store, hints_, services_.links, services_.analytics,
                                                navigator());
        case ScreenId::developer:
            return std::make_shared<DeveloperScreen>(state, store, services_.social, services_.banners,
                                                     navigator());
        case ScreenId::composer: break;
    }
    return composer_;
}

}  // namespace zemblo
