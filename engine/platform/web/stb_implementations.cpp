// Natively the stb functions come from Debian's libstb; the web build compiles
// them here from the same headers.
#define STB_IMAGE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_truetype.h>
