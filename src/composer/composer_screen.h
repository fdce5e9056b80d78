#pragma once

#include "composer/app_screen.h"
#include "composer/cell_editor.h"
#include "composer/clear_flow.h"
#include "composer/generator_buttons.h"
#include "composer/instrument_picker.h"
#include "composer/navigation.h"
#include "model/model.h"
#include "playback/playback.h"
#include "services/services.h"

namespace zemblo {

/// The controller of the main screen: it puts the controls on the stage, builds the views they ask for, and
/// runs playback. It lives on while another screen is shown, so the user comes back to the same place.
class ComposerScreen final : public AppScreen, private Clearing::Host, private AdControl::Host {
public:
    ComposerScreen(Model& model, Services& services, Hints& hints, rt::Audio& audio, const SampleSet& samples,
                   rt::Random& random, GoTo go_to);

    void step(const rt::Touch& touch) override;
    void advance_clocks() override { playback_.advance_clocks(); }
    void arrange() override;
    void draw_overlay(rt::DisplayList& list) const override { overlay_.draw_overlay(list); }
    void leave() override;

    const Playback& playback() const { return playback_; }

private:
    bool takes_touches() const override { return !overlay_.in_the_way(); }
    void build_view();

    void timeline_stop() override { playback_.transport.timeline_stop(); }
    void whiten_icon(Instrument instrument) override { icon_tints_.whiten(instrument); }
    bool can_break_for_ad() const override;
    void break_for_ad() override;
    BannerRoom banner_room() const override { return setup().banner_room(); }

    AppState& state_;
    SongStore& store_;
    Services& services_;
    GoTo go_to_;
    bool leaving_ = false;

    Stage stage_;
    Highlights highlights_;
    IconTints icon_tints_;
    Playback playback_;
    Clearing clearing_;
    Generator generator_;

    CellEditor cell_editor_;
    WorkingOverlay overlay_;
    InstrumentPicker instrument_picker_;
    Navigation navigation_;
    ClearFlow clear_flow_;
    GeneratorButtons generator_buttons_;
};

}  // namespace zemblo
