#pragma once

#include "engine/Application.h"

/// The first thing that any host calls. It makes the one application object, in place of any earlier one.
engine::Application& createApplication();
