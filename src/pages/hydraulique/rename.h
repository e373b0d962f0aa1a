#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The name of a zone or a group. It goes out with the record.
class RenommerZonePage final : public Page {
public:
    RenommerZonePage(const Context& context, int numZone);

private:
    void submit(const QString& name);
    // Stores the name and closes the page, unless the name is not allowed.
    bool save(const QString& name);

    int numZone_;
    EntryBox* entry_;
};

}  // namespace kelvio
