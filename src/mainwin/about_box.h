// The About box as a model: three help links that light up under the mouse.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct AboutLink {
  std::string_view Caption;
  int HelpContext;
};

inline constexpr std::array<AboutLink, 3> kAboutLinks{{
    {"Using the Editor", 1200},
    {"Restructuring HTML code", 320},
    {"Script language support", 350},
}};
inline constexpr std::string_view kAboutLinkHint =
    "Click centre of the cog for help on this topic !!";

enum class LinkColour { Yellow, Red };

// The controls of the box.
struct AboutForm {
  std::string Caption; // line 2 of the options file
  std::array<LinkColour, 3> Colours{LinkColour::Yellow, LinkColour::Yellow, LinkColour::Yellow};
};

// The box as it opens, captioned with the options file's second line.
AboutForm NewAboutBox(std::string caption);
// The mouse moves over link i: its colour switches between yellow and red.
void HoverAboutLink(AboutForm& form, int link);
// The mouse moves over the program icon: every link is yellow again.
void HoverAboutIcon(AboutForm& form);
// A click on link i opens its help page.
void ClickAboutLink(int link);

// "CM": creates the box, runs it and releases it; the view installed by the front end, or none
// without a screen (the box is then only announced).
using AboutBoxView = void (*)(AboutForm& form);
void InstallAboutBoxView(AboutBoxView view);
void RunAboutBox(std::string caption);
