#pragma once

#include "Layout.h"
#include "workspace/AtomicFile.h"

#include <filesystem>
#include <string>

namespace kelvarin::reports {

// The laid-out document as a PDF: US Letter pages of vector text in Helvetica (Arial's metric
// twin, which every reader has, so nothing is embedded; the text is selectable and searchable),
// thin frames and rules, the report title as the document's title.
std::string pdfBytes(const LaidOutDocument& document);

// Writes pdfBytes to path atomically: the file holds the old or the whole new PDF, never a part.
workspace::WriteResult writePdf(const LaidOutDocument& document, const std::filesystem::path& path);

} // namespace kelvarin::reports
