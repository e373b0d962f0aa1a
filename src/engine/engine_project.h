#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvio {

// What an engine is created from. Relative paths start at the program's own folder.
struct EngineProject {
    explicit EngineProject(const std::filesystem::path& folder)
        : assetsPath(folder / "assets"),
          icuDataPath(folder / "icudtl.dat"),
          programLibraryPath(folder / "app.so") {}

    // Neither needs to exist: the library embeds its assets, and Qt has its own Unicode tables.
    std::filesystem::path assetsPath;
    std::filesystem::path icuDataPath;

    std::filesystem::path programLibraryPath;
    std::vector<std::string> entryPointArguments;  // UTF-8
};

}  // namespace kelvio
