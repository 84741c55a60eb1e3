/*
 * Opens and closes a popup together with the dimmed background, the screen behind it and the
 * keyboard focus. Open expects the popup to be on the popup layer already, since the background
 * takes its place among the siblings there. Close undoes the effects at once but leaves both
 * objects alive for destroyTime, so that the closing animation and the fade can be seen; a
 * coroutine then destroys them. m_background links the two halves.
 */
#include "Games/Tessel/Scripts/Popup/PopupObject.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "Games/Tessel/Scripts/Popup/ScreenBehindPopup.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/FocusGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace TesselGame {
namespace {

// A sprite of one pixel of the colour, one pixel per unit: stretched over any rectangle.
std::shared_ptr<Platform::Sprite> PixelSprite(Platform::Color color) {
    const std::array<std::uint8_t, 4> pixel = color.ToBytes();
    auto sprite = Platform::Sprite::Create(
        Platform::Texture::FromPixels(1, 1, pixel, PopupObject::BackgroundName));
    // At one pixel per unit the sprite measures one unit by one; the image's rectangle gives it
    // its size on screen.
    sprite->pixelsPerUnit = 1.0f;
    return sprite;
}

}  // namespace

PopupObject::PopupObject() {
    RegisterMessage("Close", [this](const std::string&) { Close(); });
}

void PopupObject::Open() {
    // Comes first because it throws without a popup layer: the screen behind is then not yet
    // halted, and nothing would be left to resume it.
    AddBackground();
    if (ScreenBehindPopup* screen = ScreenBehindPopup::Find()) {
        screen->PopupOpened();
    }
    TakeKeyboardFocus();
}

// Finds or adds the focus group, switches it on and fills in its cancel and first buttons, keeping
// those already set.
void PopupObject::TakeKeyboardFocus() {
    auto* group = gameObject().GetComponent<Platform::FocusGroup>();
    if (group == nullptr) {
        group = gameObject().AddComponent<Platform::FocusGroup>();
    }
    group->enabled = true;
    float widest = 0.0f;
    Platform::Button* main = nullptr;
    for (Platform::Button* button : gameObject().GetComponentsInChildren<Platform::Button>()) {
        // The first button bound to "Close" wins; later ones are passed over because cancelButton
        // is then set.
        if (!group->cancelButton && button->onClick.persistentCall.method == "Close") {
            group->cancelButton = button;
        }
        // The main action is the big button (Play, Continue, Got it), not the corner's close.
        const float width = Platform::RectTransform::Of(button->gameObject()).rect().width;
        // Strictly wider, so the first of equals is kept: widths 40, 220 and 220 pick the second
        // button. Without a button of positive width, main stays null.
        if (width > widest) {
            widest = width;
            main = button;
        }
    }
    if (!group->firstSelected) {
        group->firstSelected = main;
    }
}

void PopupObject::AddBackground() {
    Platform::GameObject* popupCanvas = Platform::GameObject::Find(PopupCanvasName);
    if (popupCanvas == nullptr) {
        throw std::runtime_error("cannot open popup " + gameObject().name + ": no object " +
                                 PopupCanvasName);
    }
    Platform::GameObject* background = Platform::GameObject::Create(BackgroundName);
    auto* image = background->AddComponent<Platform::Image>();
    image->sprite = PixelSprite(backgroundColor);
    // Starts invisible and fades to full image alpha. The strength of the dimming sits in the
    // pixel itself, 0.75 by default, so the fade ends at that and not at solid colour.
    image->SetAlpha(0.0f);
    image->CrossFadeAlpha(1.0f, FadeInSeconds, false);

    background->transform().localScale = {1.0f, 1.0f, 1.0f};
    Platform::RectTransform& rect = Platform::RectTransform::Of(*background);
    const Platform::Rect layer = Platform::RectTransform::Of(*popupCanvas).rect();
    // The size is copied from the layer once, at opening; it doesn't follow a later change of the
    // layer.
    rect.sizeDelta = {layer.width, layer.height};
    background->transform().SetParent(&popupCanvas->transform(), false);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    // Directly behind the popup, above whatever the layer showed before.
    background->transform().SetSiblingIndex(transform().GetSiblingIndex());
    m_background = background;
    Platform::Log::Info("Popupobj show name:" + gameObject().name);
}

void PopupObject::Close() {
    // The closing animation is played only from the "Open" state; in another state the popup is
    // left as it looks until it is destroyed.
    if (auto* animator = gameObject().GetComponent<Platform::Animator>();
        animator != nullptr && animator->GetCurrentStateName() == "Open") {
        animator->Play("Close");
    }
    if (ScreenBehindPopup* screen = ScreenBehindPopup::Find()) {
        screen->PopupClosed();
    }
    // A closing popup hands the keys back at once, as it hands back the play screen.
    if (auto* group = gameObject().GetComponent<Platform::FocusGroup>()) {
        group->enabled = false;
    }
    if (Platform::GameObject* background = m_background.get()) {
        if (auto* image = background->GetComponent<Platform::Image>()) {
            // The default fade of 0.2 seconds ends well within the default destroyTime of 0.5. A
            // destroyTime below the fade would cut it short.
            image->CrossFadeAlpha(0.0f, FadeOutSeconds, false);
        }
    }
    Platform::Log::Info("Popupobj remove name:" + gameObject().name);
    StartCoroutine(DestroyAfterClosing());
}

Platform::Routine PopupObject::DestroyAfterClosing() {
    co_await Platform::Seconds{destroyTime};
    // The background goes first, while the popup that holds the reference to it still exists.
    Platform::GameObject::Destroy(m_background.get());
    Platform::GameObject::Destroy(&gameObject());
}

void PopupObject::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("backgroundColor", backgroundColor);
    visitor.Field("destroyTime", destroyTime);
}

}  // namespace TesselGame
