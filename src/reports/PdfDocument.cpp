#include "PdfDocument.h"

#include "StandardFonts.h"
#include "workspace/NumberText.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace kelvarin::reports {

namespace {

constexpr double kPointsPerUnit = 1.0 / kUnitsPerPoint;
constexpr double kFrameWidth = 0.5; // report units, as on screen
constexpr double kRuleWidth = 0.6;
constexpr std::uint32_t kWhiteFrame = kWhite;

// Numbers with at most two decimals and no exponent, always with '.'.
void put(std::string& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    while (text.find('.') != std::string_view::npos && (text.back() == '0' || text.back() == '.'))
        text.remove_suffix(1);
    if (text == "-0" || text.empty())
        text = "0";
    out += text;
}

void put(std::string& out, std::size_t value) {
    out += std::to_string(value);
}

// A literal string: backslash and both parentheses escaped, other bytes as they are.
void putLiteral(std::string& out, std::string_view bytes) {
    out += '(';
    for (char c : bytes) {
        if (c == '\\' || c == '(' || c == ')')
            out += '\\';
        out += c;
    }
    out += ')';
}

// A text string for the document information: UTF-16BE with its byte-order mark, in hex.
void putTextString(std::string& out, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto putUnit = [&](unsigned unit) {
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kHex[(unit >> shift) & 0xF];
    };
    out += "<FEFF";
    for (char32_t c : workspace::fromUtf8(utf8)) {
        if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            putUnit(0xD800 + (v >> 10));
            putUnit(0xDC00 + (v & 0x3FF));
        } else {
            putUnit(static_cast<unsigned>(c));
        }
    }
    out += '>';
}

void putColour(std::string& out, std::uint32_t rgb) {
    for (int shift = 16; shift >= 0; shift -= 8) {
        put(out, static_cast<double>((rgb >> shift) & 0xFF) / 255.0);
        out += ' ';
    }
}

int fontNumber(FontStyle style) {
    switch (style) {
    case FontStyle::Bold:
        return 2;
    case FontStyle::BoldItalic:
        return 3;
    case FontStyle::Plain:
        break;
    }
    return 1;
}

// The page's drawing operators; y runs up from the bottom in PDF.
std::string pageContent(const LaidOutPage& page, double pageHeight) {
    const auto x = [](double units) { return units * kPointsPerUnit; };
    const auto y = [&](double units) { return (pageHeight - units) * kPointsPerUnit; };
    std::string out;
    out.reserve(64 * (page.texts.size() + page.frames.size() + page.rules.size()) + 64);

    std::uint32_t stroke = 0xFFFFFFFFu;
    out += "1 J\n";
    bool widthSet = false;
    for (const PlacedFrame& f : page.frames) {
        if (f.colour == kWhiteFrame)
            continue; // invisible on paper; a schedule has thousands of them
        if (!widthSet) {
            put(out, kFrameWidth * kPointsPerUnit);
            out += " w\n";
            widthSet = true;
        }
        if (f.colour != stroke) {
            putColour(out, f.colour);
            out += "RG\n";
            stroke = f.colour;
        }
        put(out, x(f.left));
        out += ' ';
        put(out, y(f.top + f.height));
        out += ' ';
        put(out, f.width * kPointsPerUnit);
        out += ' ';
        put(out, f.height * kPointsPerUnit);
        out += " re S\n";
    }
    if (!page.rules.empty()) {
        out += "0 0 0 RG ";
        put(out, kRuleWidth * kPointsPerUnit);
        out += " w\n";
        for (const PlacedRule& r : page.rules) {
            put(out, x(r.left));
            out += ' ';
            put(out, y(r.top));
            out += " m ";
            put(out, x(r.left + r.width));
            out += ' ';
            put(out, y(r.top));
            out += " l S\n";
        }
    }
    if (!page.texts.empty()) {
        out += "0 0 0 rg BT\n";
        const Font* current = nullptr;
        for (const PlacedText& t : page.texts) {
            if (!current || !(*current == t.font)) {
                out += "/F";
                out += static_cast<char>('0' + fontNumber(t.font.style));
                out += ' ';
                put(out, t.font.points);
                out += " Tf\n";
                current = &t.font;
            }
            out += "1 0 0 1 ";
            put(out, x(t.x));
            out += ' ';
            put(out, y(t.y + baselineOffset(t.font)));
            out += " Tm ";
            putLiteral(out, toWinAnsi(t.text));
            out += " Tj\n";
        }
        out += "ET\n";
    }
    return out;
}

