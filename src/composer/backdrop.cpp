/*
 * Adds the standing art behind the controls, each piece once and under the set of views that show
 * it. The pieces stay where they are put, and a hook run in each frame changes only the picture
 * frames of the two that follow the app state.
 */
#include "composer/backdrop.h"

#include "composer/pictures.h"

namespace zemblo {

void add_backdrop(Stage& stage, const AppState& state) {
    const auto add = [&](ViewSet views, const rt::Picture& picture, rt::Point position,
                         int depth) -> rt::Object& {
        return stage.add(views, rt::Object{.picture = &picture, .position = position, .depth = depth});
    };
    // These meet the canvas's edges, and go on to the window's at any shape of window.
    const auto add_backing = [&](ViewSet views, const rt::Picture& picture, rt::Point position, int depth,
                                 rt::Scale scale = {}) -> rt::Object& {
        return stage.add(
            views,
            rt::Object{
                .picture = &picture, .position = position, .depth = depth, .scale = scale, .backing = true});
    };

    rt::Object& background = add_backing(every_view, pictures::screenbg_1, {0, 0}, 990);
    rt::Object& well = add(every_view, pictures::tab_bg, layout::grid_area.corner(), -888);
    add_backing(panel_views, pictures::instscreen_bg, {0, 0}, -990, 2);
    add_backing(panel_views, pictures::instscreen_bar_bg, {2382, -15}, -991);
    add(every_view, pictures::mastergrid_bg, layout::btn_mastergrid, -997);
    add(every_view, pictures::inst_btn_bg_bg, layout::btn_inst, -997);
    add(every_view, pictures::player_bg, {460, 1356}, -999);

    // The hook keeps references to the state and to two objects on the stage, so they have to live
    // for as long as the stage calls it.
    stage.each_frame(every_view, [&] {
        // The picture needs its frames in the order of the instruments' indices.
        background.frame = state.instrument.index();
        well.frame = state.viewgrid == View::master_grid ? 1 : 0;
    });
}

}  // namespace zemblo
