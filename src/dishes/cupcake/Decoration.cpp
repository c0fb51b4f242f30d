#include "dishes/cupcake/Decoration.h"

#include "kit/Staging.h"

namespace cupcake
{
namespace
{
/// The second ten creams are offered first.
int creamNumber(int number)
{
    return number <= 10 ? number + 10 : number - 10;
}

/// Seven sweets, six fruits and seven jellies. Each is its own icon.
std::string topping(int number)
{
    if (number <= 7)
        return numbered("candy_", number);
    return number <= 13 ? numbered("fruit_", number - 7) : numbered("Jelly_", number - 13);
}
} // namespace

std::string Decoration::icon() const
{
    if (panel == Panel::Wrappers)
        return numbered("icon_Cup", number);
    return panel == Panel::Creams ? numbered("Icon_Cream", creamNumber(number)) : topping(number);
}

std::string Decoration::picture() const
{
    if (panel == Panel::Wrappers)
        return numbered("Deco_Cup_", number);
    return panel == Panel::Creams ? numbered("Deco_Cream", creamNumber(number)) : topping(number);
}

std::string Decoration::wrapperFront() const
{
    return "Deco_Cup_" + std::to_string(number) + "_1.png";
}
} // namespace cupcake
