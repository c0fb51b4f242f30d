#pragma once

// The engine's words that every screen speaks.

#include "engine/Group.h"
#include "engine/Sprite.h"

using engine::Callback;
using engine::Group;
using engine::Node;
using engine::Rect;
using engine::Seconds;
using engine::Sprite;
using engine::Timeline;
using engine::Vec2;

using namespace std::chrono_literals;
