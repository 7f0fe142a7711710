// Where the block reaches into the editor: typing over a block, mouse drags and double clicks.
#pragma once

// Installs the block's side of typing (block-replace), drag selection and double-click words.
void InstallBlockHooks();
