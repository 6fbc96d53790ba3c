/*
 * Reads the whole help source as raw bytes, converts the text in one call, and throws before
 * writing when the source cannot be opened.
 */
#include "help_writer.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "canvas.h"
#include "platform/text/cp932.h"

void WriteHelpFile(const std::string& source, const std::string& dir) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + source);
    const std::string utf8{std::istreambuf_iterator<char>(in), {}};
    const std::string sjis = Utf8ToCp932(utf8);
    WriteFile(dir, "VARNETA.HLP", std::vector<uint8_t>(sjis.begin(), sjis.end()));
}
