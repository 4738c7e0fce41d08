#pragma once

#include <QString>

// The folder of the skins the program ships (assets/skins in the source tree).
QString ShippedSkinsFolder();
