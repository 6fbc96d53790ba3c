// orvanti-assets <group> <source dir> <generated dir> <game dir>: writes one group of the game's
// pictures, sounds and help into the game directory. The build runs the groups side by side.

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "asset_groups.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: orvanti-assets <group> <source dir> <generated dir> <game dir>\n");
        return 2;
    }
    const AssetGroup* group = FindAssetGroup(argv[1]);
    if (!group) {
        std::fprintf(stderr, "orvanti-assets: no group %s\n", argv[1]);
        return 2;
    }
    // Text is drawn with the platform's fonts.
    Platform::Start(std::make_unique<HeadlessBackend>());
    try {
        group->write({argv[2], argv[3], argv[4]});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanti-assets %s: %s\n", argv[1], e.what());
        Platform::Stop();
        return 1;
    }
    Platform::Stop();
    return 0;
}
