/*
 * Checks how game controller input becomes the key presses that Input reports. The first tests
 * call the two mappings directly, button to key name and stick value to -1, 0 or 1. The others
 * hand SDL events to a GamepadKeys, step a FrameLoop once and then ask Input which keys went down
 * or up.
 */
#include "Platform/App/GamepadKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Input.h"

namespace Platform::Testing {
namespace {

TEST(GamepadKeysTest, ButtonsPlayTheKeysOfTheScreens) {
    const struct {
        SDL_GameControllerButton button;
        const char* key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
        {SDL_CONTROLLER_BUTTON_A, "Return"},        {SDL_CONTROLLER_BUTTON_B, "Escape"},
        {SDL_CONTROLLER_BUTTON_START, "P"},         {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "1"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "2"}, {SDL_CONTROLLER_BUTTON_GUIDE, ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(GamepadKeys::KeyOfButton(test.button), test.key) << test.button;
    }
}

// The result depends on the previous position: 10000 stays 0 from 0 but stays 1 from 1. The gap
// between pressing and letting go keeps a stick that trembles near one limit from pressing again
// and again.
TEST(GamepadKeysTest, AStickPressesPastHalfWayAndLetsGoOnlyNearTheMiddle) {
    const struct {
        int previous;
        int value;
        int position;
    } cases[] = {
        {0, 10000, 0},     // short of pressing
        {0, 20000, 1},     // pressed
        {1, 10000, 1},     // falling back, still held
        {1, 5000, 0},      // let go
        {0, -20000, -1},   // the other way
        {-1, -10000, -1},  // still held
        {-1, 32767, 1},    // flicked across
        {1, -32768, -1},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(GamepadKeys::AxisPosition(test.previous, test.value), test.position)
            << test.previous << " at " << test.value;
    }
}

TEST(GamepadKeysTest, EventsOfAPadThatIsNotOpenPressNothing) {
    FrameLoop loop;
    GamepadKeys pads;
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.which = 4242;
    event.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    // True means the event is a controller's and needs no further handling, even when the pad is
    // unknown; false leaves it to the caller.
    EXPECT_TRUE(pads.Handle(event));
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = 4242;
    EXPECT_TRUE(pads.Handle(event));
    event.type = SDL_KEYDOWN;
    EXPECT_FALSE(pads.Handle(event)) << "a key is the window's";
    loop.Run(1);
    EXPECT_FALSE(Input::GetKeyDown("Return"));
}

// Every SDL event waiting, handed to the pads as the window would.
void Pump(GamepadKeys& pads) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        pads.Handle(event);
    }
}

TEST(GamepadKeysTest, APadPluggedInWhileRunningPlaysKeysAndLetsThemGoWhenPulledOut) {
    FrameLoop loop;
    GamepadKeys pads;
    // A virtual pad can be attached only while SDL's joystick subsystem runs, and nothing else in
    // this test starts it.
    pads.Listen();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    Pump(pads);
    // Finds a joystick only if it has been opened, which the events just pumped must have caused.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr) << "the pad was opened when it came";

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    // The virtual states turn into events at this update, so the pump has to come after it.
    SDL_JoystickUpdate();
    Pump(pads);
    loop.Run(1);
    EXPECT_TRUE(Input::GetKeyDown("Return"));
    EXPECT_TRUE(Input::GetKeyDown("Right"));

    SDL_JoystickDetachVirtual(device);
    Pump(pads);
    loop.Run(1);
    EXPECT_TRUE(Input::GetKeyUp("Return")) << "a pad that goes lets go of what it held";
    EXPECT_FALSE(Input::GetKey("Right"));
}

}  // namespace
}  // namespace Platform::Testing
