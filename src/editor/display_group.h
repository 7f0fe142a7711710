// The display group and line-spacing slot of an edit window, chosen by its window kind.
#pragma once

#include "core/screen_attr.h"

// Design files 1..4, HTML 7, miscellaneous 0 and 5, language files 6 and above 7.
inline DisplayGroup DisplayGroupOf(int windowKind) {
  if (windowKind >= 1 && windowKind <= 4) return kGroupDesign;
  if (windowKind == 7) return kGroupHtml;
  if (windowKind == 0 || windowKind == 5) return kGroupMisc;
  return kGroupLanguage;
}

// Session.LineSpacing is kept in the order design, HTML, language, miscellaneous.
inline int LineSpacingSlot(int windowKind) {
  switch (DisplayGroupOf(windowKind)) {
  case kGroupDesign:
    return 0;
  case kGroupHtml:
    return 1;
  case kGroupLanguage:
    return 2;
  case kGroupMisc:
    return 3;
  }
  return 3;
}
