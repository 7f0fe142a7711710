// The toolbar pictures: each control's standard icon name, or the file of our own drawing.
#include "qt/toolbar_icons.h"

#include <QStandardPaths>
#include <QStringList>

namespace {

struct ControlIcon {
  std::string_view Control;
  const char* ThemeName; // a freedesktop icon name, empty when only our drawing serves
  const char* Own;       // our drawing, in the program's resources
};

// clang-format off
constexpr ControlIcon kIcons[] = {
    {"spdfCNew", "document-new", nullptr},
    {"spdFCOpen", "document-open", nullptr},
    {"spdFEReload", "view-refresh", nullptr},
    {"spdAPPrintActive1", "document-print", nullptr},
    {"spdHBASCII", "text-html", nullptr},
    {"spdCFFind", "edit-find", nullptr},
    {"spdCRReplace", "edit-find-replace", nullptr},
    {"spdHIRestruct", "format-indent-more", nullptr},
    {"cmdHSTag", "tag", nullptr},
    {"cmdHTTag", "help-about", nullptr},
    {"spdHOCompile", "run-build", nullptr},
    {"spdhBLaunchBrowser", "internet-web-browser", nullptr},
    {"spdHJaBJavaRestruct", "text-x-script", nullptr},
    {"spdHUUnix", "", ":/quorvane/icons/unix-names.svg"},
    {"spdHWChar", "accessories-character-map", nullptr},
    {"cmdHHRGB", "color-picker", nullptr},
    {"cmdHRReport", "view-statistics", nullptr},
    {"spdCQParSpan", "", ":/quorvane/icons/paren-span.svg"},
    {"spdcQParChk", "", ":/quorvane/icons/paren-check.svg"},
    {"cmdiEEditDev", "edit-rename", nullptr},
    {"cmdiAiDAddDev", "list-add-user", nullptr},
    {"spdSLLookupDoc", "help-contents", nullptr},
    {"spdFDTree", "", ":/quorvane/icons/tree-lines.svg"},
    {"spdABTree", "", ":/quorvane/icons/block-tree.svg"},
    {"spdfDUnTree", "", ":/quorvane/icons/untree.svg"},
    {"spdATTreeTrim", "", ":/quorvane/icons/tree-trim.svg"},
    {"cmdaBReTab", "format-justify-left", nullptr},
    {"spdaTStructChart", "view-process-tree", nullptr},
    {"spdFLClipbd", "edit-paste", nullptr},
};
// clang-format on

// Without a desktop session Qt may know neither a theme nor where themes live: look in the
// system's data folders and take a maintained theme that is installed.
void ChooseTheme() {
  static bool chosen = false;
  if (chosen) return;
  chosen = true;
  if (QIcon::hasThemeIcon(QStringLiteral("document-new"))) return;
  QStringList paths = QIcon::themeSearchPaths();
  for (const QString& folder :
       QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                 QStandardPaths::LocateDirectory))
    if (!paths.contains(folder)) paths.append(folder);
  QIcon::setThemeSearchPaths(paths);
  if (QIcon::hasThemeIcon(QStringLiteral("document-new"))) return;
  for (const char* theme : {"breeze", "Adwaita"}) {
    QIcon::setThemeName(QString::fromLatin1(theme));
    if (QIcon::hasThemeIcon(QStringLiteral("document-new"))) return;
  }
}

const ControlIcon* Find(std::string_view controlName) {
  for (const ControlIcon& icon : kIcons)
    if (icon.Control == controlName) return &icon;
  return nullptr;
}

} // namespace

QIcon ToolbarIcon(std::string_view controlName) {
  const ControlIcon* icon = Find(controlName);
  if (!icon) return {};
  ChooseTheme();
  const QIcon own = icon->Own ? QIcon(QString::fromLatin1(icon->Own)) : QIcon();
  if (*icon->ThemeName == '\0') return own;
  return QIcon::fromTheme(QString::fromLatin1(icon->ThemeName), own);
}

bool HasToolbarIcon(std::string_view controlName) {
  const ControlIcon* icon = Find(controlName);
  if (!icon) return false;
  if (icon->Own) return true;
  ChooseTheme();
  return QIcon::hasThemeIcon(QString::fromLatin1(icon->ThemeName));
}
