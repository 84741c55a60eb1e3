// The tessel program: the platform's application shell with the game's screens registered.

#include "Platform/App/Application.h"

int main(int argc, char** argv) {
    // Until the game's own screens are registered, the first scene is the demonstration of
    // every drawing piece.
    Platform::Application app("tessel", TESSEL_VERSION, "Demo", TESSEL_DATA_DIR);
    return app.Run(argc, argv);
}
