#pragma once

#include <QString>

// What the program says about itself.
namespace ProgramInfo {
inline constexpr const char *kProductName = "Stubwatch Ridovoz";
inline constexpr const char *kApplicationTitle = "Stubwatch"; // title of the program's message boxes
inline constexpr const char *kLegalNotice = "Copyright (C) 2026 The Stubwatch developers";
// The licence, in the words of its own notice.
inline constexpr const char *kComments =
    "Stubwatch is free software: you can redistribute it and/or modify it under the terms of the GNU General "
    "Public License as published by the Free Software Foundation, either version 3 of the License, or (at your "
    "option) any later version.";
inline constexpr const char *kUpdatePageAddress = "https://www.stubwatch.com"; // the maker's site
// The version is the project's, as the build states it.
int versionMajor();
int versionMinor();
int versionRevision();
// major.minor.revision
QString versionText();
} // namespace ProgramInfo
