// Case conversion (Alt+U upper, Alt+L lower, Alt+C and F6 toggle) of a character or the block.
#pragma once

#include <cstdint>

class EditWindow;

enum class CaseChange { Upper, Lower, Toggle };

// ASCII only: other characters stay as they are.
uint8_t ChangeCase(uint8_t c, CaseChange change);

void UpperCaseCommand(EditWindow& window, bool plain);  // "AU"
void LowerCaseCommand(EditWindow& window, bool plain);  // "AL"
void ToggleCaseCommand(EditWindow& window, bool plain); // "AC", "FF"
