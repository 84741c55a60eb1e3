/*
 * Ties each UI component class to the text name a layout uses to ask for it. The calls only fill
 * the component registry and create no component, so they must have run before the first layout
 * that names one of these classes is built.
 */
#include "Platform/UI/UIComponents.h"

#include "Platform/Core/ComponentRegistry.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/FocusGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/ToggleGroup.h"

namespace Platform {

// Type and string are separate: the string is what layouts spell, so renaming a class must leave
// its string alone or change the layouts too. A new UI component needs its own line here.
void RegisterUIComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<FocusGroup>("FocusGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
}

}  // namespace Platform
