#pragma once

#include <string>

namespace cupcake
{
enum class Panel
{
    Wrappers,
    Creams,
    Toppings
};

/// One choice on a panel.
struct Decoration
{
    Panel panel;
    int number; ///< from 1, in the order of the panel's pages

    [[nodiscard]] std::string icon() const;
    /// What goes on the cupcake. Of a wrapper, this is the back.
    [[nodiscard]] std::string picture() const;
    [[nodiscard]] std::string wrapperFront() const;
};
} // namespace cupcake
