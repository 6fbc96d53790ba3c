// Writes a minimal program directory for the start-up scripts: the palette
// carrier (bitmap resource 1, 146 colours), the first wallpaper (78), the
// scenarios' headers and titles and a help file. `--without RES` leaves one
// resource out.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/dib.h"

namespace {

bool Write(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::filesystem::path dir = argv[1];
    const std::string without = argc > 3 && std::string(argv[2]) == "--without" ? argv[3] : "";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    TDib carrier(1, 1, 146);
    for (int i = 0; i < 146; ++i)
        carrier.SetColor(i, TColor(uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)));
    if (without != "1" && !Write(dir / "RES" / "1.BMP", EncodeBmp(carrier))) return 1;

    TDib wall(48, 32, 256);
    for (int i = 0; i < 256; ++i) wall.SetColor(i, TColor(uint8_t(i), uint8_t(i), uint8_t(i)));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) wall.Row(y)[x] = uint8_t((x / 8 + y / 8) % 2 ? 40 : 90);
    if (without != "78" && !Write(dir / "RES" / "78.BMP", EncodeBmp(wall))) return 1;

    // The four scenarios' headers and titles, as the start of a game reads them.
    for (const char* scenario : {"DA", "DB", "DC", "DD"}) {
        std::vector<uint8_t> header(16, 0);
        header[0] = 0x1B;  // 1563
        header[1] = 0x06;
        std::vector<uint8_t> title(18, 0);
        for (char c : std::string("テスト")) title.push_back(uint8_t(c));
        title.push_back(0);
        if (!Write(dir / scenario / "SYSTEM.BIN", header) ||
            !Write(dir / scenario / "TITLE.BIN", title))
            return 1;
    }

    std::ofstream help(dir / "VARNETA.HLP", std::ios::binary);
    help << "@@0 目次\ncontents\n@@55530 新規開始\nnew game\n";
    return help ? 0 : 1;
}
