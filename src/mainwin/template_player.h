// Playing a file type's coding templates: Alt+0..9 and Shift+Alt+0..9.
#pragma once

class EditWindow;

// The slot a template code chooses: its second letter's distance from "A", plus 9 for the
// Shift code. 0 is the separator text itself, 1..18 are the templates.
int TemplateSlotOf(char letter, bool plain);

// Types the body of the slot into the window as if the user typed it, running its embedded
// codes (two control characters and a code) on the way, then redraws the window.
void PlayTemplate(EditWindow& window, int slot);

// Binds "BA".."BJ" and "bA".."bJ" to the player.
void InstallTemplateCommands();
