#pragma once

namespace hv {

// Registers the built-in pictures under ":/builtin" (e.g. ":/builtin/base_main.bmp").
// A program that links hv_resources has them registered before main() already; this is
// for code that needs them during static initialisation. Calling it again does no harm.
void initBuiltinResources();

} // namespace hv
