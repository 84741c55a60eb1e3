#pragma once

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Store/Preferences.h"

#include <string>
#include <string_view>

namespace TesselGame::Testing {

// A fresh writable folder with its own preferences store and an empty packaged data folder
// mounted; everything is put back at the end.
class GameFolders {
public:
    GameFolders() {
        Platform::Log::SetQuiet(true);
        Platform::WritableFolder::SetPath(writable.Path());
        Platform::Preferences::Open(writable / "preferences.sqlite");
        Platform::PackagedData::Mount(packaged.Path());
    }
    ~GameFolders() {
        GameDataManager::ForgetUnsavedResults();
        Platform::PackagedData::Unmount();
        Platform::Preferences::Close();
        Platform::WritableFolder::Reset();
        Platform::Log::SetQuiet(false);
    }
    GameFolders(const GameFolders&) = delete;
    GameFolders& operator=(const GameFolders&) = delete;

    // Puts a level map file into the packaged data ("iPhone", 3, "0,1\n1,0").
    void WriteMap(std::string_view screenClass, int level, std::string_view mask) const {
        packaged.Write(
            "LinkMap/" + std::string(screenClass) + "/map_" + std::to_string(level) + ".csv", mask);
    }

    // Serves the same packaged files from a zip archive, as an app package would.
    void MountAsArchive() const {
        Platform::Testing::ZipFolder(packaged.Path(), archive / "package.zip");
        Platform::PackagedData::Mount(archive / "package.zip");
    }

    Platform::Testing::TemporaryFolder writable;
    Platform::Testing::TemporaryFolder packaged;
    Platform::Testing::TemporaryFolder archive;
};

}  // namespace TesselGame::Testing
