/*
 * Turns code page 949 bytes into a QString in two steps, iconv to UTF-8 and Qt from there. Each
 * call opens its own descriptor and closes it on return, so no conversion state passes from one
 * text to the next.
 */
#include "ui_platform/qt/cp949.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

class Converter {
  public:
    Converter() : descriptor_(iconv_open("UTF-8", "CP949")) {}
    ~Converter() {
        if (isOpen()) iconv_close(descriptor_);
    }
    // A copy would close the same descriptor twice.
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool isOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    // Each input byte gives at most three bytes of UTF-8: a two-byte character
    // is in the Basic Multilingual Plane, and an undecodable byte is U+FFFD.
    std::string toUtf8(QByteArrayView bytes) const {
        std::string out(3 * static_cast<std::size_t>(bytes.size()), '\0');
        char *in = const_cast<char *>(bytes.data());
        std::size_t inLeft = static_cast<std::size_t>(bytes.size());
        char *next = out.data();
        std::size_t outLeft = out.size();
        while (inLeft > 0) {
            // iconv moves all four arguments past what it converted, so after an error in points
            // at the offending byte and next at the free space.
            if (iconv(descriptor_, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1)) break;
            // EINVAL means the input ends inside a character: one U+FFFD stands for that remainder
            // and the loop ends.
            const bool cutShort = errno == EINVAL;
            next = std::copy_n(kReplacement, 3, next);
            outLeft -= 3;
            if (cutShort) break;
            ++in;
            --inLeft;
        }
        out.resize(static_cast<std::size_t>(next - out.data()));
        return out;
    }

  private:
    iconv_t descriptor_;
};

}  // namespace

QString decodeCp949(QByteArrayView bytes) {
    const Converter converter;
    if (!converter.isOpen()) return QString(bytes.size(), QChar::ReplacementCharacter);
    const std::string utf8 = converter.toUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
