/*
 * Sends debug messages to SDL's log, and problems to standard error.
 */
#include "engine/Log.h"

#include <SDL_log.h>

#include <iostream>

namespace engine
{
void logDebug(const std::string& tag, const std::string& message)
{
    // A percent sign in either string is printed as it stands.
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", tag.c_str(), message.c_str());
}

void logProblem(const std::string& message)
{
    std::cerr << message << '\n';
}
} // namespace engine
