#pragma once

namespace kelvio {

// Gives fontconfig the program's own configuration, before Qt starts it. Kelvio draws all its text in the
// font that it carries, with settings of its own; the system's rules, which fontconfig would otherwise read
// at every start (a fifth of the time to the first screen), are of no use to it. The system's fonts still
// serve the characters that its font lacks. A configuration named by FONTCONFIG_FILE or FONTCONFIG_PATH is
// left to fontconfig.
void useProgramFontConfiguration();

}  // namespace kelvio
