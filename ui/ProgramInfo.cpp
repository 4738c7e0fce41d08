/*
 * Turns the version numbers the build defines into functions and a dotted text such as 1.2.3;
 * leaving out any of the three macros stops the build.
 */
#include "ui/ProgramInfo.h"

#if !defined(STUBWATCH_VERSION_MAJOR) || !defined(STUBWATCH_VERSION_MINOR) || !defined(STUBWATCH_VERSION_PATCH)
#error "the build passes the project version as STUBWATCH_VERSION_MAJOR, _MINOR and _PATCH"
#endif

namespace ProgramInfo {
int versionMajor() { return STUBWATCH_VERSION_MAJOR; }
int versionMinor() { return STUBWATCH_VERSION_MINOR; }
int versionRevision() { return STUBWATCH_VERSION_PATCH; }

QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(versionMajor()).arg(versionMinor()).arg(versionRevision());
}
} // namespace ProgramInfo
