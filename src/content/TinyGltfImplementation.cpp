// The one translation unit that compiles tinygltf's implementation. Its file writers still
// need <fstream> although the file system callbacks are compiled out.
#include <fstream>

#define TINYGLTF_IMPLEMENTATION
#include "content/TinyGltf.h"
