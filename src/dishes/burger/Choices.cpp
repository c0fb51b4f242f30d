/*
 * Handles the choice of a bun, its cutting, and the choice of a patty. The number of the tapped
 * bun goes into the global IsBurger_Index, from which bringInBun() dresses the sprites that
 * makeBun() left waiting. The knife opens the bun, the arrow leads on to callPatties(), and
 * MeatCall() sends the child to the shelf or to the barbecue.
 */
#include "dishes/burger/Buns.h"
#include "dishes/burger/BurgerScreen.h"
#include "services/GameGlobals.h"

namespace burger
{
BurgerScreen::BunAndKnife BurgerScreen::makeBun()
{
    // The first bun's pictures just fill the sprites until bringInBun() sets the chosen ones.
    const auto waiting = [this](std::string_view picture) -> Sprite& {
        return add({.picture = picture, .at = centred(1450, 370), .hidden = true});
    };
    // The knife lies under the lid, so that it seems to go into the bun.
    return {.bunBase = waiting(buns[0].base),
            .bunWhole = waiting(buns[0].whole),
            .knife = add({.picture = "knife2.png", .at = centred(1500, 255), .hidden = true}),
            .bunLid = waiting(buns[0].lid)};
}

void BurgerScreen::fillCarousels()
{
    // Counts from 1, as bunNumber() does: card 6 is buns[5], the chocolate one.
    for (int number = 1; number <= std::ssize(buns); ++number)
        addTo(bunCards.addCard("burger_screen5_dish.png"),
              {.picture = numbered("burger_screen5_Burger", number), .at = {285, 155}});
    for (int number = 1; number <= 4; ++number)
        pattyCards.addCard(numbered("Meat_", number));
}

bool BurgerScreen::tapCards()
{
    if (const auto bunIndex = bunCards.tappedCard())
    {
        IsBurger_Index = *bunIndex;
        // Must be set before finishStep() runs, since CompleteedTask() finds bringInBun() by it.
        step = BunChosen;
        const Bun chosen = bunNumber(IsBurger_Index);
        decodeAhead({chosen.whole, chosen.base, chosen.lid}); // all three come in at once
        bunCards.pick().wait(*bunIndex == 1 ? 1.5s : 0s).then(finishStep());
    }
    else if (const auto pattyIndex = pattyCards.tappedCard())
    {
        nextButton.sprite.setOpacity(ItemCarousel::live);
        // The number is copied because pattyIndex is gone by the time the pick has played out.
        pattyCards.pick().then([this, number = *pattyIndex] { MeatCall(number); });
    }
    else
        return false;
    return true;
}

void BurgerScreen::bringInBun()
{
    playStep(AwaitKnife);
    animate().wait(0.45s).then([this] {
        bunCards.hide();
        nextButton.withdraw();
    });

    beckon(bun.knife.animate().show().moveTo(centred(980, 255), 1s), 0.85, 0.25s).scaleTo(fit(0.85), 0.25s);

    const Bun chosen = bunNumber(IsBurger_Index);
    bun.bunWhole.setPicture(chosen.whole);
    bun.bunBase.setPicture(chosen.base);
    bun.bunLid.setPicture(chosen.lid);
    Group{bun.bunBase, bun.bunWhole, bun.bunLid}.setScale(fit(chosen.scale));
    // The lid has a height of its own: the chocolate bun has its base at 380 and its lid at 350,
    // the others both at 370. Knife, lid and bun all travel for 1 s, so touch returns with
    // everything in place.
    bun.bunLid.animate().show().moveTo(centred(568, chosen.lidY), 1s);
    Group{bun.bunBase, bun.bunWhole}.animate().show().moveTo(centred(568, chosen.baseY), 1s).then(unlock());
}

bool BurgerScreen::tapKnife()
{
    if (!tapped(bun.knife, AwaitKnife))
        return false;
    playStep(CuttingBun);
    CallSound("choose.mp3");
    // The knife may be caught in the middle of a pulse, so its size is put back too.
    bun.knife.stopAnimations();
    bun.knife.setScale(fit());

    Timeline& sawing =
        bun.knife.animate().moveThrough(centred.path({{655, 115}, {555, 175}, {395, 95}, {360, 200}}), 1s);
    sawing.then(burst(centred(568, 370), "endPart.plist"), praise()).moveTo(centred(145, 250), 1s);

    // The whole bun vanishes at the moment the lid jumps to its new place, which makes it seem to
    // fall open. The step is finished before the lid has tilted, so the tilt holds nothing up.
    bun.bunWhole.animate().wait(5s).hide();
    bun.bunLid.animate().wait(5s).moveTo(centred(534, 417), 0s).then(finishStep()).rotateBy(-18, 1.5s);
    return true;
}

void BurgerScreen::callPatties()
{
    // The arrow still pulses from offerNext(), and may stop at any size.
    nextButton.sprite.stopAnimations();
    nextButton.sprite.setScale(fit());
    bun.all.hide();
    pattyCards.rollIn();
}

/// The odd cards show a patty that is ready for the barbecue, the even ones mince to make one from.
void BurgerScreen::MeatCall(int pattyIndex)
{
    pattyCards.hide();
    // Cards 2 and 4 lead to the shelf, card 1 to beef and card 3 to chicken.
    if (pattyIndex % 2 == 0)
        ingredients.bringInShelf();
    else
        barbecue.bringIn(pattyIndex == 1 ? Barbecue::Beef : Barbecue::Chicken);
}
} // namespace burger
