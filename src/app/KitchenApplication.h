/*
 * Asked for its surface before a window exists, and started once the runtime does.
 */
#pragma once

#include "engine/Application.h"

class KitchenApplication final : public engine::Application
{
public:
    [[nodiscard]] engine::SurfaceAttributes surfaceAttributes() const override;
    bool start() override;
    void enterBackground() override;
    void enterForeground() override;
};
