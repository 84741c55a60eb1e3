#pragma once

#include "Platform/Core/Behaviour.h"

// Marks the about page; its texts and pictures are all in its layout.
class AboutUs : public Platform::Behaviour {};