class PdfBuilder {
public:
    PdfBuilder() { m_out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

    // Object numbers are given out in order from 1.
    std::size_t begin() {
        m_offsets.push_back(m_out.size());
        put(m_out, m_offsets.size());
        m_out += " 0 obj\n";
        return m_offsets.size();
    }
    void end() { m_out += "\nendobj\n"; }
    std::string& out() { return m_out; }

    std::string finish(std::size_t catalog, std::size_t info) {
        const std::size_t xref = m_out.size();
        m_out += "xref\n0 ";
        put(m_out, m_offsets.size() + 1);
        m_out += "\n0000000000 65535 f \n";
        for (std::size_t offset : m_offsets) {
            std::string number = std::to_string(offset);
            m_out += std::string(10 - number.size(), '0') + number + " 00000 n \n";
        }
        m_out += "trailer\n<< /Size ";
        put(m_out, m_offsets.size() + 1);
        m_out += " /Root ";
        put(m_out, catalog);
        m_out += " 0 R /Info ";
        put(m_out, info);
        m_out += " 0 R >>\nstartxref\n";
        put(m_out, xref);
        m_out += "\n%%EOF\n";
        return std::move(m_out);
    }

private:
    std::string m_out;
    std::vector<std::size_t> m_offsets;
};

} // namespace

std::string pdfBytes(const LaidOutDocument& document) {
    PdfBuilder pdf;
    std::string& out = pdf.out();
    const std::size_t pageCount = document.pages.size();
    // 1 catalog, 2 page tree, 3 info, 4-6 fonts, then a page and its content for each page.
    const auto pageObject = [](std::size_t k) { return 7 + 2 * k; };

    pdf.begin();
    out += "<< /Type /Catalog /Pages 2 0 R >>";
    pdf.end();

    pdf.begin();
    out += "<< /Type /Pages /Count ";
    put(out, pageCount);
    out += " /Kids [";
    for (std::size_t k = 0; k < pageCount; ++k) {
        out += ' ';
        put(out, pageObject(k));
        out += " 0 R";
    }
    out += " ] >>";
    pdf.end();

    pdf.begin();
    out += "<< /Title ";
    putTextString(out, document.title);
    out += " /Creator (Kelvarin) /Producer (Kelvarin) >>";
    pdf.end();

    for (const char* name : {"Helvetica", "Helvetica-Bold", "Helvetica-BoldOblique"}) {
        pdf.begin();
        out += "<< /Type /Font /Subtype /Type1 /BaseFont /";
        out += name;
        out += " /Encoding /WinAnsiEncoding >>";
        pdf.end();
    }

    const double width = document.pageWidth * kPointsPerUnit;
    const double height = document.pageHeight * kPointsPerUnit;
    for (std::size_t k = 0; k < pageCount; ++k) {
        pdf.begin();
        out += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
        put(out, width);
        out += ' ';
        put(out, height);
        out += "] /Resources << /Font << /F1 4 0 R /F2 5 0 R /F3 6 0 R >> >> /Contents ";
        put(out, pageObject(k) + 1);
        out += " 0 R >>";
        pdf.end();

        const std::string content = pageContent(document.pages[k], document.pageHeight);
        pdf.begin();
        out += "<< /Length ";
        put(out, content.size());
        out += " >>\nstream\n";
        out += content;
        out += "endstream";
        pdf.end();
    }
    return pdf.finish(1, 3);
}

workspace::WriteResult writePdf(const LaidOutDocument& document, const std::filesystem::path& path) {
    return workspace::writeFileAtomically(path, pdfBytes(document));
}

} // namespace kelvarin::reports
