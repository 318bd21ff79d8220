// Where the program keeps its data.
#pragma once

#include <filesystem>

namespace platform::folders {

// The per-user base folder of application data: $XDG_DATA_HOME, else
// ~/.local/share, else "." without a home folder.
std::filesystem::path user_data_base();

// The application data folder: $VELKORA_DATA_DIR, else the base folder
// joined with the application's identifier. Nothing is created.
std::filesystem::path app_data_dir();

inline constexpr const char* app_identifier = "com.velkora.inkarn.desktop";

}  // namespace platform::folders
