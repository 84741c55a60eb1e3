#pragma once

#include <string>

#include "CookOutput.h"
#include "DesignFrame.h"
#include "Shape.h"

namespace TesselCook {

// The flat symbols of the interface, made to sit on coloured buttons.
enum class Icon {
    Home,
    Levels,
    Restart,
    Next,
    Play,
    Pause,
    Settings,
    Music,
    MusicOff,
    Sound,
    SoundOff,
    Shop,
    Video,
    Close,
    Lock,
    Info,
    User,
};

// The symbol's outline on a 128-unit square, about 80 units across.
Shape IconShape(Icon icon, const DesignFrame& f);
std::string IconName(Icon icon);

// "Images/UI/Icons/<name>" for every symbol: white with a soft shadow.
void CookIcons(CookOutput& output);

}  // namespace TesselCook
