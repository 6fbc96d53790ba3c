/*
 * Converts text between CP932 and Unicode with iconv. Both byte-to-byte directions go through
 * Converter::Run, which keeps going past bad input by putting in a replacement; the UTF-32 form is
 * decoded from the UTF-8 result. The converters are function statics, so a missing iconv encoding
 * shows up as an exception at the first conversion.
 */
#include "platform/text/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace {

// One converter per direction, opened on first use; the program is single-threaded.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd); }

    // Converts `in`; on an invalid sequence appends `bad` and skips `skip` input bytes.
    std::string Run(std::string_view in, std::string_view bad, size_t skip) {
        std::string out;
        char buf[1024];
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        // Resets the shift state, because the same descriptor serves one call after another.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            size_t r = iconv(cd, &src, &left, &dst, &room);
            out.append(buf, dst - buf);
            // E2BIG just means buf is full: src and left have advanced, and the next pass carries
            // on from there. Other errors, a character cut off at the end included, consume input
            // here so that the loop ends.
            if (r == size_t(-1) && errno != E2BIG) {
                out.append(bad);
                const size_t n = std::min(skip, left);
                src += n;
                left -= n;
            }
        }
        return out;
    }

  private:
    iconv_t cd;
};

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    static Converter conv("UTF-8", "CP932");
    return conv.Run(cp932, "\xEF\xBF\xBD", 1);
}

std::u32string Cp932ToUtf32(std::string_view cp932) {
    const std::string utf8 = Cp932ToUtf8(cp932);
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        char32_t cp;
        size_t n;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if (c < 0xE0) {
            cp = c & 0x1F;
            n = 2;
        } else if (c < 0xF0) {
            cp = c & 0x0F;
            n = 3;
        } else {
            cp = c & 0x07;
            n = 4;
        }
        // Adds six bits per continuation byte: E3 81 82 starts as 3, becomes 0xC1, then U+3042.
        for (size_t k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
    static Converter conv("CP932", "UTF-8");
    return conv.Run(utf8, "?", 1);
}
