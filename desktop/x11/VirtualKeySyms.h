#pragma once

#include <QList>

#include <cstdint>

// The X key symbols of a key code (the codes the settings file stores): a letter gives its small
// and its capital letter, so that a layout listing either is found. Empty for a code that no X
// key stands for.
QList<uint32_t> KeysymsForKey(int code);
