// Unicode to code page 437, the inverse of the display table.
#include "qt/unicode_to_cp437.h"

#include <QHash>

#include "qt/cp437.h"

std::string QStringToCp437(const QString& text) {
  static const QHash<char16_t, char> bytes = [] {
    QHash<char16_t, char> table;
    for (int b = 255; b >= 0; --b)
      table.insert(Cp437ToUnicode(static_cast<uint8_t>(b)), char(b));
    // Printable ASCII wins over a control byte drawn with the same glyph (0 is drawn as a space).
    for (int b = 32; b < 127; ++b)
      table.insert(Cp437ToUnicode(static_cast<uint8_t>(b)), char(b));
    return table;
  }();
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (const QChar c : text)
    out += bytes.value(c.unicode(), '?');
  return out;
}
