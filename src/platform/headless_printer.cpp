// The page-keeping printer.
#include "platform/headless_printer.h"

#include <filesystem>
#include <fstream>

bool HeadlessPrinter::Setup() {
  ++SetupsRun;
  return true;
}

bool HeadlessPrinter::Begin(std::string_view title, const FontSpec& font) {
  Title = std::string(title);
  Font = font;
  Pages.assign(1, {});
  InJob = true;
  return true;
}

void HeadlessPrinter::Line(std::string_view text) {
  if (Pages.empty() || static_cast<int>(Pages.back().size()) >= PageLines) Pages.emplace_back();
  Pages.back().emplace_back(text);
}

void HeadlessPrinter::Picture(const ClipImage& image, bool fitToPage) {
  int width = image.Width;
  int height = image.Height;
  if (fitToPage && width > 0 && height > 0) {
    const int pageHeight = PageLines * kLineHeight;
    // The larger of the two scales that keep the picture inside the page.
    if (static_cast<long long>(kPageWidth) * height <= static_cast<long long>(pageHeight) * width) {
      height = static_cast<int>(static_cast<long long>(height) * kPageWidth / width);
      width = kPageWidth;
    } else {
      width = static_cast<int>(static_cast<long long>(width) * pageHeight / height);
      height = pageHeight;
    }
  }
  Line("[picture " + std::to_string(width) + "x" + std::to_string(height) + "]");
}

bool HeadlessPrinter::WriteOutput() {
  const bool first = !Written;
  std::ofstream out(OutputFile, std::ios::binary | (first ? std::ios::trunc : std::ios::app));
  for (size_t page = 0; out && page < Pages.size(); ++page) {
    if (page > 0 || !first) out << "\f\n";
    for (const std::string& line : Pages[page])
      out << line << '\n';
  }
  out.close();
  if (!out) return false;
  Written = true;
  return true;
}

bool HeadlessPrinter::End() {
  if (!InJob) return false;
  InJob = false;
  ++JobsEnded;
  if (OutputFile.empty()) return true;
  // A job that cannot be written whole leaves nothing of itself behind: the file it started goes,
  // the part it added to an earlier job's file is cut off again. What is not a plain file (a
  // device, a pipe) is left as it is.
  std::error_code ec;
  const bool plain =
      !std::filesystem::exists(OutputFile, ec) || std::filesystem::is_regular_file(OutputFile, ec);
  const std::uintmax_t before = Written && plain ? std::filesystem::file_size(OutputFile, ec) : 0;
  const bool first = !Written;
  if (WriteOutput()) return true;
  if (plain && first)
    std::filesystem::remove(OutputFile, ec);
  else if (plain)
    std::filesystem::resize_file(OutputFile, before, ec);
  ++JobsFailed;
  return false;
}
