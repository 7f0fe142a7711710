// The About box.
#include "mainwin/about_box.h"

#include "mainwin/help_pages.h"
#include "platform/dialogs.h"

namespace {
// Keeps the About box as plain data in an AboutForm, which RunAboutBox builds and passes to the
// installed view, while the hover functions change nothing but the link colours held in that form.
AboutBoxView installed = nullptr;
} // namespace

AboutForm NewAboutBox(std::string caption) {
  AboutForm form;
  form.Caption = std::move(caption);
  return form;
}

void HoverAboutLink(AboutForm& form, int link) {
  if (link < 0 || link >= static_cast<int>(form.Colours.size())) return;
  LinkColour& colour = form.Colours[static_cast<size_t>(link)];
  colour = colour == LinkColour::Yellow ? LinkColour::Red : LinkColour::Yellow;
}

void HoverAboutIcon(AboutForm& form) {
  form.Colours.fill(LinkColour::Yellow);
}

void ClickAboutLink(int link) {
  if (link < 0 || link >= static_cast<int>(kAboutLinks.size())) return;
  FormHelp(kAboutLinks[static_cast<size_t>(link)].HelpContext);
}

void InstallAboutBoxView(AboutBoxView view) {
  installed = view;
}

void RunAboutBox(std::string caption) {
  AboutForm form = NewAboutBox(std::move(caption));
  if (installed) {
    // The form is a local passed by reference, so it ends when RunAboutBox returns; a view must
    // not keep it.
    installed(form);
    return;
  }
  TheDialogs().Box(BoxKind::Information, BoxButtons::Ok, form.Caption);
}
