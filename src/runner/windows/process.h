#pragma once

#include <string>
#include <vector>

// What a windowed program has to fetch for itself: a console and its arguments.
namespace kelvio {

// Opens a console of the process's own and sends the standard output and error to it.
void OpenDebugConsole();

// In UTF-8, without the program's name. An argument that cannot be converted keeps its place, empty.
std::vector<std::string> ProgramArguments();

// Empty for a null text, or one that is not valid UTF-16.
std::string WideToUtf8(const wchar_t* text);

}  // namespace kelvio
