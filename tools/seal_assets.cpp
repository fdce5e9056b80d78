/*
 * Takes one path, the assets folder, and runs seal_assets() on it.
 */
#include "host/asset_folder.h"
#include "tool_main.h"

int main(int argc, char** argv) {
    using namespace zemblo;
    return tool_main(argc, argv, {"assets folder"}, [](const Paths& paths) { seal_assets(paths[0]); });
}
