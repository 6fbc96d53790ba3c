/*
 * Ties each group name to the code that writes its assets. A lookup scans the fixed table, and the
 * caller then runs the row's function with an AssetDirs, from which the row picks the directories
 * its writers take.
 */
#include "asset_groups.h"

#include "battle_backgrounds.h"
#include "battle_sprites.h"
#include "button_faces.h"
#include "effects.h"
#include "ending_pictures.h"
#include "event_pictures.h"
#include "help_writer.h"
#include "map_pictures.h"
#include "music.h"
#include "resource_pictures.h"
#include "window_backgrounds.h"

namespace {

// The lambdas capture nothing, so they convert to the plain function pointer held in AssetGroup.
constexpr AssetGroup Groups[] = {
    {"faces", [](const AssetDirs& d) { WriteButtonFaces(d.game); }},
    {"resources", [](const AssetDirs& d) { WriteResourcePictures(d.game); }},
    {"windows", [](const AssetDirs& d) { WriteWindowBackgrounds(d.game); }},
    {"battle", [](const AssetDirs& d) { WriteBattleBackgrounds(d.game); }},
    {"maps",
     [](const AssetDirs& d) { WriteMapPictures(d.source + "/../mapsrc", d.generated, d.game); }},
    {"sounds",
     [](const AssetDirs& d) {
         WriteMusic(d.source + "/tunes.txt", d.game);
         WriteEffects(d.game);
     }},
    {"help", [](const AssetDirs& d) { WriteHelpFile(d.source + "/help.txt", d.game); }},
    {"events", [](const AssetDirs& d) { WriteEventPictures(d.game); }},
    {"endings", [](const AssetDirs& d) { WriteEndingPictures(d.game); }},
    {"sprites", [](const AssetDirs& d) { WriteBattleSprites(d.game); }},
};

}  // namespace

// The result points into the static table, so nobody frees it. An unknown name gives null, which
// the caller must test before calling write.
const AssetGroup* FindAssetGroup(const std::string& name) {
    for (const AssetGroup& g : Groups)
        if (name == g.name) return &g;
    return nullptr;
}
