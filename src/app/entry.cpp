#include "app/entry.h"

#include <QWidget>

QWidget* kelvioMain(kelvio::Host&) {
    auto* root = new QWidget;
    root->setPalette(QPalette(Qt::black));
    root->setAutoFillBackground(true);
    return root;
}
