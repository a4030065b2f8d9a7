// Prints the advance tables of src/reports/StandardFonts.cpp: Liberation Sans (Arial's metric twin)
// regular, bold and bold italic, for Windows-1252 bytes 32..255, in 1/2048 em.
//   cmake -S tools/font-widths -B /tmp/font-widths && cmake --build /tmp/font-widths
//   QT_QPA_PLATFORM=offscreen /tmp/font-widths/font-widths
#include <QGuiApplication>
#include <QRawFont>
#include <cstdio>

// Loads each of the three font files in turn and prints one C++ array initializer per font,
// sixteen values to a row, with bytes 128..159 mapped to Unicode through kHighControls and every
// other byte taken as its own code point.
static const char16_t kHighControls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const char* folder = "/usr/share/fonts/truetype/liberation2/";
    const char* files[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-BoldItalic.ttf"};
    const char* names[] = {"kRegular", "kBold", "kBoldItalic"};
    for (int f = 0; f < 3; ++f) {
        // With a pixel size of 2048 and no hinting, the reported advances come out directly in
        // 1/2048 em.
        const QRawFont font(QString(folder) + files[f], 2048, QFont::PreferNoHinting);
        std::printf("constexpr std::array<std::uint16_t, 224> %s = {\n   ", names[f]);
        for (int code = 32; code < 256; ++code) {
            const char16_t c = code < 128 ? char16_t(code) : code < 160 ? kHighControls[code - 128] : char16_t(code);
            int advance = 0;
            // DEL and the zero entries of kHighControls print 0 without querying the font.
            if (code != 127 && c != 0) {
                const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(c)));
                // Glyph index 0 is the font's missing-glyph, so such characters also print 0.
                if (!glyphs.isEmpty() && glyphs[0] != 0)
                    advance = qRound(font.advancesForGlyphIndexes(glyphs)[0].x());
            }
            // A row breaks after codes 47, 63 and so on up to 255; only that last break skips the
            // indent.
            std::printf(" %d,%s", advance, code % 16 == 15 ? (code == 255 ? "\n" : "\n   ") : "");
        }
        std::printf("};\n");
    }
}
