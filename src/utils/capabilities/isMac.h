/*
 * Looks for "mac os" in the host's system name, ignoring case.
 */
#pragma once

#include "platform/Host.h"

inline bool isMac()
{
    return Host::getInstance().osName.toLower().contains(u"mac os");
}
