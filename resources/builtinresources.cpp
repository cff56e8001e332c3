#include "resources/builtinresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the rcc function in the current namespace, so it must be
// used outside hv.
static void registerBuiltin()
{
    Q_INIT_RESOURCE(builtin);
}

namespace hv {

void initBuiltinResources()
{
    registerBuiltin();
}

} // namespace hv
