#pragma once

#include <string>

namespace engine
{
/// A line for the platform's debug log, which the desktop does not show.
void logDebug(const std::string& tag, const std::string& message);

/// A line on stderr about something that the game goes on without.
void logProblem(const std::string& message);
} // namespace engine
