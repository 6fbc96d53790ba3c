/*
 * Carries out help commands by parsing the help file afresh, choosing a section and handing it to
 * the single viewer. The file and section are checked before the viewer is touched, so a failed
 * request leaves an open help window as it was.
 */
#include "platform/help/help.h"

#include "platform/core/platform.h"
#include "platform/files/game_path.h"
#include "platform/help/help_viewer.h"

bool WinHelp(TWindow* owner, const std::string& helpFile, uint32_t command, uint64_t data) {
    if (command == HELP_QUIT) {
        // Deleting null does nothing, so quitting with no viewer open also succeeds.
        delete THelpViewer::Current();
        return true;
    }
    if (command != HELP_CONTEXT && command != HELP_CONTENTS && command != HELP_FINDER) return false;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(helpFile, bytes)) return false;
    const std::vector<HelpSection> sections =
        ParseHelpFile(std::string(bytes.begin(), bytes.end()));
    const HelpSection* found = nullptr;
    if (command == HELP_CONTEXT) {
        // The first section with the number wins when several share it.
        for (const HelpSection& s : sections)
            if (s.context == data) {
                found = &s;
                break;
            }
    } else if (!sections.empty()) {
        found = &sections.front();
    }
    if (!found) return false;
    THelpViewer* viewer = THelpViewer::Current();
    // A viewer object can outlive its window, for instance after Esc, so it is replaced rather
    // than shown again.
    if (!viewer || !viewer->IsWindow()) {
        delete viewer;
        viewer = new THelpViewer(owner);
        viewer->Create();
    }
    Platform::Get().Windows().BringToTop(viewer);
    viewer->ShowSection(*found);
    return true;
}
