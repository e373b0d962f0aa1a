#include "app/routes.h"

namespace kelvio {

Screen* firstPageOf(const QString&, const Context&) {
    return nullptr;
}

}  // namespace kelvio
