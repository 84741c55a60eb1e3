#pragma once

#include <optional>
#include <string>

#include "Colour.h"
#include "CookOutput.h"
#include "IconArt.h"
#include "Image.h"

namespace TesselCook {

// One button colour: the lit top, the body's lower part and the lip beneath it.
struct ButtonColour {
    std::string name;
    Colour light;
    Colour dark;
    Colour lip;
};

ButtonColour GreenButton();
ButtonColour BlueButton();
ButtonColour OrangeButton();
ButtonColour GreyButton();
ButtonColour RedButton();

// A rounded pill button for nine-slice stretching: at 112 pixels tall its corners lie within 44
// pixels of the sides and the top and 48 of the bottom (the lip and the shadow).
Image DrawPillButton(int width, int height, const ButtonColour& colour);
// A round button, with a white symbol on it when one is given.
Image DrawRoundButton(int size, const ButtonColour& colour, std::optional<Icon> icon);

// "Images/UI/Buttons/<colour>" and "Images/UI/Buttons/Round<colour>" for green, blue, orange
// and grey, and the close button "Images/UI/Popup/Close".
void CookButtons(CookOutput& output);

}  // namespace TesselCook
