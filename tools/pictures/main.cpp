/*
 * Bakes the pictures group by group through one oven, which creates the output folder before the
 * first group.
 */
#include "pictures/oven.h"
#include "tool_main.h"

int main(int argc, char** argv) {
    using namespace zemblo;
    return tool_main(argc, argv, {"sources", "output folder"}, [](const Paths& paths) {
        const Oven oven(paths[0], paths[1]);
        bake_backings(oven);
        bake_grids(oven);
        bake_controls(oven);
        bake_side_screens(oven);
    });
}
