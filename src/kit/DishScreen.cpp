#include "kit/DishScreen.h"

#include "engine/Runtime.h"
#include "services/InterfaceJNI.h"
#include "services/SceneManager.h"

#include <array>

namespace
{
constexpr std::array praiseClips{"Excellent.mp3",  "thatsGreat.mp3",  "awesome1.mp3",     "excellent_01.mp3",
                                 "fantastic.mp3",  "good_job_01.mp3", "nice.mp3",         "Awesome.mp3",
                                 "perfect-04.mp3", "Superb.mp3",      "excellent_01.mp3", "well_done_01.mp3",
                                 "woow_01.mp3"};

constexpr std::string_view kitchenPicture = "BG_PLayarea.png";
} // namespace

DishScreen::DishScreen(const DishStyle& style) :
    Cues(*this),
    background(addBackdrop(kitchenPicture)),
    canvas(*this, style.canvasZ),
    hand(*this, style.handZ),
    menu(*this, style.menuForm, style.menuZ),
    popup(*this, style.popupZ),
    cover(*this, style.coverZ),
    burstZ(style.burstZ),
    backKeyClicks(style.backKeyClicks),
    praiseIndex(style.startsPraiseAtRandom ? engine::runtime().random() % praiseClips.size() : 0)
{
    // Every dish stands in the kitchen, which is the slowest picture to decode. Kept, it is ready at the tap on a dish;
    // the first dish takes what the chooser decoded, or decodes it while the frame that built the dish ends.
    background.keepPicture();
    decodeAhead({kitchenPicture});
}

std::vector<engine::Assets::Ahead> DishScreen::decodeOpeningAhead()
{
    std::vector<engine::Assets::Ahead> opening = LoadingCover::decodeAhead();
    opening.push_back(engine::runtime().assets.decodeAhead(kitchenPicture));
    return opening;
}

bool DishScreen::init()
{
    // These were made before the dish's own sprites, but belong over any of the same z.
    hand.sprite.setZ(hand.sprite.z());
    menu.bringToFront();
    popup.bringToFront();
    cover.bringToFront();

    begin();
    InterfaceJNI::BannerShow_Footer();
    return true;
}

void DishScreen::BackKeyHandler()
{
    if (backKeyClicks)
        hushAndClick();
    SceneManager::OnChooseBunch();
}

void DishScreen::Ads_LoadingCall()
{
    cover.show([this] {
        InstructionCall();
        TouchEnable(true);
    });
}

void DishScreen::RandomSound()
{
    CallSound(praiseClips.at(praiseIndex));
    praiseIndex = (praiseIndex + 1) % praiseClips.size();
}

void DishScreen::CallParticalPizaa(Node& food, Vec2 point, std::string_view plist)
{
    addBurst(food, point, plist, {.life = 1s});
}

void DishScreen::playStep(int busyStep)
{
    step = busyStep;
    hand.hide();
    TouchEnable(false);
}

void DishScreen::playStep(int busyStep, const Group& item)
{
    item.stopAnimations();
    playStep(busyStep);
}

void DishScreen::returnControl()
{
    hand.hide();
    TouchEnable(true);
}
