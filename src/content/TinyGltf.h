#pragma once

// Every translation unit sees tinygltf with the same configuration: no image decoding or
// encoding and no file system, because packages carry no images and arrive as untrusted bytes.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>
