// The entry of data/network.so.

#include <QtGlobal>

#include "network/qt_network.h"

extern "C" Q_DECL_EXPORT kelvio::NetworkEntry kelvioNetwork;

kelvio::Network* kelvioNetwork() {
    // Built on the first call and shared by later ones; the caller must not delete it.
    static kelvio::QtNetwork network;
    return &network;
}
