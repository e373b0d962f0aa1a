# Build settings: pass -DNAME=value to CMake. The program has no command-line options.
set(KELVIO_DEMO_ACCESS_CODE "1234" CACHE STRING "Installer and maintenance code of the demonstration")
set(KELVIO_RESET_CODE_CHARACTER "0" CACHE STRING "Character that fills an access code after its reset")
set(KELVIO_FACTORY_CODE_OFFSET "10" CACHE STRING "Added to the day of the month in the factory code")
set(KELVIO_RELAY_HOST "localhost" CACHE STRING "Host name of the relay server")
set(KELVIO_RELAY_KEY "PlomyrdGwzit7394" CACHE STRING "Key of the relay's password digest")
set(KELVIO_FONT_FOLDER "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF" CACHE PATH
    "Folder of Roboto-Regular.ttf and Roboto-Bold.ttf")

function(kelvio_check_setting name pattern expected)
    if(NOT "${${name}}" MATCHES "^${pattern}$")
        message(FATAL_ERROR "${name} must be ${expected}.")
    endif()
endfunction()

string(REPEAT "[ -~]" 16 sixteen_characters)
kelvio_check_setting(KELVIO_DEMO_ACCESS_CODE "[0-9][0-9][0-9][0-9]" "four digits")
kelvio_check_setting(KELVIO_RESET_CODE_CHARACTER "[0-9]" "one digit")
kelvio_check_setting(KELVIO_FACTORY_CODE_OFFSET "(0|[1-9][0-9]*)" "a whole number")
kelvio_check_setting(KELVIO_RELAY_HOST "[A-Za-z0-9.:-]+" "a host name or an address")
kelvio_check_setting(KELVIO_RELAY_KEY "${sixteen_characters}" "16 ASCII characters")

configure_file(src/platform/build_settings.h.in generated/platform/build_settings.h @ONLY)
