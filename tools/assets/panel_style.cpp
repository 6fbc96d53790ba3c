/*
 * Draws the surfaces that window backgrounds are built from, with one Look value choosing matching
 * grain, frames, wells and ink. A caller makes a canvas with Panel, then sinks areas into it with
 * Well and writes on it with Caption. The look is not stored in the canvas, so the same one has to
 * be passed each time.
 */
#include "panel_style.h"

#include "game_palette.h"
#include "platform/gfx/font.h"

Canvas Panel(int w, int h, Look s, uint32_t seed) {
    Canvas c(w, h, Pal::Black);
    switch (s) {
        case Look::Dark:
            c.Grain(c.Bounds(), Pal::Indigo, Pal::IndigoCount, 1, 1, seed);
            c.Frame(c.Bounds(), Pal::Black);
            c.Frame({1, 1, w - 1, h - 1}, Pal::Indigo + 4);
            break;
        case Look::Light:
            c.Grain(c.Bounds(), Pal::Paper, Pal::PaperCount, 10, 1, seed);
            c.Frame(c.Bounds(), Pal::Wood + 1);
            c.Frame({1, 1, w - 1, h - 1}, Pal::Paper + 6);
            break;
        case Look::Lacquer:
            c.Grain(c.Bounds(), Pal::Wood, Pal::WoodCount, 1, 1, seed);
            c.Frame(c.Bounds(), Pal::Black);
            c.Frame({1, 1, w - 1, h - 1}, Pal::Gold + 5);
            break;
    }
    return c;
}

void Well(Canvas& c, const TRect& r, Look s) {
    switch (s) {
        case Look::Dark:
            c.Fill(r, Pal::Indigo);
            break;
        case Look::Light:
            c.Fill(r, Pal::Paper + 8);
            break;
        case Look::Lacquer:
            c.Fill(r, Pal::Wood);
            break;
    }
    const uint8_t lo = s == Look::Light ? Pal::Paper + 3 : Pal::Black;
    const uint8_t hi = s == Look::Light  ? Pal::Paper + 11
                       : s == Look::Dark ? Pal::Indigo + 4
                                         : Pal::Wood + 6;
    // The bevel lies one pixel outside r, so all of r keeps the fill and callers must leave a
    // pixel around it. The dark edge goes first here; ProgramIcon passes its light edge first.
    c.Bevel({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, lo, hi);
}

void Caption(Canvas& c, int x, int y, std::string_view text, Look s) {
    const uint8_t ink = s == Look::Light ? Pal::Red + 2 : Pal::Gold + 9;
    c.Text(x, y, text, Gothic(16), ink);
}
