/*
 * Shows a short text at the top or bottom of the screen for one to three seconds. Both public
 * calls go through Show, which clones the template, fills its label, places its panel and arranges
 * the clone's removal; they differ in whether markup is read and whether a runner may time the
 * removal.
 */
#include "SSTools/Scripts/SSTools.h"

#include <stdexcept>

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TextFit.h"

namespace {

// Holds an ObjectRef across the wait, not a bare pointer, as the clone may be destroyed by other
// means meanwhile.
Platform::Routine DestroyAfterRealSeconds(Platform::ObjectRef<Platform::GameObject> clone,
                                          float seconds) {
    co_await Platform::RealSeconds{seconds};
    Platform::GameObject::Destroy(clone.get());
}

// Passes null through, so lookups can be chained and a missing level shows up as a null result at
// the end.
Platform::Transform* FirstChild(Platform::Transform* parent) {
    return parent != nullptr && parent->childCount() > 0 ? parent->GetChild(0) : nullptr;
}

}  // namespace

Platform::GameObject& SSTools::ShowMessage(const std::string& msg, Position position, Time time,
                                           Platform::Behaviour* runner) {
    return Show(msg, position, time, runner, true);
}

Platform::GameObject& SSTools::ShowPlainMessage(const std::string& msg, Position position,
                                                Time time) {
    return Show(msg, position, time, nullptr, false);
}

Platform::GameObject& SSTools::Show(const std::string& msg, Position position, Time time,
                                    Platform::Behaviour* runner, bool markup) {
    Platform::GameObject* clone = Platform::Layout::Instantiate(MessageTemplate);
    Platform::Transform* panel = FirstChild(&clone->transform());
    Platform::Transform* labelObject = FirstChild(FirstChild(panel));
    auto* label =
        labelObject != nullptr ? labelObject->gameObject().GetComponent<Platform::Text>() : nullptr;
    // Past this check `panel` is known to be non-null too, as the label was found beneath it; the
    // placing below relies on that.
    if (label == nullptr) {
        Platform::GameObject::Destroy(clone);
        throw std::runtime_error(std::string("the toast template ") + MessageTemplate +
                                 " has no label under its panel");
    }
    label->richText = markup;
    try {
        label->text = Platform::TextFit::Fit(*label, msg);
    } catch (...) {
        // No removal is arranged yet, so without this a failed fit would leave the clone behind.
        Platform::GameObject::Destroy(clone);
        throw;
    }
    SetPosition(Platform::RectTransform::Of(panel->gameObject()), position);
    RemoveClone(*clone, time, runner);
    clone->transform().SetAsLastSibling();
    return *clone;
}

void SSTools::SetPosition(Platform::RectTransform& rectTransform, Position position) {
    const float edge = position == top ? 1.0f : 0.0f;
    rectTransform.anchorMin = rectTransform.anchorMax = {0.5f, edge};
    // The inset points inwards: at the top the anchor is {0.5, 1} and y is -EdgeInset, otherwise
    // {0.5, 0} and +EdgeInset.
    rectTransform.SetAnchoredPosition({0.5f, position == top ? -EdgeInset : EdgeInset});
}

void SSTools::RemoveClone(Platform::GameObject& clone, Time time, Platform::Behaviour* runner) {
    const float seconds = Seconds(time);
    // Without a runner there is nothing to carry a coroutine, so the delayed Destroy does the
    // timing.
    if (runner == nullptr) {
        Platform::GameObject::Destroy(&clone, seconds);
        return;
    }
    runner->StartCoroutine(
        DestroyAfterRealSeconds(Platform::ObjectRef<Platform::GameObject>(&clone), seconds));
}

float SSTools::Seconds(Time time) {
    switch (time) {
        case oneSecond:
            return 1.0f;
        case twoSecond:
            return 2.0f;
        // Any value but the two above lasts three seconds.
        default:
            return 3.0f;
    }
}
