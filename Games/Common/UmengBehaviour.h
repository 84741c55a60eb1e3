#pragma once

#include <string>

#include "Games/Common/BaseBehaviour.h"

// Names a screen for page-view hooks; the hooks do nothing.
class UmengBehaviour : public BaseBehaviour {
public:
    std::string pageName;

    void Fields(Platform::FieldVisitor& visitor) override;
};
